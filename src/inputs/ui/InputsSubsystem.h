#pragma once

// The input editors as the main window plugs them in: the Switch inputs
// and the Additional Switch inputs pages.

#include "pagekit/Subsystem.h"

namespace inputs::ui {

pagekit::Subsystem subsystem();

} // namespace inputs::ui
