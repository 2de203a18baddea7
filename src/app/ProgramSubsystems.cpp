/*
 * Lists the program's subsystems and plugs functions of the inputs and link code into the seams
 * that the settings code offers. The settings pages thus reach the other subsystems through
 * function pointers set here.
 */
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

SubsystemJoins connectSubsystems()
{
    // Holds one guard for each seam; a caller that drops the returned value ends the joins at
    // once.
    SubsystemJoins joins;
    joins.push_back(settings::runSignalFillSeam().install(&inputs::ui::fillRunSignalList));
    joins.push_back(settings::unitVersionReaderSeam().install(&unitlink::readUnitVersion));
    // This seam takes two functions as one value: the first finds the unit, the second shows its
    // hours.
    joins.push_back(settings::ui::serviceHoursLinkSeam().install(
        {&unitlink::findControlUnit, &unitlink::ui::showServiceHours}));
    joins.push_back(settings::ui::passwordDialogsSeam().install(
        {&unitlink::ui::typedPassword, &unitlink::ui::newPassword}));
    return joins;
}

} // namespace app
