/*
 * Edits four J1939 diagnostic settings of a setup in a dialog whose controls hold the changes
 * until OK. The constructor fills them from the setup, and from then on each text change runs
 * check, which passes both numbers, the note and the OK button to checkNumbers. accept writes all
 * four settings and closes the dialog only when storedAll reports success.
 */
#include "CanDiagnosisDialog.h"

#include "DialogNumbers.h"
#include "NumberBoxWidth.h"

#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

CanDiagnosisDialog::CanDiagnosisDialog(setup::Setup &project, QWidget *parent)
    : QDialog(parent), m_project(project)
{
    setWindowTitle(QStringLiteral("J1939 Diagnostic"));
    Form &f = m_form;
    f.spn = new pagekit::NumberBox(this);
    f.spn->setMember(setup::describe(setup::MainMember::DiagnosticSPN));
    f.interval = new pagekit::NumberBox(this);
    f.interval->setMember(setup::describe(setup::MainMember::DM1Interval));
    f.interval->setToolTip(QStringLiteral("Default is 2.  Don't change if not instructed to."));
    fitWidthToRange(f.spn);
    fitWidthToRange(f.interval);
    f.protectLamp = new QCheckBox(QStringLiteral("\"&Protect Lamp\" gives Warning only"), this);
    f.alternativeMode = new QCheckBox(QStringLiteral("&Alternative mode for multiple modules"), this);
    f.buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // One label, hidden at first, serves both check and accept.
    m_note = new QLabel(this);
    m_note->hide();

    auto *spnRow = new QHBoxLayout;
    spnRow->addWidget(f.spn);
    spnRow->addWidget(new QLabel(QStringLiteral("to be ignored.  Default is zero"), this));
    spnRow->addStretch(1);
    auto *form = new QFormLayout;
    auto *spnLabel = new QLabel(QStringLiteral("Diagnostic &SPN"), this);
    // The field of this row is a layout, so the form cannot set the label's buddy and the shortcut
    // needs it set here. The interval row gets its buddy from addRow.
    spnLabel->setBuddy(f.spn);
    form->addRow(spnLabel, spnRow);
    form->addRow(QStringLiteral("DM1 &Interval"), f.interval);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(f.protectLamp);
    layout->addWidget(f.alternativeMode);
    layout->addWidget(m_note);
    layout->addWidget(f.buttons);

    const setup::MainSettingsView main = project.mainSettings();
    f.spn->setValue(main.DiagnosticSPN());
    f.protectLamp->setChecked(main.ProtectLampWarning());
    f.interval->setValue(main.DM1Interval());
    f.alternativeMode->setChecked(main.AlternativeMode());

    // Connected after the boxes are filled, so check does not run on a half-filled form; the call
    // at the end sets the first state.
    connect(f.spn, &QLineEdit::textChanged, this, &CanDiagnosisDialog::check);
    connect(f.interval, &QLineEdit::textChanged, this, &CanDiagnosisDialog::check);
    connect(f.buttons, &QDialogButtonBox::accepted, this, &CanDiagnosisDialog::accept);
    connect(f.buttons, &QDialogButtonBox::rejected, this, &CanDiagnosisDialog::reject);
    check();
}

void CanDiagnosisDialog::check()
{
    const Form &f = m_form;
    // Both boxes go into one call, so the result for one cannot overwrite the OK button's state
    // set for the other.
    checkNumbers({{f.spn, QStringLiteral("Diagnostic SPN")}, {f.interval, QStringLiteral("DM1 Interval")}},
                 m_note, f.buttons->button(QDialogButtonBox::Ok));
}

void CanDiagnosisDialog::accept()
{
    const Form &f = m_form;
    // accept can be called without a click on OK, so the button's state is tested here as well.
    if (!f.buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    setup::MainSettings main = m_project.mainSettings();
    // The braces run the four setters from left to right before storedAll sees a result, so a
    // refusal does not keep the later ones from running.
    if (storedAll({main.SetDiagnosticSPN(numberOf(f.spn)),
                   main.SetProtectLampWarning(f.protectLamp->isChecked()),
                   main.SetDM1Interval(numberOf(f.interval)),
                   main.SetAlternativeMode(f.alternativeMode->isChecked())},
                  m_note))
        QDialog::accept();
}

} // namespace settings::ui
