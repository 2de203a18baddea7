#pragma once

// The forms every report section writes in: the section heading, a row of
// a section's table, and the shades.

#include "ReportDocument.h"

#include <QString>

namespace report {

// Grey levels of the fills.
inline constexpr int kHeadingShade = 220; // section headings and most rows
inline constexpr int kGroupShade = 235;   // group headings and their rows

// Bold, 2 points larger, framed: the heading text as the header of a new
// table in the format "<7900|<1800" filled with kHeadingShade. Leaves the
// font and the border (none) as they were before.
void printHeading(ReportDocument &doc, const QString &heading);

// A framed heading of a new table in a given format, font size + sizeStep
// and bold as given; the border is none afterwards.
void printFramedHeader(ReportDocument &doc, const QString &format, const QString &header, int shade,
                       double sizeStep, bool bold);

// One row of the running table: "label|value[|more]".
void printRow(ReportDocument &doc, const QString &format, const QString &row, int shade = kHeadingShade);

// "Yes" or "No".
QString yesNo(bool value);

// A single-precision value in the general form: up to seven significant
// digits, no trailing zeros, no separator for a whole value (24 gives "24",
// 0.1 gives "0.1"), with the user's decimal separator.
QString singleText(float value);

// A value with a fixed number of decimals in the user's number format
// (decimal separator, digit grouping, leading zero).
QString fixedText(double value, int decimals);

} // namespace report
