#pragma once

// The dialogs the Main page's buttons open, and the hidden settings dialog
// of the status bar's hidden function. Each is shown modally over the main
// window on the setup of the moment; the Main page shows what they changed.

#include "MainPage.h"

namespace pagekit {
class CommandRegistry;
class PageHost;
} // namespace pagekit

namespace settings::ui {

MainPage::Dialogs mainPageDialogs(pagekit::PageHost &host);

void showSecretSettings(pagekit::PageHost &host);

// Registers showSecretSettings under pagekit::keys::kSecretSettings.
void bindSecretSettingsCommand(pagekit::CommandRegistry &commands, pagekit::PageHost &host);

} // namespace settings::ui
