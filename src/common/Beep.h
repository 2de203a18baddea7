#pragma once

// The short warning sound of a refused key or command. Window code installs
// the real sound at start-up; tests install a counter.

#include "Seam.h"

#include <functional>

namespace common {

using BeepHandler = std::function<void()>;

// The sound in force; empty (the default) makes beep() do nothing.
Seam<BeepHandler> &beepHandlerSeam();

void beep();

} // namespace common
