#pragma once

// Hexadecimal texts and the two bytes of a 16-bit value.

#include <QString>

#include <cstdint>
#include <optional>

namespace common {

// The value of a hexadecimal text. The text is trimmed of blanks; an empty
// text gives 0. Only the digits 0-9 and the upper-case letters A-F count:
// any other character makes the whole result 0. A text too long for a
// double gives -1.
double hexToNumber(const QString &text);

// Upper-case hexadecimal digits of the value (truncated toward zero),
// without leading zeros, padded on the left with "0" to minWidth; a longer
// text is not cut. 0 gives "0". A negative value, one of 10^16 or more, or
// a value that is not a number gives no digits, only the padding.
QString numberToHex(double value, int minWidth);

// Upper-case hexadecimal digits with one "0" in front of a single digit:
// 0-255 give two digits, larger values keep all their digits. A negative
// value is written as its 32-bit two's complement.
QString twoDigitHex(std::int32_t value);

// The high byte (value / 256) and low byte (value % 256) of a 16-bit word;
// empty for a value outside 0..65535.
std::optional<std::uint8_t> highByte(std::int32_t value);
std::optional<std::uint8_t> lowByte(std::int32_t value);

// True for a value that one unit word can hold (0..65535).
constexpr bool isWordValue(std::int64_t value)
{
    return value >= 0 && value <= 0xFFFF;
}

} // namespace common
