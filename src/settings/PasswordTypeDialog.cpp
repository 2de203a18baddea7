/*
 * Builds the masked password box that the set dialog also uses, and a dialog that asks for one
 * password under an optional prompt. The dialog checks nothing itself: OK and Cancel just end it,
 * and the caller looks at the result code before it uses the text.
 */
#include "PasswordTypeDialog.h"

#include "UnitTextInput.h"

#include "link/Passwords.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace settings {

QLineEdit *passwordLineEdit(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(unitlink::kPasswordLength);
    box->setToolTip(QStringLiteral("Maximum 8 characters. Passwords are case sensitive."));
    selectAllOnFocus(box);
    return box;
}

PasswordTypeDialog::PasswordTypeDialog(const QString &prompt, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Type Password"));
    m_prompt = new QLabel(prompt, this);
    // A prompt of nothing but blanks hides the label.
    m_prompt->setVisible(!prompt.trimmed().isEmpty());
    m_password = passwordLineEdit(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Password"), m_password);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The text can still be read after Cancel, so the dialog's result code alone tells whether the
// user confirmed it.
QString PasswordTypeDialog::password() const
{
    return m_password->text().toUpper();
}

} // namespace settings
