#pragma once

// Which keys are held down at this moment, asked by virtual-key code
// (16 Shift, 17 Ctrl, 18 Alt, 'A'..'Z' and '0'..'9' for letters and digits).
// Non-window code asks this too ("skip the question while Shift is held"),
// so the interface needs no window library: the window layer installs the
// real source at start-up, and tests set the state they need.

#include "Seam.h"

#include <functional>
#include <initializer_list>

namespace common {

namespace vk {
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
// Switched on or held down.
inline constexpr int CapsLock = 20;
} // namespace vk

// Answers whether one key is held down.
using KeyStateSource = std::function<bool(int virtualKey)>;

// The source of the running program (installed by the window layer).
Seam<KeyStateSource> &keyStateSourceSeam();

// A state that wins over the source while it is set; tests use it.
// An empty function wins over nothing.
Seam<KeyStateSource> &keyStateOverrideSeam();

// True when the key is held down; False without any source.
bool isKeyDown(int virtualKey);

// True while every listed key is held down; the keys are asked in order
// and the first one that is up ends the test with False.
bool keysDownList(std::initializer_list<int> virtualKeys);

template <typename... More> bool keysDown(int first, More... more)
{
    return keysDownList({first, static_cast<int>(more)...});
}

} // namespace common
