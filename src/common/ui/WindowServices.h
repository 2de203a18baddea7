#pragma once

// Start-up of the window layer's shared services: the key tracker behind
// common::KeysDown and the warning sound behind common::Beep.

namespace commonui {

void InstallWindowServices();

} // namespace commonui
