/*
 * Changes the setup password through the link's own dialogs: the stored password is asked for
 * first when there is one, then the new one is taken, scrambled and written to the setup and the
 * program state. currentPasswordGiven hands askSetupPassword two callbacks, one to prompt and one
 * to report a wrong entry.
 */
#include "SetupPassword.h"

#include "DialogRunner.h"

#include "common/Messages.h"
#include "link/Passwords.h"
#include "link/ui/PasswordPromptDialog.h"
#include "link/ui/PasswordSetDialog.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <optional>

namespace settings {

namespace {

constexpr int kWrongPassword = 136;

bool currentPasswordGiven(pagekit::PageHost &host, const QString &stored)
{
    const auto ask = [&host](const QString &prompt) -> std::optional<QString> {
        unitlink::ui::PasswordPromptDialog dialog(host.dialogParent());
        dialog.setMessage(prompt);
        // Either sign of a cancel gives an empty optional, so it cannot be mistaken for an empty
        // password entered with OK.
        if (runDialog(dialog) != QDialog::Accepted || dialog.cancelled())
            return std::nullopt;
        return dialog.password();
    };
    const auto wrong = [&host] {
        host.showMessage(kWrongPassword, common::messages::OkOnly | common::messages::Exclamation);
    };
    return unitlink::askSetupPassword(stored, QStringLiteral("Type password stored in the current setup"),
                                      true, ask, wrong);
}

} // namespace

void changeSetupPassword(pagekit::PageHost &host)
{
    pagekit::ProgramState &state = host.state();
    const QString stored = state.setupPassword();
    // Without a stored password the second operand is not evaluated, so no question appears.
    if (!stored.isEmpty() && !currentPasswordGiven(host, stored))
        return;
    unitlink::ui::PasswordSetDialog dialog(host.dialogParent());
    if (runDialog(dialog) != QDialog::Accepted || dialog.cancelled())
        return;
    const QString scrambled = unitlink::scramblePassword(dialog.password());
    const common::Status written = state.setup().mainSettings().SetPassword(scrambled);
    if (!written) {
        // The reason names the member, never the password.
        host.setStatusText(written.error());
        return;
    }
    // Comes last: when the setup refuses the text, the return above leaves the program state with
    // the old password.
    state.setSetupPassword(scrambled);
}

} // namespace settings
