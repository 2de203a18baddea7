#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "link/ui/LinkSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), unitlink::ui::subsystem()};
}

} // namespace app
