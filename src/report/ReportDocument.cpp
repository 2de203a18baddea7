#include "ReportDocument.h"

#include "PageFrameText.h"
#include "TextLines.h"

#include <QtMath>

#include <algorithm>

namespace report {

namespace {

// A header or footer line's distance from the rule at the margin.
constexpr int kFrameGap = 60;
// The narrowest a column gets when a table is narrowed to the page: room
// for a character or two inside its padding.
constexpr int kNarrowestColumn = 2 * ReportDocument::kCellPadX + 200;

int pointsToTwips(double points)
{
    return qRound(points * kTwipsPerPoint);
}

QString joinedForDump(const QStringList &cells)
{
    QStringList shown;
    for (const QString &cell : cells)
        shown << ReportDocument::dumpText(cell);
    return shown.join(QLatin1Char('|'));
}

} // namespace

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

int EstimatedTextMetrics::width(const QString &text, const ReportFont &font) const
{
    const double perChar = font.size * kTwipsPerPoint * (font.bold ? 0.55 : 0.5);
    return qRound(text.size() * perChar);
}

int EstimatedTextMetrics::lineHeight(const ReportFont &font) const
{
    return qRound(font.size * kTwipsPerPoint * 1.15);
}

ReportDocument::ReportDocument(const TextMetrics *metrics) : m_metrics(metrics ? metrics : &m_estimated) {}

void ReportDocument::setPageSize(int width, int height)
{
    m_pageWidth = width;
    m_pageHeight = height;
}

void ReportDocument::setMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

common::Status ReportDocument::startDoc()
{
    if (m_open)
        return common::Status::fail(QStringLiteral("The report has already been started."));
    const int minimumLine = pointsToTwips(m_font.size) * 2;
    if (m_marginLeft < 0 || m_marginTop < 0 || m_marginRight < 0 || m_marginBottom < 0 ||
        m_pageWidth - m_marginLeft - m_marginRight < minimumLine ||
        m_pageHeight - m_marginTop - m_marginBottom < minimumLine)
        return common::Status::fail(
            QStringLiteral("The page (%1 x %2 twips) leaves no room inside its margins.")
                .arg(m_pageWidth)
                .arg(m_pageHeight));
    m_pages.clear();
    m_open = true;
    openPage();
    return common::Status::ok();
}

void ReportDocument::endDoc()
{
    if (!m_open)
        return;
    closePage();
    m_open = false;
    m_continued.reset();
}

void ReportDocument::openPage()
{
    m_pages.append(ReportPage{});
    m_y = m_marginTop;
    m_pageStartY = m_y;
    m_freshY = m_y;
    m_kept = KeptRows{};
}

void ReportDocument::closePage()
{
    placeHeaderAndFooter(page(), pageCount());
}

void ReportDocument::newPage()
{
    if (!m_open)
        return;
    closePage();
    openPage();
    if (m_onNewPage && !m_inNewPage) {
        m_inNewPage = true;
        m_onNewPage();
        m_inNewPage = false;
    }
    m_pageStartY = m_y;
    m_freshY = m_y;
}

void ReportDocument::pageTest(int threshold)
{
    if (m_y > m_pageHeight - threshold) {
        newPage();
        moveDown(100);
    } else {
        moveDown(500);
    }
}

void ReportDocument::setHeaderText(const FrameText &text)
{
    m_header = text;
    m_headerFont = m_font;
}

void ReportDocument::setFooterText(const FrameText &text)
{
    m_footer = text;
    m_footerFont = m_font;
}

void ReportDocument::drawLine(int x1, int y1, int x2, int y2)
{
    if (!m_open)
        return;
    PageItem line;
    line.kind = PageItem::Kind::Line;
    line.x = x1;
    line.y = y1;
    line.w = x2 - x1;
    line.h = y2 - y1;
    page().items.append(line);
}

void ReportDocument::textAt(const QString &text)
{
    if (!m_open)
        return;
    const Column whole{m_pageWidth - m_marginLeft - m_marginRight, false};
    placeRow(layoutRow({whole}, {text}, m_font, 0, 0), 0, false);
}

void ReportDocument::setContinuedTitle(const QString &format, const QStringList &cells, int shade,
                                       int gapAfter)
{
    m_continued = ContinuedTitle{columnsOf(format), cells, shade, m_font, gapAfter};
    QList<Column> &columns = m_continued->columns;
    QStringList &titleCells = m_continued->cells;
    if (titleCells.isEmpty())
        return;
    titleCells.first() += QStringLiteral(" (continued)");
    // The longer title takes the room of the empty cells after it rather
    // than break into a second line.
    for (qsizetype i = 1; i < columns.size() && i < titleCells.size() && titleCells.at(i).isEmpty(); ++i) {
        columns[0].width += columns.at(i).width;
        columns[i].width = 0;
    }
}

QList<ReportDocument::Column> ReportDocument::columnsOf(const QString &format) const
{
    QList<Column> columns;
    int total = 0;
    for (const QString &spec : format.split(QLatin1Char('|'))) {
        Column column;
        QString width = spec.trimmed();
        if (width.startsWith(QLatin1Char('>')) || width.startsWith(QLatin1Char('<'))) {
            column.alignRight = width.startsWith(QLatin1Char('>'));
            width.remove(0, 1);
        }
        column.width = std::max(0, width.toInt());
        total += column.width;
        columns.append(column);
    }
    // Several formats are wider than the room between the margins of an
    // A4 page; their last columns give up the overflow, so that nothing is
    // drawn into the margin or off a narrower paper.
    int overflow = total - (m_pageWidth - m_marginLeft - m_marginRight);
    for (qsizetype i = columns.size() - 1; i >= 0 && overflow > 0; --i) {
        Column &column = columns[i];
        const int giving = std::min(overflow, column.width - std::min(column.width, kNarrowestColumn));
        column.width -= giving;
        overflow -= giving;
    }
    return columns;
}

ReportDocument::RowLayout ReportDocument::layoutRow(const QList<Column> &columns, const QStringList &cells,
                                                    const ReportFont &font, int padX, int padY) const
{
    RowLayout row;
    row.sources = cells;
    row.font = font;
    row.lineHeight = m_metrics->lineHeight(font);
    row.padY = padY;
    for (const Column &column : columns)
        row.width += column.width;

    const int rightEdge = m_pageWidth - m_marginRight;
    const int blank = m_metrics->width(QStringLiteral(" "), font);
    int x = m_marginLeft;
    int textEnd = x;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        CellLayout cell;
        cell.source = cells.at(i);
        int begin = 0;
        int indent = 0;
        if (i == 0 && cell.source.startsWith(QLatin1Char('\t'))) {
            begin = 1;
            indent = kIndent;
        }
        const bool inFormat = i < columns.size();
        if (inFormat) {
            const Column &column = columns.at(i);
            cell.x = x + padX + indent;
            cell.width = column.width - 2 * padX - indent;
            cell.alignRight = column.alignRight;
        } else {
            // A cell beyond the format follows the text before it, a blank
            // apart, and breaks where it would pass the right margin.
            cell.x = std::min(textEnd + blank, rightEdge - kNarrowestColumn);
            cell.width = rightEdge - cell.x;
        }
        cell.lines = breakLines(cell.source, begin, cell.width, *m_metrics, font);
        int widest = 0;
        for (const TextLine &line : std::as_const(cell.lines))
            widest = std::max(widest, m_metrics->width(line.text, font));
        if (inFormat) {
            textEnd = cell.alignRight ? cell.x + cell.width : cell.x + widest;
            x += columns.at(i).width;
        } else if (widest > 0) {
            textEnd = cell.x + widest;
        }
        if (!inFormat)
            cell.width = widest;
        row.lineCount = std::max(row.lineCount, int(cell.lines.size()));
        row.cells.append(cell);
    }
    return row;
}

