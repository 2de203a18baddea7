/*
 * Asks for a new setup password in two masked boxes and stores it scrambled. The dialog closes
 * with OK once the two entries pass the check in the link's password rules; changeSetupPassword
 * runs it after the current password, if one is stored, has been given. The scrambled text goes to
 * the setup first and to the program state last, and a cancelled or refused step returns before
 * anything after it is written.
 */
#include "PasswordSetDialog.h"

#include "DialogRunner.h"
#include "PasswordTypeDialog.h"

#include "common/Messages.h"
#include "common/TextFields.h"
#include "link/Passwords.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace settings {

PasswordSetDialog::PasswordSetDialog(ShowMessage showMessage, QWidget *parent)
    : QDialog(parent), m_showMessage(std::move(showMessage))
{
    setWindowTitle(QStringLiteral("Set password"));
    m_first = passwordLineEdit(this);
    m_second = passwordLineEdit(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Password"), m_first);
    form->addRow(QStringLiteral("&Retype password"), m_second);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PasswordSetDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PasswordSetDialog::password() const
{
    // OK is taken only when both entries agree, so reading the first box is enough. Before the
    // dialog is accepted this text is still unchecked.
    return common::stripAtNul(m_first->text().toUpper(), true);
}

void PasswordSetDialog::accept()
{
    // OK arrives here instead of at QDialog::accept. A refusal returns without calling the base,
    // which keeps the dialog open for another try; 0 means the entries may be taken.
    const int refusal = unitlink::newPasswordRefusal(m_first->text(), m_second->text());
    if (refusal != 0) {
        // The callback may be empty; the refusal then shows no message but still keeps the dialog
        // open.
        if (m_showMessage)
            m_showMessage(refusal, common::messages::OkOnly | common::messages::Exclamation);
        m_first->setFocus();
        return;
    }
    QDialog::accept();
}

void changeSetupPassword(pagekit::PageHost &host)
{
    pagekit::ProgramState &state = host.state();
    const QString stored = state.setupPassword();
    if (!stored.isEmpty()) {
        // An empty optional stands for a cancelled dialog, which keeps it apart from an empty
        // password entered with OK.
        const auto ask = [&host](const QString &prompt) -> std::optional<QString> {
            PasswordTypeDialog dialog(prompt, host.dialogParent());
            if (runDialog(dialog) != QDialog::Accepted)
                return std::nullopt;
            return dialog.password();
        };
        const auto wrong = [&host] {
            host.showMessage(unitlink::kWrongPasswordMessage,
                             common::messages::OkOnly | common::messages::Exclamation);
        };
        if (!unitlink::askSetupPassword(stored, QStringLiteral("Type password stored in the current setup"),
                                        true, ask, wrong))
            return;
    }
    PasswordSetDialog dialog([&host](int id, std::uint32_t style) { host.showMessage(id, style); },
                             host.dialogParent());
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const QString scrambled = unitlink::scramblePassword(dialog.password());
    const common::Status written = state.setup().mainSettings().SetPassword(scrambled);
    if (!written) {
        // The reason names the member, never the password.
        host.setStatusText(written.error());
        return;
    }
    // Reached just when the setup took the password, so a refused write leaves the program state
    // with the old one.
    state.setSetupPassword(scrambled);
}

} // namespace settings
