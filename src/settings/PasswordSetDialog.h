#pragma once

// "Set password": a new setup password, typed twice. OK takes it only when
// both entries are the same in capitals and it neither begins nor ends with
// a blank (messages 137 and 146); two empty entries remove the password.

#include <QDialog>

#include <cstdint>
#include <functional>

class QDialogButtonBox;
class QLineEdit;

namespace pagekit {
class PageHost;
}

namespace settings {

class PasswordSetDialog : public QDialog {
    Q_OBJECT
public:
    // Shows a refusal's message (id, style).
    using ShowMessage = std::function<void(int id, std::uint32_t style)>;

    PasswordSetDialog(ShowMessage showMessage, QWidget *parent = nullptr);

    // The new password in capitals; empty: none.
    QString password() const;

    QLineEdit *passwordBox() const { return m_first; }
    QLineEdit *retypeBox() const { return m_second; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    void accept() override;

private:
    ShowMessage m_showMessage;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

// The Main page's "Set password...": the current password first when the
// setup has one (three tries, the marker accepted), then the new one, which
// is kept scrambled in the program state and in the setup. Cancelling
// either dialog changes nothing.
void changeSetupPassword(pagekit::PageHost &host);

} // namespace settings
