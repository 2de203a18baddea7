/*
 * Reads the number at the start of a text character by character, so the user's locale plays no
 * part. readLeadingDecimal strips the zeros that carry no value, and compareDecimals depends on
 * that form to compare digits as texts. The functions that turn a text into a double or an integer
 * use the same reader.
 */
#include "LeadingNumber.h"

#include <cmath>
#include <limits>

namespace common {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int compareMagnitudes(const LeadingDecimal &a, const LeadingDecimal &b)
{
    // Without leading zeros more digits mean a larger number; as texts, 9 would come after 10.
    if (a.whole.size() != b.whole.size())
        return a.whole.size() < b.whole.size() ? -1 : 1;
    if (const int c = a.whole.compare(b.whole); c != 0)
        return c < 0 ? -1 : 1;
    // Fractions without trailing zeros compare as texts.
    if (const int c = a.fraction.compare(b.fraction); c != 0)
        return c < 0 ? -1 : 1;
    return 0;
}

} // namespace

double LeadingDecimal::toDouble() const
{
    // The digits of 0.5 are stored as an empty whole part and "5", so the 0 is put back for the
    // conversion.
    QString text = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    bool ok = false;
    double magnitude = text.toDouble(&ok);
    if (!ok) // too many digits for a double
        magnitude = std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

LeadingDecimal readLeadingDecimal(QStringView text)
{
    LeadingDecimal number;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    // The digits must follow the sign directly: "- 5" reads as 0.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    QStringView whole = text.mid(wholeStart, i - wholeStart);
    QStringView fraction;
    // Digits are optional on both sides of the point: ".5" gives 0.5 and "5." gives 5.
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        fraction = text.mid(fractionStart, i - fractionStart);
    }
    // "007.50" is kept as "7" and "5", and "000" as an empty whole part.
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.mid(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    number.whole = whole.toString();
    number.fraction = fraction.toString();
    // Zero never keeps a minus sign; otherwise "-0" would compare below "0", because
    // compareDecimals looks at the sign first.
    number.negative = negative && !number.isZero();
    return number;
}

int compareDecimals(const LeadingDecimal &a, const LeadingDecimal &b)
{
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    const int magnitude = compareMagnitudes(a, b);
    // Below zero the larger magnitude is the smaller number: -3 comes before -2.
    return a.negative ? -magnitude : magnitude;
}

double leadingFixedPointNumber(QStringView text)
{
    return readLeadingDecimal(text).toDouble();
}

std::int64_t roundToInt64(long double value)
{
    if (std::isnan(value))
        return 0;
    const long double rounded = std::nearbyint(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr long double limit = 9223372036854775808.0L;
    if (rounded >= limit)
        return std::numeric_limits<std::int64_t>::max();
    // -2^63 itself still fits, so only values below it are held back.
    if (rounded < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int64_t> leadingWholeNumber(QStringView text, std::int64_t minimum, std::int64_t maximum)
{
    const double value = leadingFixedPointNumber(text);
    // Rounding comes before the range check: with a maximum of 255, 255.4 is accepted as 255,
    // while 255.5 becomes 256 and gives empty. An infinite value from too many digits fails the
    // check as well.
    const long double rounded = std::nearbyint(static_cast<long double>(value));
    if (!(rounded >= static_cast<long double>(minimum) && rounded <= static_cast<long double>(maximum)))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace common
