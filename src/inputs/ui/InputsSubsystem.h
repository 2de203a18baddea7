#pragma once

// The input editors as the main window plugs them in: the Switch inputs,
// the Additional Switch inputs and the Analog inputs pages.

#include "pagekit/Subsystem.h"

namespace inputs::ui {

pagekit::Subsystem subsystem();

} // namespace inputs::ui
