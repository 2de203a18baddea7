#pragma once

// The report's place in the main window: File Print and the command line's
// print option build the report of the open setup and run the print flow.

#include "pagekit/Subsystem.h"

namespace report {

pagekit::Subsystem reportSubsystem();

} // namespace report
