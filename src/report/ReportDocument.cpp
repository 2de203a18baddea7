#include "ReportDocument.h"

#include <QtMath>

#include <algorithm>

namespace report {

namespace {

// A header or footer line's distance from the rule at the margin.
constexpr int kFrameGap = 60;

int pointsToTwips(double points)
{
    return qRound(points * kTwipsPerPoint);
}

QStringList cellLines(const QString &cell)
{
    QString text = cell;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

QString escaped(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text;
}

} // namespace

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
}

void ReportDocument::openPage()
{
    m_pages.append(ReportPage{});
    m_y = m_marginTop;
    m_pageStartY = m_y;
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

void ReportDocument::setHeaderText(const QString &text)
{
    m_header = text;
    m_headerFont = m_font;
}

void ReportDocument::setFooterText(const QString &text)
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
    const int lineHeight = m_metrics->lineHeight(m_font);
    const QStringList lines = cellLines(text);
    if (m_y + lineHeight * int(lines.size()) > contentBottom() && !page().rows.isEmpty())
        newPage();
    page().rows.append(escaped(text));
    for (const QString &line : lines) {
        PageItem item;
        item.x = m_marginLeft;
        item.y = m_y;
        item.w = m_pageWidth - m_marginLeft - m_marginRight;
        item.h = lineHeight;
        item.text = line;
        item.font = m_font;
        if (!line.isEmpty())
            page().items.append(item);
        m_y += lineHeight;
    }
}

void ReportDocument::addTable(const QString &format, const QString &header, const QString &body,
                              int headerShade, int bodyShade, bool final)
{
    if (!m_open)
        return;
    QList<Column> columns;
    for (const QString &spec : format.split(QLatin1Char('|'))) {
        Column column;
        QString width = spec.trimmed();
        if (width.startsWith(QLatin1Char('>')) || width.startsWith(QLatin1Char('<'))) {
            column.alignRight = width.startsWith(QLatin1Char('>'));
            width.remove(0, 1);
        }
        column.width = std::max(0, width.toInt());
        columns.append(column);
    }
    int tableWidth = 0;
    for (const Column &column : columns)
        tableWidth += column.width;

    QList<QPair<QString, int>> rows;
    if (!final && !header.isEmpty())
        rows.append({header, headerShade});
    if (!body.isEmpty())
        rows.append({body, bodyShade});

    // The frame's part on the page being written starts at frameTop.
    int frameTop = -1;
    for (const auto &row : rows) {
        const int pagesBefore = pageCount();
        const int yBefore = m_y;
        const int top = addRow(columns, row.first, row.second);
        if (pageCount() != pagesBefore) {
            if (m_border == TableBorder::Box && frameTop >= 0)
                placeFrame(m_pages[pagesBefore - 1], frameTop, yBefore, tableWidth);
            frameTop = top;
        } else if (frameTop < 0) {
            frameTop = top;
        }
    }
    if (m_border == TableBorder::Box && frameTop >= 0)
        placeFrame(page(), frameTop, m_y, tableWidth);
}

int ReportDocument::addRow(const QList<Column> &columns, const QString &cells, int shade)
{
    const int lineHeight = m_metrics->lineHeight(m_font);
    const QStringList texts = cells.split(QLatin1Char('|'));

    // Lines of every cell; a cell beyond the format keeps its own lines.
    QList<QList<Line>> cellLinesOf;
    int tableWidth = 0;
    for (const Column &column : columns)
        tableWidth += column.width;
    int rowLines = 1;
    for (int i = 0; i < texts.size(); ++i) {
        QString text = texts.at(i);
        int indent = 0;
        if (i == 0 && text.startsWith(QLatin1Char('\t'))) {
            text.remove(0, 1);
            indent = kIndent;
        }
        QList<Line> lines;
        for (const QString &line : cellLines(text)) {
            if (i < columns.size()) {
                const int room = columns.at(i).width - 2 * kCellPadX - indent;
                for (const QString &part : wrap(line, room, m_font))
                    lines.append({part, indent});
            } else {
                lines.append({line, 0});
            }
        }
        rowLines = std::max(rowLines, int(lines.size()));
        cellLinesOf.append(lines);
    }
    const int height = rowLines * lineHeight + 2 * kCellPadY;

    if (m_y + height > contentBottom() && m_y > m_pageStartY)
        newPage();
    const int top = m_y;
    ReportPage &target = page();
    target.rows.append(escaped(cells));
    if (shade != 0) {
        PageItem fill;
        fill.kind = PageItem::Kind::Fill;
        fill.x = m_marginLeft;
        fill.y = top;
        fill.w = tableWidth;
        fill.h = height;
        fill.shade = shade;
        target.items.append(fill);
    }
    // A cell beyond the format follows the text before it, a blank apart,
    // so that it stays on the paper however wide the last column is.
    const int blank = m_metrics->width(QStringLiteral(" "), m_font);
    int x = m_marginLeft;
    int textEnd = x;
    for (int i = 0; i < cellLinesOf.size(); ++i) {
        const bool inFormat = i < columns.size();
        const Column column = inFormat ? columns.at(i) : Column{};
        const int cellX = inFormat ? x + kCellPadX : textEnd + blank;
        int y = top + kCellPadY;
        int widest = 0;
        for (const Line &line : cellLinesOf.at(i)) {
            const int width = m_metrics->width(line.text, m_font);
            widest = std::max(widest, line.indent + width);
            if (!line.text.isEmpty()) {
                PageItem item;
                item.x = cellX + line.indent;
                item.y = y;
                item.w = inFormat ? column.width - 2 * kCellPadX - line.indent : width;
                item.h = lineHeight;
                item.text = line.text;
                item.font = m_font;
                item.alignRight = column.alignRight;
                target.items.append(item);
            }
            y += lineHeight;
        }
        if (inFormat) {
            textEnd = column.alignRight ? x + column.width - kCellPadX : cellX + widest;
            x += column.width;
        } else if (widest > 0) {
            textEnd = cellX + widest;
        }
    }
    m_y = top + height;
    return top;
}

QStringList ReportDocument::wrap(const QString &text, int width, const ReportFont &font) const
{
    if (text.isEmpty() || width <= 0 || m_metrics->width(text, font) <= width)
        return {text};
    QStringList lines;
    QString current;
    const auto flush = [&] {
        lines.append(current);
        current.clear();
    };
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (m_metrics->width(candidate, font) <= width) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            flush();
        // A word wider than the cell is broken where it reaches the edge.
        QString rest = word;
        while (m_metrics->width(rest, font) > width && rest.size() > 1) {
            int fit = 1;
            while (fit < rest.size() && m_metrics->width(rest.left(fit + 1), font) <= width)
                ++fit;
            lines.append(rest.left(fit));
            rest.remove(0, fit);
        }
        current = rest;
    }
    if (!current.isEmpty() || lines.isEmpty())
        flush();
    return lines;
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
    const QString pageNumber = QString::number(number);
    target.header = QString(m_header).replace(QStringLiteral("%d"), pageNumber);
    target.footer = QString(m_footer).replace(QStringLiteral("%d"), pageNumber);
    const int width = m_pageWidth - m_marginLeft - m_marginRight;