void ReportDocument::addTable(const QString &format, const QStringList &header, const QStringList &body,
                              int headerShade, int bodyShade, bool final)
{
    addRows(format, header, body, headerShade, bodyShade, final, false);
}

void ReportDocument::addGroupLabel(const QString &format, const QStringList &cells, int shade)
{
    addRows(format, {}, cells, shade, 0, true, true);
}

void ReportDocument::addRows(const QString &format, const QStringList &header, const QStringList &body,
                             int headerShade, int bodyShade, bool final, bool bodyKept)
{
    if (!m_open)
        return;
    const QList<Column> columns = columnsOf(format);
    m_run = FrameRun{};
    m_runWidth = 0;
    for (const Column &column : columns)
        m_runWidth += column.width;
    if (!final && !header.isEmpty())
        placeRow(layoutRow(columns, header, m_font, kCellPadX, kCellPadY), headerShade, true);
    if (!body.isEmpty())
        placeRow(layoutRow(columns, body, m_font, kCellPadX, kCellPadY), bodyShade, bodyKept);
    flushFrameRun();
}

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
    target.rows.append(joinedForDump(pieces));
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

void ReportDocument::placeHeaderAndFooter(ReportPage &target, int number)
{
    const auto numbered = [number](const FrameText &text) {
        QStringList parts = text.parts;
        if (text.numberedPart >= 0) {
            while (parts.size() <= text.numberedPart)
                parts << QString();
            parts[text.numberedPart] += QString::number(number);
        }
        return parts;
    };
    target.header = placeFrameText(target, numbered(m_header), m_headerFont, true);
    target.footer = placeFrameText(target, numbered(m_footer), m_footerFont, false);
}

