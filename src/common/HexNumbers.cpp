/*
 * Builds and reads hexadecimal texts digit by digit, and splits a 16-bit word into its bytes. The
 * reading side sums in a double, so long texts need no integer type wide enough to hold them.
 */
#include "HexNumbers.h"

#include "TextFields.h"

#include <cmath>

namespace common {

double hexToNumber(const QString &text)
{
    const QString digits = trimBlanks(text);
    double result = 0.0;
    double weight = 1.0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const char16_t c = digits.at(i).unicode();
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return 0.0;
        // Once the weight has overflowed to infinity, zero times it would be NaN; skipping zeros
        // keeps a long run of leading zeros harmless.
        if (digit != 0)
            result += digit * weight;
        weight *= 16.0;
    }
    return std::isfinite(result) ? result : -1.0;
}

QString numberToHex(double value, int minWidth)
{
    QString digits;
    if (value == 0.0) {
        digits = QStringLiteral("0");
    } else if (value > 0.0 && value < 1e16) {
        auto whole = static_cast<std::uint64_t>(std::trunc(value));
        // 0.5 truncates to 0, for which the loop below would write no digit.
        if (whole == 0)
            digits = QStringLiteral("0");
        // The lowest digit comes out first, so each goes in front: 26 gives A, then 1, making 1A.
        while (whole > 0) {
            digits.prepend(QLatin1Char("0123456789ABCDEF"[whole % 16]));
            whole /= 16;
        }
    }
    if (digits.size() < minWidth)
        digits.prepend(QString(minWidth - digits.size(), QLatin1Char('0')));
    return digits;
}

QString twoDigitHex(std::int32_t value)
{
    QString digits = QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
    if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

std::optional<std::uint8_t> highByte(std::int32_t value)
{
    if (!isWordValue(value))
        return std::nullopt;
    // 4660 (hex 1234) gives 18 here and 52 in lowByte.
    return static_cast<std::uint8_t>(value / 256);
}

std::optional<std::uint8_t> lowByte(std::int32_t value)
{
    if (!isWordValue(value))
        return std::nullopt;
    return static_cast<std::uint8_t>(value % 256);
}

} // namespace common
