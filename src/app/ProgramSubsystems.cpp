#include "ProgramSubsystems.h"

#include "relays/RelaysSubsystem.h"
#include "settings/SettingsSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {settings::subsystem(), relays::subsystem()};
}

} // namespace app
