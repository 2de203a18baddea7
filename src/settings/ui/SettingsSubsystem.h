#pragma once

// The settings folder's registration with the main window.

#include "pagekit/Subsystem.h"

namespace settings::ui {

pagekit::Subsystem subsystem();

} // namespace settings::ui
