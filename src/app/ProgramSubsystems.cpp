#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "report/ReportSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), report::subsystem()};
}

} // namespace app
