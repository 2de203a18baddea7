/*
 * Asks for one password and keeps the answer for the caller to collect once the dialog has closed.
 * setMessage() supplies the prompt beforehand; OK and Cancel then set the text and the cancelled
 * flag together, and typedPassword() turns the pair into an optional.
 */
#include "PasswordPromptDialog.h"

#include "CapsLockNotice.h"
#include "PasswordBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace unitlink::ui {

PasswordPromptDialog::PasswordPromptDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(tr("Type Password"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->hide();
    m_box = newPasswordBox(QStringLiteral("passwordBox0"), this);
    auto *form = new QFormLayout;
    form->addRow(tr("&Password"), m_box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordPromptDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordPromptDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(form);
    layout->addWidget(new CapsLockNotice(this));
    layout->addWidget(buttons);
}

void PasswordPromptDialog::setMessage(const QString &message)
{
    m_message->setText(message);
    // Blankness is judged on the trimmed text, while the label keeps the prompt as given.
    m_message->setVisible(!message.trimmed().isEmpty());
}

void PasswordPromptDialog::accept()
{
    // Stored before the base call closes the dialog; abc1 is handed over as ABC1.
    m_password = m_box->text().toUpper();
    m_cancelled = false;
    QDialog::accept();
}

void PasswordPromptDialog::reject()
{
    m_password.clear();
    m_cancelled = true;
    QDialog::reject();
}

std::optional<QString> typedPassword(QWidget *owner, const QString &prompt,
                                     const std::function<int(QDialog &dialog)> &run)
{
    PasswordPromptDialog dialog(owner);
    dialog.setMessage(prompt);
    // The flag starts as true, so a run that returns Accepted without accept() having been called
    // still yields none. OK on an empty box yields an empty string instead.
    if (run(dialog) != QDialog::Accepted || dialog.cancelled())
        return std::nullopt;
    return dialog.password();
}

} // namespace unitlink::ui
