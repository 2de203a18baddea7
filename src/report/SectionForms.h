#pragma once

// The forms every report section writes in: the section heading, a row of
// a section's table, and the shades.

#include "ReportDocument.h"

#include <QString>
#include <QStringList>

namespace report {

// Grey levels of the fills.
inline constexpr int kHeadingShade = 220; // section headings and most rows
inline constexpr int kGroupShade = 235;   // group headings and their rows

// The cells of a row that the program writes itself, "|" between cells:
// "Main||" is three cells. Only for the program's own texts: a text from
// the setup, the catalogue or the user goes into a cell of its own and is
// printed as it stands, "|" and all.
QStringList fixedCells(const char *row);

// Bold, 2 points larger, framed: the heading text as the header of a new
// table in the format "<7900|<1800" filled with kHeadingShade. Leaves the
// font and the border (none) as they were before.
void printHeading(ReportDocument &doc, const char *heading);

// A framed heading of a new table in a given format, font size + sizeStep
// and bold as given; the border is none afterwards.
void printFramedHeader(ReportDocument &doc, const QString &format, const QStringList &header, int shade,
                       double sizeStep, bool bold);

// One row of the running table: label, value and further cells.
void printRow(ReportDocument &doc, const QString &format, const QStringList &cells,
              int shade = kHeadingShade);
void printRow(ReportDocument &doc, const QString &format, const char *fixedRow, int shade = kHeadingShade);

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
