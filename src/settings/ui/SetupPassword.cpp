/*
 * Changes the password kept with the setup. The current password is asked for first if there is
 * one, then the new one, which is scrambled, written into the setup and finally copied to the
 * program state. The dialogs come from a shared seam that has to be filled beforehand; without
 * them a change ends quietly.
 */
#include "SetupPassword.h"

#include "DialogRunner.h"

#include "common/Messages.h"
#include "link/Passwords.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <optional>

namespace settings::ui {

namespace {

constexpr int kWrongPassword = 136;

const PasswordDialogs::Run kRun = [](QDialog &dialog) { return runDialog(dialog); };

bool currentPasswordGiven(pagekit::PageHost &host, const QString &stored)
{
    // The seam is read at each question, and a missing dialog answers as a cancelled one does.
    const auto ask = [&host](const QString &prompt) -> std::optional<QString> {
        if (!passwordDialogsSeam().get().askPassword)
            return std::nullopt;
        return passwordDialogsSeam().get().askPassword(host.dialogParent(), prompt, kRun);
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
    if (!stored.isEmpty() && !currentPasswordGiven(host, stored))
        return;
    if (!passwordDialogsSeam().get().askNewPassword)
        return;
    const std::optional<QString> typed =
        passwordDialogsSeam().get().askNewPassword(host.dialogParent(), kRun);
    // No value means cancelled. An empty text is still a value and goes on to be scrambled and
    // stored.
    if (!typed)
        return;
    const QString scrambled = unitlink::scramblePassword(*typed);
    const common::Status written = state.setup().mainSettings().SetPassword(scrambled);
    if (!written) {
        // The reason names the member, never the password.
        host.setStatusText(written.error());
        return;
    }
    // This comes after the setup has accepted the password, so a refused one leaves the program
    // state at the old value.
    state.setSetupPassword(scrambled);
}

common::Seam<PasswordDialogs> &passwordDialogsSeam()
{
    static common::Seam<PasswordDialogs> seam;
    return seam;
}

} // namespace settings::ui
