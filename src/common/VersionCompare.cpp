/*
 * Orders version texts and packs them into single numbers, reading each part from the digits at
 * the start of its field. compareVersion lets the minor parts count only when the major ones are
 * equal.
 */
#include "VersionCompare.h"

#include "LeadingNumber.h"
#include "TextFields.h"

namespace common {

namespace {

struct VersionParts {
    LeadingDecimal major;
    LeadingDecimal minor;
};

VersionParts readVersion(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    // Without a point leftOf would return an empty text and the major number would be lost, so the
    // whole text is read as major.
    if (!trimmed.contains(QLatin1Char('.')))
        return {readLeadingDecimal(trimmed), LeadingDecimal{}};
    return {readLeadingDecimal(leftOf(trimmed, QStringLiteral("."))),
            readLeadingDecimal(rightOf(trimmed, QStringLiteral(".")))};
}

long double roundedPart(const QString &field, long double factor)
{
    return static_cast<long double>(
        roundToInt64(static_cast<long double>(leadingFixedPointNumber(field)) * factor));
}

} // namespace

int compareVersion(const QString &a, const QString &b)
{
    const VersionParts left = readVersion(a);
    const VersionParts right = readVersion(b);
    if (const int major = compareDecimals(left.major, right.major); major != 0)
        return major;
    return compareDecimals(left.minor, right.minor);
}

std::int64_t versionToNumber(const QString &version)
{
    const QString text = trimBlanks(version);
    const QString point = QStringLiteral(".");
    const int fields = countFields(text, point);
    if (fields <= 1)
        return roundToInt64(static_cast<long double>(leadingFixedPointNumber(text)) * 1000000.0L);
    // "6.40.2" gives 6,000,000 + 40,000 + 20 = 6,040,020, and "6.5" gives 6,005,000. The third
    // part joins the sum unrounded and is rounded with it; fields after the third are ignored.
    long double total =
        roundedPart(getField(text, point, 1), 1000000.0L) + roundedPart(getField(text, point, 2), 1000.0L);
    if (fields >= 3)
        total += static_cast<long double>(leadingFixedPointNumber(getField(text, point, 3))) * 10.0L;
    return roundToInt64(total);
}

} // namespace common
