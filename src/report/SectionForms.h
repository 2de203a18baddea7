#pragma once

// The forms every report section writes in: the section heading, a row of
// a section's table, the shades, and a member's number and unit as the
// pages show them (the member table's scale, decimals and unit word).

#include "ReportDocument.h"

#include "setup/MemberTable.h"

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

// A row that labels the rows after it ("Modbus Events|"): it goes to the
// next page with the first of them rather than stay alone at a page's foot.
void printGroupLabel(ReportDocument &doc, const QString &format, const QStringList &cells,
                     int shade = kHeadingShade);
void printGroupLabel(ReportDocument &doc, const QString &format, const char *fixedRow,
                     int shade = kHeadingShade);

// "Yes" or "No".
QString yesNo(bool value);

// A member's stored number as the pages show it: the member table's scale
// and decimal places, unless the section writes another form.
template <typename E>
QString memberText(E member, double stored, setup::NumberForm form = setup::NumberForm::Decimals)
{
    return setup::shownText(setup::describe(member), stored, form);
}

// The member's unit after a number, in the plural whatever the number
// ("1 Seconds"); empty for a member without a unit.
template <typename E> QString memberUnit(E member)
{
    return setup::unitWord(setup::describe(member), std::nullopt);
}

// A row of label, number and, for a member with a unit, the unit.
template <typename E>
QStringList memberCells(const QString &label, E member, double stored,
                        setup::NumberForm form = setup::NumberForm::Decimals)
{
    QStringList cells{label, memberText(member, stored, form)};
    if (const QString unit = memberUnit(member); !unit.isEmpty())
        cells << unit;
    return cells;
}

// The number and its unit in one cell: "2 Minutes".
template <typename E> QString memberTextWithUnit(E member, double stored)
{
    return memberText(member, stored) + QLatin1Char(' ') + memberUnit(member);
}

} // namespace report
