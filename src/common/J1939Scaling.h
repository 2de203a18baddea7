#pragma once

// Fits a J1939 signal's scaling into the unit's 10-bit value range.
//
// The unit brings a raw signal into range by one shift and one subtraction
// and shows it over a sensor range in tenths of the display unit. From the
// catalogue's size, resolution, offset and maximum of a signal this computes
// the shift byte (j_shr), the subtract byte (j_sub) and that sensor range,
// writing each step to the debug trace.

#include <QString>

#include <cstdint>
#include <functional>

namespace common::j1939 {

// Bit of j_shr: shift left by the low bits' count; clear means shift right.
inline constexpr std::uint8_t JF_LEFT = 0x20;

// Refusals reported in `status`.
inline constexpr std::int16_t kStatusZeroResolution = -1;
inline constexpr std::int16_t kStatusTooManyBits = -2;
// The numbers cannot be fitted at all (maximum not above the offset, a value
// that overflows, a shift beyond a byte).
inline constexpr std::int16_t kStatusNotComputable = -3;

// The most raw bits the unit takes from one signal.
inline constexpr int kMaxSignalBits = 16;

// Receives each trace line; by default the lines go to the debug trace.
using TraceLineSink = std::function<void(const QString &line)>;

// factor x 2^exponent rounded to the nearest whole number (a half to the even
// neighbour); 0 when the product does not fit in a signed 32-bit integer.
std::int32_t timesPowerOfTwo(std::int32_t factor, std::int16_t exponent);

// Computes the outputs for one signal. On success returns true and sets
// valMin, valMax, jShr and jSub, leaving status as it was. On a refusal
// returns false, sets status (kStatus...) and leaves the outputs untouched:
// a zero resolution, a signal that needs more bits than its size holds or
// than the unit takes (kMaxSignalBits), or numbers that cannot be fitted.
bool calculateJ1939Scaling(std::int16_t size, double resolution, double offset, double maximum,
                           std::int32_t &valMin, std::int32_t &valMax, std::uint8_t &jShr, std::uint8_t &jSub,
                           std::int16_t &status, const TraceLineSink &trace = {});

// The message callers show for a refusal.
QString scalingRefusalText(std::int16_t status);

} // namespace common::j1939
