#include "ReportDocument.h"

#include "ReportRowLayout.h"

#include <algorithm>

// The paging of the report: where a row goes, what moves along to the next
// page with it (kept header rows and group labels, a block's continued
// title), and the frames of the running table on each page.

namespace report {

int ReportDocument::movingTop() const
{
    return m_kept.page == pageCount() - 1 ? m_kept.top : m_y;
}

void ReportDocument::placeRow(const RowLayout &row, int shade, bool keptWithNext)
{
    int next = 0; // the first line not placed yet
    while (true) {
        const int room = contentBottom() - m_y;
        if (row.height(row.lineCount - next) <= room) {
            placePiece(row, next, row.lineCount, shade, keptWithNext);
            return;
        }
        // What a new page would take along (the kept header rows), and
        // whether it would start higher there than here.
        const int top = movingTop();
        const bool higherThere = top > m_freshY;
        // A row that fits on a page of its own, with the header rows kept
        // with it, is not split.
        if (next == 0 && higherThere &&
            m_y - top + row.height(row.lineCount) <= contentBottom() - m_pageStartY) {
            breakPage();
            continue;
        }
        int fit = (room - 2 * row.padY) / std::max(1, row.lineHeight);
        if (fit <= 0 && higherThere) {
            breakPage();
            continue;
        }
        // A page too small for one line still takes one, so that the
        // report comes to an end.
        fit = std::max(fit, 1);
        placePiece(row, next, next + fit, shade, keptWithNext);
        next += fit;
        if (next >= row.lineCount)
            return;
        // Part of the row stands on this page: nothing above it moves.
        m_kept = KeptRows{};
        breakPage();
    }
}

void ReportDocument::placePiece(const RowLayout &row, int from, int to, int shade, bool keptWithNext)
{
    ReportPage &target = page();
    const int pageIndex = pageCount() - 1;
    if (keptWithNext && m_kept.page != pageIndex)
        m_kept = KeptRows{pageIndex, int(target.items.size()), int(target.rows.size()), m_y,
                          m_continued.has_value()};
    else if (!keptWithNext)
        m_kept = KeptRows{};

    const int top = m_y;
    const int height = row.height(to - from);
    if (shade != 0) {
        PageItem fill;
        fill.kind = PageItem::Kind::Fill;
        fill.x = m_marginLeft;
        fill.y = top;
        fill.w = row.width;
        fill.h = height;
        fill.shade = shade;
        target.items.append(fill);
    }
    QStringList pieces;
    for (const CellLayout &cell : row.cells) {
        const int count = int(cell.lines.size());
        if (from >= count) {
            pieces << QString();
            continue;
        }
        const int last = std::min(to, count) - 1;
        const int start = from == 0 ? 0 : cell.lines.at(from).start;
        pieces << cell.source.mid(start, cell.lines.at(last).end - start);
        int y = top + row.padY;
        for (int i = from; i <= last; ++i, y += row.lineHeight) {
            const TextLine &line = cell.lines.at(i);
            if (line.text.isEmpty())
                continue;
            PageItem item;
            item.x = cell.x;
            item.y = y;
            item.w = cell.width;
            item.h = row.lineHeight;
            item.text = line.text;
            item.font = row.font;
            item.alignRight = cell.alignRight;
            target.items.append(item);
        }
    }
    target.rows.append(dumpedRow(pieces));
    m_y = top + height;

    if (m_border == TableBorder::Box) {
        if (m_run.page != pageIndex) {
            flushFrameRun();
            m_run = FrameRun{pageIndex, top, m_y};
        } else {
            m_run.bottom = m_y;
        }
    }
}

void ReportDocument::breakPage()
{
    const int from = pageCount() - 1;
    const KeptRows kept = m_kept.page == from ? m_kept : KeptRows{};
    QList<PageItem> keptItems;
    QStringList keptRows;
    const int keptHeight = kept.page >= 0 ? m_y - kept.top : 0;
    if (kept.page >= 0) {
        ReportPage &old = page();
        keptItems = old.items.mid(kept.firstItem);
        keptRows = old.rows.mid(kept.firstRow);
        old.items.resize(kept.firstItem);
        old.rows.resize(kept.firstRow);
        if (m_run.page == from && m_run.top >= kept.top)
            m_run.page = -2; // moves along below
        else
            flushFrameRun();
    } else {
        flushFrameRun();
    }

    newPage();

    // A block going on opens the page with its title, above a group label
    // that moves along; a block title that moves along is its own.
    if (m_continued && (kept.page < 0 || kept.underTitle))
        placeContinuedTitle();
    if (kept.page >= 0) {
        const int to = pageCount() - 1;
        ReportPage &fresh = page();
        const int shift = m_y - kept.top;
        for (PageItem item : std::as_const(keptItems)) {
            item.y += shift;
            fresh.items.append(item);
        }
        fresh.rows << keptRows;
        if (m_run.page == -2)
            m_run = FrameRun{to, m_run.top + shift, m_run.bottom + shift};
        m_y += keptHeight;
    }
    m_freshY = m_y;
    m_kept = KeptRows{};
}

void ReportDocument::placeContinuedTitle()
{
    const RowLayout title =
        layoutRow(m_continued->columns, m_continued->cells, m_continued->font, kCellPadX, kCellPadY);
    const TableBorder border = m_border;
    const FrameRun run = m_run;
    const KeptRows kept = m_kept;
    m_border = TableBorder::None;
    const int top = m_y;
    placePiece(title, 0, title.lineCount, m_continued->shade, false);
    placeFrame(page(), top, m_y, title.width);
    m_border = border;
    m_run = run;
    m_kept = kept;
    m_y += m_continued->gapAfter;
}

void ReportDocument::flushFrameRun()
{
    if (m_run.page >= 0 && m_run.page < pageCount())
        placeFrame(m_pages[m_run.page], m_run.top, m_run.bottom, m_runWidth);
    m_run = FrameRun{};
}

void ReportDocument::placeFrame(ReportPage &target, int top, int bottom, int width)
{
    if (bottom <= top || width <= 0)
        return;
    PageItem frame;
    frame.kind = PageItem::Kind::Frame;
    frame.x = m_marginLeft;
    frame.y = top;
    frame.w = width;
    frame.h = bottom - top;
    target.items.append(frame);
}

} // namespace report
