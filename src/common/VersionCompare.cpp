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
    const QString trimmed = TrimBlanks(text);
    if (!trimmed.contains(QLatin1Char('.')))
        return {ReadLeadingDecimal(trimmed), LeadingDecimal{}};
    return {ReadLeadingDecimal(LeftOf(trimmed, QStringLiteral("."))),
            ReadLeadingDecimal(RightOf(trimmed, QStringLiteral(".")))};
}

long double roundedPart(const QString &field, long double factor)
{
    return static_cast<long double>(
        RoundToInt64(static_cast<long double>(leadingFixedPointNumber(field)) * factor));
}

} // namespace

int CompareVersion(const QString &a, const QString &b)
{
    const VersionParts left = readVersion(a);
    const VersionParts right = readVersion(b);
    if (const int major = CompareDecimals(left.major, right.major); major != 0)
        return major;
    return CompareDecimals(left.minor, right.minor);
}

std::int64_t VersionToNumber(const QString &version)
{
    const QString text = TrimBlanks(version);
    const QString point = QStringLiteral(".");
    const int fields = CountFields(text, point);
    if (fields <= 1)
        return RoundToInt64(static_cast<long double>(leadingFixedPointNumber(text)) * 1000000.0L);
    long double total =
        roundedPart(GetField(text, point, 1), 1000000.0L) + roundedPart(GetField(text, point, 2), 1000.0L);
    if (fields >= 3)
        total += static_cast<long double>(leadingFixedPointNumber(GetField(text, point, 3))) * 10.0L;
    return RoundToInt64(total);
}

} // namespace common
