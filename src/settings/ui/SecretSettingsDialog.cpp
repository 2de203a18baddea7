/*
 * Edits eight reserved numbers of the setup in two columns of boxes. The constructor builds the
 * boxes from the member table, loads the stored values and only then connects the check that every
 * later change of text runs. Clearing touches the boxes alone; the setup is written when the
 * dialog is accepted with OK enabled. Both box lists are in member order, and loading, checking
 * and storing all rely on that index.
 */
#include "SecretSettingsDialog.h"

#include "DialogNumbers.h"
#include "NumberBoxWidth.h"

#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

// Loading and storing name each member by hand, so a new count needs changes there as well.
constexpr int kCount = 4;

} // namespace

SecretSettingsDialog::SecretSettingsDialog(setup::Setup &project, QWidget *parent)
    : QDialog(parent), m_project(project)
{
    setWindowTitle(QStringLiteral("Secret settings"));
    auto *byteForm = new QFormLayout;
    auto *wordForm = new QFormLayout;
    for (int i = 0; i < kCount; ++i) {
        auto *byte = new pagekit::NumberBox(this);
        // The member is found by counting on from the first: i = 2 gives HiddenByte1 + 2. The four
        // byte members must therefore stay consecutive in the enum, and so must the four word
        // members below.
        byte->setMember(setup::describe(setup::MainMember(int(setup::MainMember::HiddenByte1) + i)));
        fitWidthToRange(byte);
        // The bytes take the digits 1 to 4 as access keys; the word labels carry none, so the
        // digits do not clash.
        byteForm->addRow(QStringLiteral("Byte &%1").arg(i + 1), byte);
        m_bytes.append(byte);
        auto *word = new pagekit::NumberBox(this);
        word->setMember(setup::describe(setup::MainMember(int(setup::MainMember::HiddenWord1) + i)));
        fitWidthToRange(word);
        wordForm->addRow(QStringLiteral("Word %1").arg(i + 1), word);
        m_words.append(word);
    }
    m_clear = new QPushButton(QStringLiteral("&Clear all"), this);
    m_note = new QLabel(this);
    m_note->hide();
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the reset role triggers neither accepted nor rejected, so it needs its own
    // clicked connection and leaves the dialog open.
    m_buttons->addButton(m_clear, QDialogButtonBox::ResetRole);

    auto *columns = new QHBoxLayout;
    columns->addLayout(byteForm);
    columns->addSpacing(24);
    columns->addLayout(wordForm);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);
    // Down the bytes, then down the words, as the columns read.
    const QList<pagekit::NumberBox *> order = m_bytes + m_words;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Loading before the connections keeps the eight setValue() calls from running the check on
    // half-filled boxes; the single check() at the end covers them all.
    loadHiddenSettings();
    for (pagekit::NumberBox *box : m_bytes + m_words)
        connect(box, &QLineEdit::textChanged, this, &SecretSettingsDialog::check);
    connect(m_clear, &QPushButton::clicked, this, &SecretSettingsDialog::clearBoxes);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SecretSettingsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SecretSettingsDialog::reject);
    check();
}

void SecretSettingsDialog::loadHiddenSettings()
{
    const setup::MainSettingsView main = m_project.mainSettings();
    const qint64 bytes[kCount] = {main.HiddenByte1(), main.HiddenByte2(), main.HiddenByte3(),
                                  main.HiddenByte4()};
    const qint64 words[kCount] = {main.HiddenWord1(), main.HiddenWord2(), main.HiddenWord3(),
                                  main.HiddenWord4()};
    for (int i = 0; i < kCount; ++i) {
        m_bytes.at(i)->setValue(double(bytes[i]));
        m_words.at(i)->setValue(double(words[i]));
    }
}

void SecretSettingsDialog::clearBoxes()
{
    // Boxes whose text changes run check() through textChanged, so no call is needed here.
    for (int i = 0; i < kCount; ++i) {
        m_bytes.at(i)->setValue(0);
        m_words.at(i)->setValue(0);
    }
}

void SecretSettingsDialog::check()
{
    // The names match the form labels, without the access key mark.
    QList<NamedBox> boxes;
    for (int i = 0; i < kCount; ++i)
        boxes.append({m_bytes.at(i), QStringLiteral("Byte %1").arg(i + 1)});
    for (int i = 0; i < kCount; ++i)
        boxes.append({m_words.at(i), QStringLiteral("Word %1").arg(i + 1)});
    checkNumbers(boxes, m_note, m_buttons->button(QDialogButtonBox::Ok));
}

void SecretSettingsDialog::accept()
{
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    setup::MainSettings main = m_project.mainSettings();
    const auto byte = [this](int i) { return numberOf(m_bytes.at(i)); };
    const auto word = [this](int i) { return numberOf(m_words.at(i)); };
    // The braces call all eight setters, left to right, before storedAll() receives the results.
    // Only a true result closes the dialog.
    if (storedAll({main.SetHiddenByte1(byte(0)), main.SetHiddenByte2(byte(1)), main.SetHiddenByte3(byte(2)),
                   main.SetHiddenByte4(byte(3)), main.SetHiddenWord1(word(0)), main.SetHiddenWord2(word(1)),
                   main.SetHiddenWord3(word(2)), main.SetHiddenWord4(word(3))},
                  m_note))
        QDialog::accept();
}

} // namespace settings::ui
