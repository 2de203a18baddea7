/*
 * Turns table, text and line calls into pages of drawing items plus a text copy of each row. A
 * table call has its format parsed into columns and its cells broken into lines; placeRow then
 * puts the laid-out row on the last page, moves the current position down and breaks the page
 * where needed. startDoc() must succeed first, because the drawing calls return silently while no
 * page is open. A page gets its header and footer only when it closes, so endDoc() is needed to
 * complete the last one.
 */
#include "ReportDocument.h"

#include "PageFrameText.h"
#include "ReportRowLayout.h"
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

} // namespace

int EstimatedTextMetrics::width(const QString &text, const ReportFont &font) const
{
    // At 8.25 points a regular character counts 8.25 * 20 * 0.5 = 82.5 twips, so ten of them take
    // 825. Rounding only the total keeps the error from growing with the length of the text.
    const double perChar = font.size * kTwipsPerPoint * (font.bold ? 0.55 : 0.5);
    return qRound(text.size() * perChar);
}

int EstimatedTextMetrics::lineHeight(const ReportFont &font) const
{
    // 8.25 points give 189.75, so a line is 190 twips high.
    return qRound(font.size * kTwipsPerPoint * 1.15);
}

// Only the address of m_estimated is taken here, which is allowed although that member is
// constructed after m_metrics.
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
    // Twice the font size, asked of both the width and the height between the margins: 8.25 points
    // are 165 twips, so each must be at least 330.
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
    // Called directly rather than through newPage(), so the new-page handler does not run for the
    // first page; the caller draws there what the handler draws on later pages.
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
    // The kept rows are indexes into the page just left. breakPage() copies them before it calls
    // newPage(), since they are gone after this.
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
    // A handler that itself causes a page break gets its new page, but is not called again for it;
    // without the flag it could recurse without end.
    if (m_onNewPage && !m_inNewPage) {
        m_inNewPage = true;
        m_onNewPage();
        m_inNewPage = false;
    }
    // The handler may have moved the position down, so the rows begin where it stopped. placeRow
    // measures a full page from m_pageStartY, and compares with m_freshY to see whether another
    // page would offer more room than this one.
    m_pageStartY = m_y;
    m_freshY = m_y;
}

void ReportDocument::pageTest(int threshold)
{
    // With a page height of 16838 and a threshold of 3000, a position of 13838 still stays on the
    // page and 13839 starts a new one.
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
    // The font is copied, so later font changes by the sections do not reach the header, although
    // it is laid out only when a page closes.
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
    // Width and height are signed differences: a line drawn leftwards or upwards has negative
    // ones.
    line.w = x2 - x1;
    line.h = y2 - y1;
    page().items.append(line);
}

void ReportDocument::textAt(const QString &text)
{
    if (!m_open)
        return;
    const Column whole{m_pageWidth - m_marginLeft - m_marginRight, false};
    // Laid out as a one-column row without padding or fill, so a long text wraps at the right
    // margin, continues over pages and appears in textDump() like a table row.
    placeRow(layoutRow({whole}, {text}, m_font, 0, 0), 0, false);
}

void ReportDocument::setContinuedTitle(const QString &format, const QStringList &cells, int shade,
                                       int gapAfter)
{
    // The columns are fitted to the page size and margins in force now, and the font is copied, so
    // later font changes leave the title alone.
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
        // The emptied column stays in the list so that later cells keep their index, and the total
        // width is unchanged: 1800 and 7866 become 9666 and 0.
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
        // A width that is not a number counts as 0, and so does a negative one.
        column.width = std::max(0, width.toInt());
        total += column.width;
        columns.append(column);
    }
    // Several formats are wider than the room between the margins of an
    // A4 page; their last columns give up the overflow, so that nothing is
    // drawn into the margin or off a narrower paper.
    int overflow = total - (m_pageWidth - m_marginLeft - m_marginRight);
    // For "<1800|<7900" on a page 11906 wide with margins of 1440 and 800 the room is 9666, so the
    // last column gives up 34 and becomes 7866. A column already at or below kNarrowestColumn
    // gives nothing, so with many columns some overflow can remain.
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
    // Sums all columns, even those without a cell, so that the fill spans the full table when the
    // row has fewer cells than the format.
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
        // Only the first cell's tab means an indent. The text to break starts after it, while
        // cell.source keeps it, so the dump still shows "\t".
        if (i == 0 && cell.source.startsWith(QLatin1Char('\t'))) {
            begin = 1;
            indent = kIndent;
        }
        const bool inFormat = i < columns.size();
        if (inFormat) {
            const Column &column = columns.at(i);
            // A first column of 1800 at a left margin of 1440 with padding 60 puts its text at
            // 1500, 1680 wide; with a tab it is at 1740, 1440 wide.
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
            // Right-aligned text ends at the cell's inner right edge whatever its length;
            // left-aligned text ends after its widest line.
            textEnd = cell.alignRight ? cell.x + cell.width : cell.x + widest;
            x += columns.at(i).width;
        } else if (widest > 0) {
            textEnd = cell.x + widest;
        }
        // Breaking needed all the room up to the margin; the cell then shrinks to the text it
        // holds.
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
    // The label goes in as a body row marked as kept, so placePiece() records it and a page break
    // before the next row carries it along.
    addRows(format, {}, cells, shade, 0, true, true);
}

void ReportDocument::addRows(const QString &format, const QStringList &header, const QStringList &body,
                             int headerShade, int bodyShade, bool final, bool bodyKept)
{
    if (!m_open)
        return;
    const QList<Column> columns = columnsOf(format);
    // Each call frames its own rows: the run starts empty here, takes its width from this format
    // and is drawn by flushFrameRun() at the end, so rows of different widths never share a frame.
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

void ReportDocument::placeHeaderAndFooter(ReportPage &target, int number)
{
    const auto numbered = [number](const FrameText &text) {
        QStringList parts = text.parts;
        if (text.numberedPart >= 0) {
            // Missing parts are filled with empty ones, so a number meant for part 2 lands on the
            // right even when only the left part was given.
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
    // Header and footer are laid out in turn on every page; with one shared cache each would push
    // the other out.
    FrameCache &cache = above ? m_headerCache : m_footerCache;
    if (!cache.layout || cache.parts != parts || !(cache.font == font) || cache.width != width ||
        cache.room != room)
        cache = FrameCache{
            parts, font, width, room,
            std::make_shared<const FrameLayout>(layoutFrameText(parts, font, width, room, *m_metrics))};
    const FrameLayout &layout = *cache.layout;
    for (qsizetype p = 0; p < layout.lines.size(); ++p) {
        const QList<TextLine> &partLines = layout.lines.at(p);
        // Each part is stacked upwards from the gap by its own line count: two lines of 190 under
        // a top margin of 1100 start at 1100 - 60 - 380 = 660.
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
            // Blank lines draw nothing but still take their height.
            y += layout.lineHeight;
        }
    }
    return layout.shown;
}

QString ReportDocument::dumpText(const QString &cell)
{
    QString text = cell;
    // CR LF goes first; replacing the line feed alone would leave the carriage return behind in
    // the dump.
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
        // Header and footer are kept as separate parts and joined here, whereas the rows were
        // already stored as dump lines when placed. A page still open shows both without text.
        dump += number + QStringLiteral(" header: ") + dumpedRow(p.header) + QLatin1Char('\n');
        dump += number + QStringLiteral(" footer: ") + dumpedRow(p.footer) + QLatin1Char('\n');
        for (const QString &row : p.rows)
            dump += number + QStringLiteral(": ") + row + QLatin1Char('\n');
    }
    return dump;
}

} // namespace report
