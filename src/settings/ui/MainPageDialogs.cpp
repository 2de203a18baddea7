/*
 * Supplies the functions behind the Main page's buttons and registers the command for the hidden
 * settings. Nothing is opened when they are made: each keeps a reference to the host and asks it
 * for the setup when it runs.
 */
#include "MainPageDialogs.h"

#include "CanDiagnosisDialog.h"
#include "CanSettingsDialog.h"
#include "DialogRunner.h"
#include "IdNumberDialog.h"
#include "SecretSettingsDialog.h"
#include "SetupPassword.h"

#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "pagekit/Subsystem.h"

namespace settings::ui {

namespace {

// The dialog lives on the stack and holds the current setup only for the length of the call.
template <typename D> void runOnSetup(pagekit::PageHost &host)
{
    D dialog(host.state().setup(), host.dialogParent());
    runDialog(dialog);
}

} // namespace

// The functions refer to the host, so it must outlive the page that keeps them.
MainPage::Dialogs mainPageDialogs(pagekit::PageHost &host)
{
    MainPage::Dialogs dialogs;
    dialogs.changeId = [&host] { runOnSetup<IdNumberDialog>(host); };
    dialogs.changeMid = [&host] { runOnSetup<CanSettingsDialog>(host); };
    dialogs.diagnosis = [&host] { runOnSetup<CanDiagnosisDialog>(host); };
    dialogs.setPassword = [&host] { changeSetupPassword(host); };
    return dialogs;
}

void showSecretSettings(pagekit::PageHost &host)
{
    runOnSetup<SecretSettingsDialog>(host);
}

void bindSecretSettingsCommand(pagekit::CommandRegistry &commands, pagekit::PageHost &host)
{
    commands.setHandler(QString::fromLatin1(pagekit::keys::kSecretSettings),
                        [&host](const QString &) { showSecretSettings(host); });
}

} // namespace settings::ui
