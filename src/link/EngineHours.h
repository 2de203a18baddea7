#pragma once

// The engine-hours reading the counters dialog writes into the unit, which
// keeps it in two words: the ten-thousands and the remainder below 10000.

#include <array>
#include <cstdint>
#include <optional>

namespace unitlink {

// The largest reading the unit takes.
inline constexpr std::int64_t kMaxEngineHours = 1000000;

// The two words of a reading: 123456 gives (12, 3456), 9999 gives (0, 9999).
// Empty for a reading outside 0..kMaxEngineHours (the -1 of a failed read
// among them), which must never reach the unit.
std::optional<std::array<std::int64_t, 2>> splitEngineHours(std::int64_t reading);

} // namespace unitlink
