/*
 * Finds by trial the shift and subtraction that bring a signal into 10 bits. The number of raw
 * bits comes from the signal's range; then a right shift grows step by step until the count to
 * subtract fits a byte, and the result is turned into the unit's bytes and tenths. The four
 * outputs are written together at the very end, after the last check that can refuse.
 */
#include "J1939Scaling.h"

#include "DebugTrace.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace common::j1939 {

namespace {

// Numbers in trace lines use the user's number format, without grouping.
QString traceNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

double pow2(int exponent)
{
    // The power comes back as a 32-bit whole number, so an exponent of 31 or more gives 0, and so
    // does -1, because 0.5 rounds to the even 0.
    return timesPowerOfTwo(1, static_cast<std::int16_t>(exponent));
}

// Rounds to the nearest whole number, a half to the even neighbour.
double nearest(double value)
{
    return std::nearbyint(value);
}

bool fitsInt32(double value)
{
    // Both limits are exact as doubles, so the comparison loses nothing, and the cast that follows
    // in the callers stays in range.
    return std::isfinite(value) && value >= double(std::numeric_limits<std::int32_t>::min()) &&
           value <= double(std::numeric_limits<std::int32_t>::max());
}

} // namespace

std::int32_t timesPowerOfTwo(std::int32_t factor, std::int16_t exponent)
{
    const double product = nearest(std::ldexp(double(factor), exponent));
    return fitsInt32(product) ? static_cast<std::int32_t>(product) : 0;
}

QString scalingRefusalText(std::int16_t status)
{
    if (status == kStatusTooManyBits)
        return QStringLiteral("Uses more than 16 bits. Can not be used!");
    return QStringLiteral("Unknown error in calculation ") + QString::number(status);
}

bool calculateJ1939Scaling(std::int16_t size, double resolution, double offset, double maximum,
                           std::int32_t &valMin, std::int32_t &valMax, std::uint8_t &jShr, std::uint8_t &jSub,
                           std::int16_t &status, const TraceLineSink &trace)
{
    const auto traceLine = [&trace](const QString &line) {
        if (trace)
            trace(line);
        else
            common::trace::trace(line);
    };
    const auto refuse = [&status](std::int16_t code) {
        status = code;
        return false;
    };

    if (resolution == 0.0)
        return refuse(kStatusZeroResolution);

    const double steps = (maximum - offset) / resolution;
    // 250 steps need floor(7.97 + 1) = 8 bits; 256 steps need 9.
    const double bitsExact = std::floor(std::log(steps) / std::log(2.0) + 1.0);
    // The logarithm is undefined for a maximum not above the offset.
    if (!(steps > 0.0) || !std::isfinite(bitsExact) || bitsExact > 32767.0)
        return refuse(kStatusNotComputable);
    const int bits = static_cast<int>(bitsExact);

    // A signal of three bytes or more still reaches the unit as at most 16 bits.
    if (bits > 8 * size || bits > kMaxSignalBits) {
        traceLine(QStringLiteral("Error! Uses more than 16 bits. Cannot be used!"));
        return refuse(kStatusTooManyBits);
    }
    traceLine(QStringLiteral("Uses ") + QString::number(bits) + QStringLiteral(" bits"));

    // Two places of a one-byte signal's left shift stay out of j_shr: with 8 bits, extraleft is 10
    // - (8 + 0 + 2) = 0, while totalleft is still 2, so the subtraction is reckoned in 10-bit
    // counts.
    const int narrow = size == 1 ? 2 : 0;
    // The range runs to the highest raw code: 8 bits at resolution 1 and offset 0 end at 255, even
    // for a catalogue maximum of 250.
    double max = (pow2(bits) - 1.0) * resolution + offset;
    traceLine(QStringLiteral("Resulting max is ") + traceNumber(max));

    int shr = 0;
    int extraleft = 0;
    double sub = 0.0;
    double range = 0.0;
    // Each further round halves the subtraction. A 16-bit signal with resolution 1 and offset
    // -32000 starts at 32000 / 64 = 500, which is too much; one more right shift gives 250, which
    // fits. Without a negative offset the first round ends the search.
    for (;;) {
        extraleft = 10 - (bits + shr + narrow);
        traceLine(QStringLiteral("Extraleft = ") + QString::number(extraleft));
        sub = 0.0;
        if (offset < 0.0) {
            const int totalleft = extraleft + narrow;
            range = max - offset;
            // The raw count at which the displayed value is zero, equal to -offset / resolution.
            const double counts = (pow2(bits) - 1.0) / range * (-offset);
            traceLine(QStringLiteral("Totalleft = ") + QString::number(totalleft));
            // A right shift divides by the positive power, because pow2 would round a fraction to
            // a whole number.
            if (totalleft > 0)
                sub = counts * pow2(totalleft);
            else if (totalleft < 0)
                sub = counts / pow2(-totalleft);
            else
                sub = counts;
        }
        // These three counts are too big for a byte and get a byte value of their own, which ends
        // the search. Offset -273 at resolution 1 in a one-byte, 8-bit signal gives 273 x 4 =
        // 1092, so j_sub is 255.
        if (sub == 1092.0)
            sub = 255.0;
        else if (sub == 546.0)
            sub = 254.0;
        else if (sub == 273.0)
            sub = 253.0;
        if (sub <= 255.0)
            break;
        // Past a byte's worth of shift the subtraction can never fit.
        if (!std::isfinite(sub) || -extraleft >= 255)
            return refuse(kStatusNotComputable);
        traceLine(QStringLiteral("Cannot subtract ") + traceNumber(sub));
        ++shr;
    }
    if (std::isnan(sub))
        return refuse(kStatusNotComputable);

    // The sensor range is moved to start at 0: -40..215 becomes 0..255.
    if (offset < 0.0) {
        max = range;
        offset = 0.0;
    }
    // A shift is added only for a negative offset, so offset is already 0 here. 16 bits and one
    // added shift end at 131071.
    if (shr > 0) {
        max = (pow2(bits + shr) - 1.0) * resolution + offset;
        traceLine(QStringLiteral("Adjusted resulting max is ") + traceNumber(max));
    }

    int shift = 0;
    // 8 bits in a two-byte signal leave 2 places, so the byte is 0x22, or 34; a right shift is
    // stored as the bare count.
    if (extraleft > 0) {
        traceLine(QStringLiteral("j_shr  = JF_LEFT+") + QString::number(extraleft));
        shift = extraleft | JF_LEFT;
    } else if (extraleft < 0) {
        shift = -extraleft;
    }
    if (shift > 255)
        return refuse(kStatusNotComputable);

    const double subtract = std::trunc(nearest(sub));
    traceLine(QStringLiteral("j_sub  = ") + traceNumber(subtract));

    const double low = std::trunc(nearest(offset * 10.0));
    const double high = std::trunc(nearest(max * 10.0));
    if (!fitsInt32(low) || !fitsInt32(high) || subtract < 0.0)
        return refuse(kStatusNotComputable);

    traceLine(QString());
    traceLine(QStringLiteral("val_min  = ") + QString::number(std::int32_t(low)));
    traceLine(QStringLiteral("val_max  = ") + QString::number(std::int32_t(high)));
    traceLine(QStringLiteral("j_shr  = ") + QString::number(shift));

    valMin = static_cast<std::int32_t>(low);
    valMax = static_cast<std::int32_t>(high);
    jShr = static_cast<std::uint8_t>(shift);
    jSub = static_cast<std::uint8_t>(subtract);
    return true;
}

} // namespace common::j1939
