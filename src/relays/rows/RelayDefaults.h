#pragma once

// The relay entries of a new setup: the relay card's 14 entries without a
// function, and the terminal card's K7 (standby mode) and K9 (generator
// breaker disconnect), both in use.

#include "setup/Setup.h"

namespace relays::rows {

inline constexpr int kRelayCardEntries = 14;
// Functions of the terminal card's two entries in a new setup.
inline constexpr int kK7Function = 62;
inline constexpr int kK9Function = 82;

Status setDefaultRelayCardRelays(setup::Setup &project);
// The entries' names are message texts 6000 and 6001.
Status setDefaultTerminalCardRelays(setup::Setup &project);

} // namespace relays::rows
