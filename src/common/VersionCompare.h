#pragma once

// Ordering of version texts "major.minor" (firmware of the unit, the
// catalogue's supported firmware, setup-library versions). The minor number
// is a whole number of its own: "6.5" is minor 5 and lies below "6.40";
// "6.05" equals "6.5". A text without a point is that major with minor 0,
// and a text that is not a number ("N/A", empty) orders as 0.0, below every
// real version. Numbers of any size compare exactly.

#include <QString>

#include <cstdint>

namespace common {

// -1 when a is lower than b, 0 when equal, 1 when a is higher. Everything
// after the first point reads as the minor number as far as it is a number,
// so "6.40.1" lies above "6.40".
int compareVersion(const QString &a, const QString &b);

// major * 1,000,000 + minor * 1,000 + 10 * a third point-separated number
// where there is one; each part is the number at the start of its field.
// 0 for "N/A" and for an empty text. Held to the 64-bit range.
std::int64_t versionToNumber(const QString &version);

} // namespace common
