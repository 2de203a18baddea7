#pragma once

// The Main page's "Set password...": the current password first when the
// setup has one (three tries, the marker accepted), then the new one typed
// twice, which is kept scrambled in the program state and in the setup.
// Cancelling either dialog changes nothing. The dialogs are the link's
// password dialogs, run through the settings dialogs' runner.

namespace pagekit {
class PageHost;
}

namespace settings {

void changeSetupPassword(pagekit::PageHost &host);

} // namespace settings
