#pragma once

// The number at the start of a text, as settings values and version texts
// are read: leading blanks and tabs skipped, an optional sign, decimal
// digits and an optional point with further digits, always with "." as the
// decimal mark. A text that does not begin with a number reads as 0.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace common {

// A leading number kept as its digits, so that numbers of any size compare
// exactly.
struct LeadingDecimal {
    bool negative = false;
    QString whole;    // without leading zeros; empty for 0
    QString fraction; // without trailing zeros; empty for none

    bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }
    double toDouble() const;
};

LeadingDecimal readLeadingDecimal(QStringView text);

// -1, 0 or 1 as a is below, equal to or above b.
int compareDecimals(const LeadingDecimal &a, const LeadingDecimal &b);

// The leading number as a double (0 when there is none).
double leadingFixedPointNumber(QStringView text);

// The leading number taken to the nearest whole number (ties to the even
// one); empty when it lies outside minimum..maximum.
std::optional<std::int64_t> leadingWholeNumber(QStringView text, std::int64_t minimum, std::int64_t maximum);

// A double taken to the nearest whole number (ties to the even one) and
// held to the 64-bit range; 0 for a value that is not a number.
std::int64_t roundToInt64(long double value);

} // namespace common
