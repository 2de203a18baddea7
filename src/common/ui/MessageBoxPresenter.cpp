#include "MessageBoxPresenter.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace common::ui {

namespace {

// The buttons of a style, in the order they stand in the box.
QList<QMessageBox::StandardButton> buttonsOf(std::uint32_t style)
{
    switch (style & common::messages::kButtonsMask) {
    case common::messages::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case common::messages::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case common::messages::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case common::messages::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case common::messages::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOf(std::uint32_t style)
{
    switch (style & common::messages::kIconMask) {
    case common::messages::Critical:
        return QMessageBox::Critical;
    case common::messages::Question:
        return QMessageBox::Question;
    case common::messages::Exclamation:
        return QMessageBox::Warning;
    case common::messages::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const QString &text, std::uint32_t style, QWidget *parent,
                                             const common::messages::MessageBoxExtras &extras)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(extras.title.isEmpty() ? QString::fromLatin1(common::program::kTitle) : extras.title);
    // Texts carry file names and other user data: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (!extras.detail.isEmpty())
        box->setDetailedText(extras.detail);
    box->setIcon(iconOf(style));

    const QList<QMessageBox::StandardButton> buttons = buttonsOf(style);
    for (const QMessageBox::StandardButton button : buttons)
        box->addButton(button);
    // 256 makes the second button the default, 512 the third; a button the
    // box does not have leaves the first one the default.
    const qsizetype defaultIndex = (style & common::messages::kDefaultButtonMask) >> 8;
    box->setDefaultButton(buttons.value(defaultIndex < buttons.size() ? defaultIndex : 0));
    if (buttons.contains(QMessageBox::Cancel))
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box->setEscapeButton(buttons.first());

    return box;
}

int buttonCode(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return common::messages::Ok;
    case QMessageBox::Cancel:
        return common::messages::Cancel;
    case QMessageBox::Abort:
        return common::messages::Abort;
    case QMessageBox::Retry:
        return common::messages::Retry;
    case QMessageBox::Ignore:
        return common::messages::Ignore;
    case QMessageBox::Yes:
        return common::messages::Yes;
    case QMessageBox::No:
        return common::messages::No;
    default:
        return common::messages::NoButton;
    }
}

int unattendedAnswer(std::uint32_t style)
{
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(style);
    if (buttons.contains(QMessageBox::Cancel))
        return common::messages::Cancel;
    if (buttons.contains(QMessageBox::No))
        return common::messages::No;
    return buttonCode(buttons.first());
}

bool isUnattendedPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int showMessageBox(const QString &text, std::uint32_t style, QWidget *parent,
                   const common::messages::MessageBoxExtras &extras)
{
    if (isUnattendedPlatform()) {
        const int answer = unattendedAnswer(style);
        std::fprintf(stderr, "%s: %s%s%s [answered %d]\n", common::program::kTitle, qUtf8Printable(text),
                     extras.detail.isEmpty() ? "" : "\n", qUtf8Printable(extras.detail), answer);
        std::fflush(stderr);
        return answer;
    }
    std::unique_ptr<QMessageBox> box = buildMessageBox(text, style, parent, extras);
    if (style & common::messages::Foreground) {
        // Brought in front of other windows, as a question the user must see.
        box->show();
        box->raise();
        box->activateWindow();
    }
    box->exec();
    // A box closed without a button (Escape where the box has none) has no
    // clicked button; the escape button stands for it where there is one.
    QAbstractButton *clicked = box->clickedButton();
    if (clicked == nullptr)
        clicked = box->escapeButton();
    return clicked ? buttonCode(box->standardButton(clicked)) : common::messages::NoButton;
}

common::Seam<QPointer<QWidget>> &messageBoxMainWindowSeam()
{
    static common::Seam<QPointer<QWidget>> seam;
    return seam;
}

QWidget *messageBoxParent()
{
    // The active window alone may be none (the program is in the
    // background) or a tool window: the box would then centre on the
    // screen and lose the program's icon.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    if (QWidget *main = messageBoxMainWindowSeam().get(); main && main->isVisible())
        return main;
    return QApplication::activeWindow();
}

common::SeamGuard installMessageBoxPresenter()
{
    return common::messages::messageBoxPresenterSeam().install(
        [](const QString &text, std::uint32_t style, const common::messages::MessageBoxExtras &extras) {
            return showMessageBox(text, style, messageBoxParent(), extras);
        });
}

} // namespace common::ui
