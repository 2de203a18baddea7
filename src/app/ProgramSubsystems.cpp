#include "ProgramSubsystems.h"

#include "report/ReportSubsystem.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {report::subsystem()};
}

} // namespace app
