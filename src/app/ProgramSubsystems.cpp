#include "ProgramSubsystems.h"

namespace app {

QList<pagekit::Subsystem> programSubsystems()
{
    return {};
}

} // namespace app
