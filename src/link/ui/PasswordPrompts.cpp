/*
 * Connects the password routines of the link layer to real windows. The two ask functions pass on
 * a callback that shows the prompt dialog and one that reports a wrong try, and leave the deciding
 * to the link layer. showUnitPassword() goes the other way: it reads what the unit has stored and
 * shows a display code for it.
 */
#include "PasswordPrompts.h"

#include "PasswordPromptDialog.h"
#include "UnitPasswordDialog.h"
#include "UnitReachable.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "link/Passwords.h"
#include "link/UnitRoutines.h"
#include "pagekit/PageHost.h"

#include <optional>

namespace unitlink::ui {

namespace {

constexpr int kWrongPassword = 136;
constexpr int kPasswordUnreadable = 147;
constexpr int kNoPasswordStored = 148;

PasswordPrompt promptOver(QWidget *owner)
{
    // The owner is captured as a plain pointer, so it must outlive the returned function.
    return [owner](const QString &prompt) -> std::optional<QString> {
        // A fresh dialog for every try, so each starts with an empty box.
        PasswordPromptDialog dialog(owner);
        dialog.setMessage(prompt);
        dialog.exec();
        if (dialog.cancelled())
            return std::nullopt;
        return dialog.password();
    };
}

void wrongTry()
{
    common::messages::showMessage(kWrongPassword, common::messages::Exclamation | common::messages::OkOnly);
}

} // namespace

int askUnitPassword(QWidget *owner, const QString &stored, const QString &prompt, bool markerAllowed)
{
    // The namespace is spelled out because ordinary lookup would stop at this function, which has
    // the same name.
    return unitlink::askUnitPassword(stored, prompt, markerAllowed, promptOver(owner), wrongTry);
}

bool askSetupPassword(QWidget *owner, const QString &stored, const QString &prompt, bool markerAllowed)
{
    return unitlink::askSetupPassword(stored, prompt, markerAllowed, promptOver(owner), wrongTry);
}

void showUnitPassword(pagekit::CommandHost &host, const UnitPasswordHooks &hooks)
{
    QWidget *owner = host.dialogParent();
    if (!unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return;
    // Declared outside the block so the result outlives the hourglass, which is gone before a
    // message opens. It holds a failure until the read replaces it.
    common::Result<QString> stored = common::Result<QString>::fail(QString());
    {
        common::ui::HourglassPointer busy;
        stored = readUnitPassword();
    }
    if (!stored) {
        host.showMessage(kPasswordUnreadable, common::messages::Exclamation | common::messages::OkOnly);
        return;
    }
    // A successful read of an empty password is no error, hence the separate information message.
    if (stored.value().isEmpty()) {
        host.showMessage(kNoPasswordStored, common::messages::Information | common::messages::OkOnly);
        return;
    }
    const QString code = obfuscateForDisplay(stored.value());
    if (hooks.showCode) {
        hooks.showCode(owner, code);
        return;
    }
    UnitPasswordDialog dialog(owner);
    dialog.setPasswordCode(code);
    dialog.exec();
}

} // namespace unitlink::ui
