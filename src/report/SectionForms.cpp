/*
 * Turns the sections' texts and cell lists into tables, rows and group labels of the document. The
 * overloads that take a "|" text split it with fixedCells() and pass on to those that take cells.
 */
#include "SectionForms.h"

namespace report {

QStringList fixedCells(const char *row)
{
    // Splitting an empty text would give one empty cell, so it is answered with no cells instead.
    const QString text = QString::fromUtf8(row);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
}

void printFramedHeader(ReportDocument &doc, const QString &format, const QStringList &header, int shade,
                       double sizeStep, bool bold)
{
    // Read before the change so that it can be put back: with a step of 2, size 10 prints at 12
    // and returns to 10.
    const double size = doc.font().size;
    doc.setFontBold(bold);
    doc.setFontSize(size + sizeStep);
    doc.setTableBorder(TableBorder::None);
    doc.setTableBorder(TableBorder::Box);
    doc.addTable(format, header, {}, shade, 0);
    doc.setFontSize(size);
    doc.setFontBold(false);
    doc.setTableBorder(TableBorder::None);
}

void printHeading(ReportDocument &doc, const char *heading)
{
    printFramedHeader(doc, QStringLiteral("<7900|<1800"), fixedCells(heading), kHeadingShade, 2, true);
}

void printRow(ReportDocument &doc, const QString &format, const QStringList &cells, int shade)
{
    doc.addTable(format, {}, cells, shade, 0, true);
}

void printRow(ReportDocument &doc, const QString &format, const char *fixedRow, int shade)
{
    printRow(doc, format, fixedCells(fixedRow), shade);
}

void printGroupLabel(ReportDocument &doc, const QString &format, const QStringList &cells, int shade)
{
    doc.addGroupLabel(format, cells, shade);
}

void printGroupLabel(ReportDocument &doc, const QString &format, const char *fixedRow, int shade)
{
    printGroupLabel(doc, format, fixedCells(fixedRow), shade);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace report
