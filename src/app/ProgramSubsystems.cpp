#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem()};
}

} // namespace app
