/*
 * Edits one entry of the setup's SPN alarm table in a dialog and writes it back on OK. The
 * constructor builds the controls, fills the action list and then loads the entry, in that order,
 * because showEntry looks its action up in the filled list. From then on text changes in the
 * fields run updateOk, which decides whether OK is enabled, and accept goes by that same button
 * state before it stores anything. The setup is held by reference, so it must outlive the dialog.
 */
#include "SpnEditDialog.h"

#include "DialogNumbers.h"
#include "NumberBoxWidth.h"
#include "UnitTextInput.h"
#include "pagekit/UnitTextValidator.h"

#include "pagekit/NumberBox.h"
#include "settings/SpnAlarmTable.h"
#include "setup/Member.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

// The editor's limits are the member table's, which the import checks too.
int textWidth()
{
    return setup::describe(setup::SPNAlarmMember::Text).length;
}

} // namespace

SpnEditDialog::SpnEditDialog(setup::Setup &project, int entry, QWidget *parent)
    : QDialog(parent), m_project(project), m_entry(entry)
{
    setWindowTitle(QStringLiteral("SPN Alarm"));
    buildForm();
    fillActions();
    showEntry();
    updateDelayUnit();
    updateOk();
}

void SpnEditDialog::buildForm()
{
    Form &f = m_form;
    f.spn = new pagekit::NumberBox(this);
    f.spn->setMember(setup::describe(setup::SPNAlarmMember::SPN));
    f.fmi = new pagekit::NumberBox(this);
    f.fmi->setMember(setup::describe(setup::SPNAlarmMember::FMI));
    f.action = new QComboBox(this);
    f.delay = new pagekit::NumberBox(this);
    f.delay->setMember(setup::describe(setup::SPNAlarmMember::Delay));
    f.delayUnit = new QLabel(QStringLiteral("Seconds"), this);
    // Sized while the label reads "Seconds", the longer of its two words, so the row does not
    // shift when updateDelayUnit writes "Second".
    f.delayUnit->setMinimumWidth(f.delayUnit->sizeHint().width());
    f.text = new QLineEdit(this);
    f.text->setMaxLength(textWidth());
    f.text->setToolTip(QStringLiteral("Text that appears in the Alarm List"));
    f.text->setValidator(new pagekit::UnitTextValidator(f.text));
    // Wide enough for a text of full length, measured in letters x.
    f.text->setMinimumWidth(f.text->fontMetrics().horizontalAdvance(QString(textWidth(), QLatin1Char('x'))));
    f.note = new QLabel(this);
    f.note->setWordWrap(true);
    f.note->hide();
    f.buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    for (pagekit::NumberBox *box : {f.spn, f.fmi, f.delay})
        fitWidthToRange(box);

    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(f.delay);
    delayRow->addWidget(f.delayUnit);
    delayRow->addStretch(1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&SPN"), f.spn);
    form->addRow(QStringLiteral("&FMI"), f.fmi);
    form->addRow(QStringLiteral("&Event"), f.action);
    // The field of this row is a layout, for which QFormLayout sets no buddy. The label is
    // therefore made by hand, so that its access key reaches the delay box.
    auto *after = new QLabel(QStringLiteral("&after"), this);
    after->setBuddy(f.delay);
    form->addRow(after, delayRow);
    form->addRow(QStringLiteral("&Text"), f.text);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(f.note);
    layout->addWidget(f.buttons);
    // Ties the dialog to its size hint: it grows when the hidden note appears, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(f.buttons, &QDialogButtonBox::accepted, this, &SpnEditDialog::accept);
    connect(f.buttons, &QDialogButtonBox::rejected, this, &SpnEditDialog::reject);
    connect(f.text, &QLineEdit::textChanged, this, &SpnEditDialog::updateOk);
    // Fires for a character the validator refuses and for typing beyond the maximum length.
    connect(f.text, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    for (pagekit::NumberBox *box : {f.spn, f.fmi, f.delay})
        connect(box, &QLineEdit::textChanged, this, &SpnEditDialog::updateOk);
    connect(f.delay, &QLineEdit::textChanged, this, &SpnEditDialog::updateDelayUnit);
}

// Each item carries its action code as data. showEntry finds an action by that code and accept
// stores it, so neither depends on the names or their order.
void SpnEditDialog::fillActions()
{
    for (const spn::ActionChoice &choice : spn::actionChoices())
        m_form.action->addItem(choice.name, choice.code);
    m_form.action->setCurrentIndex(0);
}

// Loads the entry into the controls. A missing entry leaves them as built. An action code that is
// not in the list makes findData return -1, and the first choice set by fillActions stays.
void SpnEditDialog::showEntry()
{
    const std::optional<setup::SPNAlarm> alarm = m_project.spnAlarms().item(m_entry);
    if (!alarm)
        return;
    const Form &f = m_form;
    f.text->setText(alarm->Text());
    const int action = f.action->findData(int(alarm->Action()));
    if (action >= 0)
        f.action->setCurrentIndex(action);
    f.delay->setValue(alarm->Delay());
    f.spn->setValue(alarm->SPN());
    f.fmi->setValue(alarm->FMI());
}

// Only exactly 1 takes the singular: 1 gives "Second", while 0 and 2 give "Seconds".
void SpnEditDialog::updateDelayUnit()
{
    m_form.delayUnit->setText(m_form.delay->value() == 1.0 ? QStringLiteral("Second")
                                                           : QStringLiteral("Seconds"));
}

// Runs on each text change and once from the constructor, as loading an entry that changes no
// field sends no signal. Blanks do not count as text: three spaces leave OK disabled even when the
// numbers fit.
void SpnEditDialog::updateOk()
{
    const Form &f = m_form;
    const bool fit = checkNumbers(
        {{f.spn, QStringLiteral("SPN")}, {f.fmi, QStringLiteral("FMI")}, {f.delay, QStringLiteral("Delay")}},
        f.note, nullptr);
    f.buttons->button(QDialogButtonBox::Ok)->setEnabled(fit && !f.text->text().trimmed().isEmpty());
}

// Stores the fields in the entry and closes the dialog if all were taken. The button is checked
// first because this method is public and can be called without a click. All six setters run, left
// to right, before storedAll sees their results, so a refused value does not stop the ones after
// it from being tried.
void SpnEditDialog::accept()
{
    const Form &f = m_form;
    if (!f.buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    std::optional<setup::SPNAlarm> alarm = m_project.spnAlarms().item(m_entry);
    if (!alarm)
        return;
    // A refused value leaves the dialog open to put it right.
    if (storedAll({alarm->SetAction(f.action->currentData().toInt()), alarm->SetInUse(true),
                   alarm->SetSPN(numberOf(f.spn)), alarm->SetFMI(numberOf(f.fmi)),
                   alarm->SetDelay(numberOf(f.delay)), alarm->SetText(f.text->text())},
                  f.note))
        QDialog::accept();
}

} // namespace settings::ui
