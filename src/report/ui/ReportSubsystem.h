#pragma once

// The report's registration with the main window: File Print (at once on
// the default printer while Shift is held) and the command line's print at
// once ("-p").

#include "pagekit/Subsystem.h"

namespace report::ui {

pagekit::Subsystem subsystem();

} // namespace report::ui
