#pragma once

// The short warning sound of a refused key or command. Window code installs
// the real sound at start-up; tests install a counter.

#include <functional>

namespace common {

using BeepHandler = std::function<void()>;

// Installs the sound; an empty handler makes Beep() do nothing.
void setBeepHandler(BeepHandler handler);

void beep();

} // namespace common
