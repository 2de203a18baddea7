#pragma once

// Start-up of the window layer's shared services: the key tracker behind
// common::keysDown and the warning sound behind common::Beep.

#include "common/Seam.h"

namespace common::ui {

// The key tracker stays for the run; the sound stays while the guard lasts.
common::SeamGuard installWindowServices();

} // namespace common::ui
