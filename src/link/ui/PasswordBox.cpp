/*
 * Builds the masked line edit that the password dialogs share, so its length limit and tooltip are
 * set in one place.
 */
#include "PasswordBox.h"

#include "link/Passwords.h"

namespace unitlink::ui {

QLineEdit *newPasswordBox(const QString &objectName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(kMaxPasswordLength);
    box->setToolTip(QObject::tr("Maximum 8 characters. Passwords are case sensitive."));
    return box;
}

} // namespace unitlink::ui
