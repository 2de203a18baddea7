#pragma once

// The Main page's "Set password...": the current password first when the
// setup has one (three tries, the marker accepted), then the new one typed
// twice, which is kept scrambled in the program state and in the setup.
// Cancelling either dialog changes nothing.

#include "common/Seam.h"

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace pagekit {
class PageHost;
}

namespace settings::ui {

void changeSetupPassword(pagekit::PageHost &host);

// The password dialogs are the link's windows, which the unit's passwords
// use as well; the program joins them in app::connectSubsystems(). Each is
// handed the way to show a dialog, so that the settings pages' dialog runner
// (and so a test) answers it. Both give none when the dialog was cancelled.
struct PasswordDialogs {
    using Run = std::function<int(QDialog &dialog)>;
    std::function<std::optional<QString>(QWidget *owner, const QString &prompt, const Run &run)> askPassword;
    std::function<std::optional<QString>(QWidget *owner, const Run &run)> askNewPassword;
};
common::Seam<PasswordDialogs> &passwordDialogsSeam();

} // namespace settings::ui
