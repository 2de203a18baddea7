#pragma once

// The settings folder's registration with the main window.

#include "pagekit/Subsystem.h"

namespace settings {

pagekit::Subsystem subsystem();

} // namespace settings
