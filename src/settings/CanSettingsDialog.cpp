/*
 * Edits the unit's MID number in a small modal-style form of one number box, a note line and OK
 * and Cancel. The constructor fills the box from the setup, each edit runs check, and accept
 * writes the number back. The dialog keeps a reference to the setup, which must therefore outlive
 * it.
 */
#include "CanSettingsDialog.h"

#include "DialogNumbers.h"

#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

CanSettingsDialog::CanSettingsDialog(setup::Setup &project, QWidget *parent)
    : QDialog(parent), m_project(project)
{
    setWindowTitle(QStringLiteral("J1939 Settings"));
    m_mid = new pagekit::NumberBox(this);
    m_mid->setRange(0, 255);
    m_mid->setMaximumWidth(m_mid->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *hint = new QLabel(
        QStringLiteral("Specify the MID number that identifies the Control Unit when using J1939"), this);
    hint->setWordWrap(true);
    hint->setMinimumWidth(hint->fontMetrics().horizontalAdvance(hint->text()) / 2);
    m_note = new QLabel(this);
    m_note->hide();
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&MID Number"), m_mid);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);

    // The value is set before textChanged is connected, so filling the box does not run check; the
    // call at the end gives the note and the OK button their first state.
    m_mid->setValue(project.MainSettings().OwnMID());
    connect(m_mid, &QLineEdit::textChanged, this, &CanSettingsDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CanSettingsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CanSettingsDialog::reject);
    check();
}

void CanSettingsDialog::check()
{
    checkNumbers({{m_mid, QStringLiteral("MID Number")}}, m_note, m_buttons->button(QDialogButtonBox::Ok));
}

void CanSettingsDialog::accept()
{
    // accept is public and can be called without a click on OK, so the button's state is tested
    // again before anything is written.
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    // The dialog closes only when storedAll reports success; otherwise it stays open with the
    // user's entry.
    if (storedAll({m_project.MainSettings().SetOwnMID(numberOf(m_mid))}, m_note))
        QDialog::accept();
}

} // namespace settings
