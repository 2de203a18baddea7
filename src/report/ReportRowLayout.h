#pragma once

// How a row of the report lies out before it is placed on the pages: its
// cells' lines and sizes. Shared by the document and its paging.

#include "ReportDocument.h"
#include "TextLines.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace report {

struct ReportDocument::CellLayout {
    QString source; // the cell as given
    int x = 0;      // where its lines start
    int width = 0;  // the box its lines are drawn in
    bool alignRight = false;
    QList<TextLine> lines;
};

struct ReportDocument::RowLayout {
    QList<CellLayout> cells;
    QStringList sources;
    ReportFont font;
    int lineCount = 1;
    int lineHeight = 0;
    int padY = 0;
    int width = 0; // of the fill

    int height(int lines) const { return lines * lineHeight + 2 * padY; }
};

// Cells joined as textDump() shows a row.
inline QString dumpedRow(const QStringList &cells)
{
    QStringList shown;
    for (const QString &cell : cells)
        shown << ReportDocument::dumpText(cell);
    return shown.join(QLatin1Char('|'));
}

} // namespace report
