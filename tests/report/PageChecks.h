#pragma once

// Checks on a report's display list: where each page's drawing may go.

#include "report/ReportDocument.h"

#include <QStringList>

namespace report::testing {

// Every item of every page that lies where it must not: rows between the
// rules at the top and bottom margins, the header above the top rule, the
// footer below the bottom rule, and everything between the side margins
// and on the paper. One description per item found; empty when all is well.
inline QStringList misplacedItems(const ReportDocument &doc)
{
    QStringList found;
    const int left = doc.marginLeft();
    const int right = doc.pageWidth() - doc.marginRight();
    const int top = doc.marginTop();
    const int bottom = doc.pageHeight() - doc.marginBottom();
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage &page = doc.pages().at(p);
        const QString header = page.header.join(QLatin1Char('\n'));
        const QString footer = page.footer.join(QLatin1Char('\n'));
        for (const PageItem &item : page.items) {
            const bool text = item.kind == PageItem::Kind::Text;
            const int itemBottom = item.y + item.h;
            bool placed = item.x >= left && item.x + item.w <= right;
            if (text && itemBottom <= top && header.contains(item.text))
                placed = placed && item.y >= 0;
            else if (text && item.y >= bottom && footer.contains(item.text))
                placed = placed && itemBottom <= doc.pageHeight();
            else
                placed = placed && item.y >= top && itemBottom <= bottom;
            if (!placed)
                found << QStringLiteral("page %1: %2 at (%3, %4) size %5 x %6")
                             .arg(p + 1)
                             .arg(text ? QStringLiteral("\"") + item.text + QLatin1Char('"')
                                       : QStringLiteral("kind %1").arg(int(item.kind)))
                             .arg(item.x)
                             .arg(item.y)
                             .arg(item.w)
                             .arg(item.h);
        }
    }
    return found;
}

// The rows of the text dump without the page numbers, header and footer
// lines, page by page.
inline QList<QStringList> rowsByPage(const ReportDocument &doc)
{
    QList<QStringList> pages;
    for (const ReportPage &page : doc.pages())
        pages << page.rows;
    return pages;
}

} // namespace report::testing
