#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "inputs/ui/RunSignalList.h"
#include "link/UnitRoutines.h"
#include "link/ui/LinkSubsystem.h"
#include "link/ui/PasswordPromptDialog.h"
#include "link/ui/PasswordSetDialog.h"
#include "link/ui/ServiceHoursDialog.h"
#include "relays/ui/RelaysSubsystem.h"
#include "report/ui/ReportSubsystem.h"
#include "settings/SpeedSensorRunSignals.h"
#include "settings/UnitVersionReader.h"
#include "settings/ui/ServicePage.h"
#include "settings/ui/SettingsSubsystem.h"
#include "settings/ui/SetupPassword.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), settings::ui::subsystem(), relays::ui::subsystem(),
            report::ui::subsystem(), unitlink::ui::subsystem()};
}

void connectSubsystems()
{
    settings::setRunSignalFill(&inputs::ui::fillRunSignalList);
    settings::setUnitVersionReader(&unitlink::readUnitVersion);
    settings::ui::setServiceHoursLink({&unitlink::findControlUnit, &unitlink::ui::showServiceHours});
    settings::ui::setPasswordDialogs({&unitlink::ui::typedPassword, &unitlink::ui::newPassword});
}

void disconnectSubsystems()
{
    settings::setRunSignalFill({});
    settings::setUnitVersionReader({});
    settings::ui::setServiceHoursLink({});
    settings::ui::setPasswordDialogs({});
}

} // namespace app
