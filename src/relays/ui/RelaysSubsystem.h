#pragma once

#include "pagekit/Subsystem.h"

namespace relays::ui {

// The Relays page and the Speed Relays page; at shut-down the relay
// function picker is released.
pagekit::Subsystem subsystem();

} // namespace relays::ui