    // Left, centre and right part; the header's last line sits just above
    // the top margin, the footer's first just below the bottom margin.
    const auto place = [&](const QString &text, const ReportFont &font, bool above) {
        const QStringList parts = text.split(QLatin1Char('|'));
        const int lineHeight = m_metrics->lineHeight(font);
        for (int p = 0; p < parts.size() && p < 3; ++p) {
            const QStringList lines = cellLines(parts.at(p));
            int y = above ? m_marginTop - kFrameGap - lineHeight * int(lines.size())
                          : contentBottom() + kFrameGap;
            for (const QString &line : lines) {
                if (!line.isEmpty()) {
                    PageItem item;
                    item.font = font;
                    item.text = line;
                    item.h = lineHeight;
                    item.y = y;
                    const int lineWidth = m_metrics->width(line, font);
                    item.w = p == 0 ? width : lineWidth;
                    item.x = p == 0 ? m_marginLeft
                                    : (p == 1 ? m_marginLeft + (width - lineWidth) / 2
                                              : m_pageWidth - m_marginRight - lineWidth);
                    item.alignRight = p == 2;
                    target.items.append(item);
                }
                y += lineHeight;
            }
        }
    };
    place(target.header, m_headerFont, true);
    place(target.footer, m_footerFont, false);
}

QString ReportDocument::textDump() const
{
    QString dump;
    for (int i = 0; i < m_pages.size(); ++i) {
        const ReportPage &p = m_pages.at(i);
        const QString number = QString::number(i + 1);
        dump += number + QStringLiteral(" header: ") + escaped(p.header) + QLatin1Char('\n');
        dump += number + QStringLiteral(" footer: ") + escaped(p.footer) + QLatin1Char('\n');
        for (const QString &row : p.rows)
            dump += number + QStringLiteral(": ") + row + QLatin1Char('\n');
    }
    return dump;
}

} // namespace report
