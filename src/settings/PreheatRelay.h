#pragma once

// Whether the setup drives a preheat relay, which the standby start's
// initial delay then spends preheating.

namespace setup {
class Setup;
}

namespace settings {

// Relay function code of the preheat relay.
inline constexpr int kPreheatFunction = 68;

// True when a relay in use on the optional relay card or, failing that, on
// the terminal card has the preheat function.
bool hasPreheatRelay(const setup::Setup &project);

} // namespace settings
