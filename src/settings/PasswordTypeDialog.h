#pragma once

// "Type Password": asks for a password with a prompt. The box shows only
// "*" and takes at most 8 characters; the typed text is taken in capitals.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace settings {

class PasswordTypeDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordTypeDialog(const QString &prompt, QWidget *parent = nullptr);

    // The typed password upper-cased.
    QString password() const;

    QLineEdit *passwordBox() const { return m_password; }
    QLabel *promptLabel() const { return m_prompt; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    QLabel *m_prompt = nullptr;
    QLineEdit *m_password = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

// The masked box of the password dialogs.
QLineEdit *passwordLineEdit(QWidget *parent);

} // namespace settings
