#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "inputs/ui/RunSignalList.h"
#include "link/ui/LinkSubsystem.h"
#include "relays/RelaysSubsystem.h"
#include "report/ReportSubsystem.h"
#include "settings/SettingsSubsystem.h"
#include "settings/SpeedSensorRunSignals.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), settings::subsystem(), relays::subsystem(), report::subsystem(),
            unitlink::ui::subsystem()};
}

void connectSubsystems()
{
    settings::setRunSignalFill(&inputs::ui::fillRunSignalList);
}

void disconnectSubsystems()
{
    settings::setRunSignalFill({});
}

} // namespace app
