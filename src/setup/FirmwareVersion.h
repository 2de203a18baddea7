#pragma once

#include <QString>

namespace setup {

// A version text read as major.minor, both whole numbers: "6.5" is 6.5 and
// lies below "6.40". A text without a point is its whole number with minor
// 0; "N/A", an empty text or letters read as 0.0. Returns -1, 0 or 1.
int compareVersion(const QString &a, const QString &b);

// True when the text reads as a version: "N/A", or digits with an optional
// point and digits.
bool isVersionText(const QString &text);

// The leading whole number of the text before the first point (0 when none).
int versionMajor(const QString &text);

}  // namespace setup
