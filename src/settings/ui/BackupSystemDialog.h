#pragma once

// "Backup System Settings": how the four switches on the unit's back panel
// must be set for the setup, since the backup system is never programmed
// over the serial line. Shown by its menu command and after every
// successful transmit.

#include "common/Seam.h"

#include "settings/BackupSwitches.h"

#include <QDialog>

#include <array>
#include <functional>

namespace setup {
class Setup;
}

namespace pagekit {
class PageHost;
}

namespace settings::ui {

class HexSwitchPicture;
class LeverRowPicture;

class BackupSystemDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupSystemDialog(QWidget *parent = nullptr);

    // Computes the four settings from the setup and shows them.
    void initSettings(const setup::Setup &project);

    // The digits of S1 to S3 and the levers of S4, as shown.
    QString switchDigit(int index) const;
    bool leverOn(int lever) const;

private:
    std::array<HexSwitchPicture *, 3> m_hexSwitches{};
    LeverRowPicture *m_levers = nullptr;
};

// Shows the overview of the current setup over the main window, modally.
void showBackupSystemSettings(pagekit::PageHost &host);
// The menu command: reads the unit's firmware into the program state
// first, as every command that talks to the unit does, then the overview.
void runBackupSystemSettingsCommand(pagekit::PageHost &host);

// How the overview is shown (tests record it instead of waiting).
using BackupDialogRunner = std::function<void(BackupSystemDialog &dialog)>;
common::Seam<BackupDialogRunner> &backupDialogRunnerSeam();

} // namespace settings::ui
