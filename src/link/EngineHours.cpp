/*
 * Refuses out-of-range readings before dividing, so both words are non-negative: 1000000 gives
 * (100, 0).
 */
#include "EngineHours.h"

namespace unitlink {

std::optional<std::array<std::int64_t, 2>> splitEngineHours(std::int64_t reading)
{
    if (reading < 0 || reading > kMaxEngineHours)
        return std::nullopt;
    return std::array<std::int64_t, 2>{reading / 10000, reading % 10000};
}

} // namespace unitlink
