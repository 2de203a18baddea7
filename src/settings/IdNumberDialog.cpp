/*
 * Edits the unit's ID number and shows the other communication parameters beside it as fixed text.
 * The constructor builds the form and loads the number from the setup, each edit runs check, and
 * accept writes the number back. The setup is held by reference and must outlive the dialog.
 */
#include "IdNumberDialog.h"

#include "DialogNumbers.h"

#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

IdNumberDialog::IdNumberDialog(setup::Setup &project, QWidget *parent) : QDialog(parent), m_project(project)
{
    setWindowTitle(QStringLiteral("Select ID Number"));
    auto *intro = new QLabel(QStringLiteral("If communicating over a modem or network, please set the "
                                            "required id-number in the range 1-239."),
                             this);
    intro->setWordWrap(true);
    m_idNumber = new pagekit::NumberBox(this);
    // The same limits are written out in the introduction above, so both must change together.
    m_idNumber->setRange(1, 239);
    m_idNumber->setMaximumWidth(m_idNumber->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *other = new QLabel(QStringLiteral("Other communication parameters are:"), this);
    // This label is constant text, not read from the setup, so it does not follow any change made
    // elsewhere.
    m_settings = new QLabel(QStringLiteral("9600,8,1,E"), this);
    m_note = new QLabel(this);
    m_note->hide();
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&ID Number"), m_idNumber);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(other);
    layout->addWidget(m_settings);
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);
    // Wide enough for the introduction on three lines at most.
    intro->setMinimumWidth(intro->fontMetrics().horizontalAdvance(intro->text()) / 2);

    // Loading the number before the connections are made keeps check from running half way through
    // the setup of the dialog; the explicit call below then sets the first state of the note and
    // OK.
    m_idNumber->setValue(project.MainSettings().IDNumber());
    connect(m_idNumber, &QLineEdit::textChanged, this, &IdNumberDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &IdNumberDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &IdNumberDialog::reject);
    check();
}

void IdNumberDialog::check()
{
    // The name passed with the box matches the form's label without its "&" shortcut mark.
    checkNumbers({{m_idNumber, QStringLiteral("ID Number")}}, m_note,
                 m_buttons->button(QDialogButtonBox::Ok));
}

void IdNumberDialog::accept()
{
    // A direct call of accept does not pass through the button, so a disabled OK must stop it here
    // as well.
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    // When the setup does not take the number, storedAll returns false and the dialog stays open
    // for a correction.
    if (storedAll({m_project.MainSettings().SetIDNumber(numberOf(m_idNumber))}, m_note))
        QDialog::accept();
}

} // namespace settings