QStringList ReportDocument::placeFrameText(ReportPage &target, const QStringList &parts,
                                           const ReportFont &font, bool above)
{
    // Left, centre and right part; the header's last line sits just above
    // the top margin, the footer's first just below the bottom margin. Every
    // page gives the same header again: it is laid out once.
    const int width = m_pageWidth - m_marginLeft - m_marginRight;
    const int room = (above ? m_marginTop : m_marginBottom) - kFrameGap;
    FrameCache &cache = above ? m_headerCache : m_footerCache;
    if (!cache.layout || cache.parts != parts || !(cache.font == font) || cache.width != width ||
        cache.room != room)
        cache = FrameCache{
            parts, font, width, room,
            std::make_shared<const FrameLayout>(layoutFrameText(parts, font, width, room, *m_metrics))};
    const FrameLayout &layout = *cache.layout;
    for (qsizetype p = 0; p < layout.lines.size(); ++p) {
        const QList<TextLine> &partLines = layout.lines.at(p);
        int y = above ? m_marginTop - kFrameGap - layout.lineHeight * int(partLines.size())
                      : contentBottom() + kFrameGap;
        for (const TextLine &line : partLines) {
            if (!line.text.isEmpty()) {
                PageItem item;
                item.font = layout.font;
                item.text = line.text;
                item.h = layout.lineHeight;
                item.y = y;
                const int lineWidth = m_metrics->width(line.text, layout.font);
                item.w = lineWidth;
                item.x = p == 0 ? m_marginLeft
                                : (p == 1 ? m_marginLeft + (width - lineWidth) / 2
                                          : m_pageWidth - m_marginRight - lineWidth);
                item.alignRight = p == 2;
                target.items.append(item);
            }
            y += layout.lineHeight;
        }
    }
    return layout.shown;
}

QString ReportDocument::dumpText(const QString &cell)
{
    QString text = cell;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return text;
}

QString ReportDocument::textDump() const
{
    QString dump;
    for (int i = 0; i < m_pages.size(); ++i) {
        const ReportPage &p = m_pages.at(i);
        const QString number = QString::number(i + 1);
        dump += number + QStringLiteral(" header: ") + joinedForDump(p.header) + QLatin1Char('\n');
        dump += number + QStringLiteral(" footer: ") + joinedForDump(p.footer) + QLatin1Char('\n');
        for (const QString &row : p.rows)
            dump += number + QStringLiteral(": ") + row + QLatin1Char('\n');
    }
    return dump;
}

} // namespace report
