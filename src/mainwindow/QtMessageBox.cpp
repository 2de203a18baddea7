/*
 * Builds a modal message box from the style bits, waits for the answer and translates it into the
 * program's own button value. The style selects one list of button pairs, which then serves every
 * later step: its first halves are the buttons shown, its order decides the default button, and
 * its second halves are the possible results.
 */
#include "QtMessageBox.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

int ShowMessageBox(const QString &text, std::uint32_t style, QWidget *parent)
{
    using namespace messages;
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(program::kTitle));
    box.setText(text);

    // These three bits hold one icon number, not separate flags, so the masked value is compared
    // as a whole.
    switch (style & 0x70u) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    std::vector<std::pair<QMessageBox::StandardButton, Button>> buttons;
    switch (style & 0x7u) {
    case OkCancel: buttons = {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}}; break;
    case AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
        break;
    case YesNoCancel: buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}}; break;
    case YesNo: buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case RetryCancel: buttons = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Ok}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const auto &b : buttons)
        all |= b.first;
    // The buttons must exist before setDefaultButton, which looks for its button among those in
    // the box.
    box.setStandardButtons(all);
    // With YesNo, DefaultButton2 makes No the default. A box with OK alone has no second button,
    // so the size check leaves the choice to Qt.
    const std::size_t defaultIndex = (style & DefaultButton2) ? 1 : 0;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].first);
    if (style & Foreground)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto &b : buttons)
        if (b.first == clicked)
            return b.second;
    // Closed with Escape or the title bar: the cancel-like answer.
    for (const auto &b : buttons)
        if (b.second == Cancel || b.second == No)
            return b.second;
    // Reached for lists with neither Cancel nor No: OK alone gives Ok, and AbortRetryIgnore gives
    // Abort.
    return buttons.front().second;
}
