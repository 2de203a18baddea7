#pragma once

// Small text routines shared by every subsystem: cutting at a delimiter,
// counting and picking delimited fields, replacing placeholders and cutting
// fixed-size buffers at their first NUL. Searches are exact and
// case-sensitive; no routine keeps state.

#include <QString>

namespace common {

// Every occurrence of `search` replaced by `replacement`, scanning left to
// right without overlap; an inserted replacement is never searched again.
// An empty search text leaves the text unchanged.
QString replace(const QString &text, const QString &search, const QString &replacement);

// The text before the first occurrence of the delimiter; empty when the
// delimiter does not occur or the text begins with it.
QString leftOf(const QString &text, const QString &delimiter);

// The text after the first occurrence of the delimiter; empty when the
// delimiter does not occur or the text ends with that occurrence.
QString rightOf(const QString &text, const QString &delimiter);

// The text before the last occurrence of the delimiter; the whole text when
// it does not occur.
QString leftOfLast(const QString &text, const QString &delimiter);

// The text after the last occurrence of the delimiter; the whole text when
// it does not occur.
QString rightOfLast(const QString &text, const QString &delimiter);

// Occurrences of the delimiter (left to right, no overlap) plus one; 1 for
// an empty text. 0 when the delimiter is empty or only blanks.
int countFields(const QString &text, const QString &delimiter);

// The 1-based field between the (n-1)-th and the n-th delimiter; the last
// field runs to the end. Empty for an empty delimiter, a field number below
// 1, or too few delimiters. A single blank is a valid delimiter here.
QString getField(const QString &text, const QString &delimiter, int fieldNumber);

// When the text holds a NUL: the part before the first NUL, trimmed of
// blanks on both ends (or on the right only with rightTrimOnly). A text
// without NUL comes back unchanged, blanks included.
QString stripAtNul(const QString &text, bool rightTrimOnly);

// Blanks (spaces only, not tabs) removed from one or both ends.
QString trimBlanks(const QString &text);
QString trimRightBlanks(const QString &text);

} // namespace common
