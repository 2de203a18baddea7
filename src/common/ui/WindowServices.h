#pragma once

// Start-up of the window layer's shared services: the key tracker behind
// common::keysDown and the warning sound behind common::Beep.

namespace common::ui {

void installWindowServices();

} // namespace common::ui
