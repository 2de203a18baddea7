#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "link/ui/LinkSubsystem.h"
#include "relays/RelaysSubsystem.h"
#include "report/ReportSubsystem.h"
#include "settings/SettingsSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), settings::subsystem(), relays::subsystem(), report::subsystem(),
            unitlink::ui::subsystem()};
}

} // namespace app
