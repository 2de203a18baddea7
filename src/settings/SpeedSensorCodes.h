#pragma once

// The codes the setup stores for a pickup's source and sender, which the
// Speed Sensor page offers and the backup switches read.

namespace settings {

// Pickup sources by list position; the position is what the setup stores.
inline constexpr int kPickupNotUsed = 0;
inline constexpr int kPickupLocal = 1; // wired to the unit's own terminals
inline constexpr int kPickupReadJ1939 = 2;
inline constexpr int kPickupReadJ1587 = 3;
// Senders: list position + 1. The timing gear turns at half the engine speed.
inline constexpr int kSenderFlywheel = 1;
inline constexpr int kSenderTimingGear = 2;

} // namespace settings
