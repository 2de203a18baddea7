#include "ProgramSubsystems.h"

#include "inputs/ui/InputsSubsystem.h"
#include "link/ui/LinkSubsystem.h"
#include "report/ReportSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {inputs::ui::subsystem(), report::subsystem(), unitlink::ui::subsystem()};
}

} // namespace app
