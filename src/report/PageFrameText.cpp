#include "PageFrameText.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

int widestLine(const QList<TextLine> &lines, const TextMetrics &metrics, const ReportFont &font)
{
    int widest = 0;
    for (const TextLine &line : lines)
        widest = std::max(widest, metrics.width(line.text, font));
    return widest;
}

// The lines that fit the room at a size, at least one.
int linesInRoom(int room, int lineHeight)
{
    return std::max(1, room / std::max(1, lineHeight));
}

// The lines of each part at one size, broken only as far as shows whether
// they fit the room.
FrameLayout breakParts(const QStringList &parts, const ReportFont &font, int width, int room,
                       const TextMetrics &metrics)
{
    FrameLayout layout;
    layout.font = font;
    layout.lineHeight = metrics.lineHeight(font);
    layout.shown = parts.mid(0, 3);
    const int maxLines = linesInRoom(room, layout.lineHeight);
    const int rightWidth =
        widestLine(breakLines(parts.value(2), 0, width, metrics, font, maxLines), metrics, font);
    for (qsizetype p = 0; p < layout.shown.size(); ++p) {
        const int partWidth =
            p == 0 && rightWidth > 0 ? width - rightWidth - metrics.width(QStringLiteral("  "), font) : width;
        layout.widths.append(partWidth);
        layout.lines.append(breakLines(parts.at(p), 0, partWidth, metrics, font, maxLines));
    }
    return layout;
}

int tallestPart(const FrameLayout &layout)
{
    int tallest = 0;
    for (qsizetype p = 0; p < layout.lines.size(); ++p)
        if (!layout.shown.at(p).isEmpty())
            tallest = std::max(tallest, int(layout.lines.at(p).size()));
    return tallest;
}

// Keeps the first maxLines lines of a part; the last one is shortened
// until "…" fits after it.
void cutPart(FrameLayout &layout, qsizetype part, int maxLines, const TextMetrics &metrics)
{
    const int width = layout.widths.at(part);
    QList<TextLine> &lines = layout.lines[part];
    if (lines.size() <= maxLines)
        return;
    lines.resize(std::max(maxLines, 1));
    TextLine &last = lines.last();
    int keep = int(last.text.size());
    while (keep > 0 && metrics.width(last.text.left(keep) + kEllipsis, layout.font) > width)
        keep = keep > 64 ? keep - keep / 8 : keep - 1;
    // No line ends in a blank before the mark.
    while (keep > 0 && last.text.at(keep - 1) == QLatin1Char(' '))
        --keep;
    last.text = last.text.left(keep) + kEllipsis;
    last.end = last.start + keep;
    const QString &source = layout.shown.at(part);
    layout.shown[part] = source.left(last.start) + last.text;
}

} // namespace

FrameLayout layoutFrameText(const QStringList &parts, const ReportFont &font, int width, int room,
                            const TextMetrics &metrics)
{
    // The largest of the sizes from the given one down to the smallest, in
    // half points, that fits, found by halving; each size is broken only
    // as far as the room goes, so that a name of thousands of characters
    // costs what the lines it shows cost.
    const auto fits = [room](const FrameLayout &layout) {
        return tallestPart(layout) * layout.lineHeight <= room;
    };
    const auto atStep = [&](int step) {
        ReportFont smaller = font;
        smaller.size = std::max(kSmallestFrameFont, font.size - 0.5 * step);
        return breakParts(parts, smaller, width, room, metrics);
    };
    FrameLayout layout = atStep(0);
    if (fits(layout) || font.size <= kSmallestFrameFont)
        return layout;
    int tooLarge = 0;
    int smallestStep = int(std::ceil((font.size - kSmallestFrameFont) / 0.5));
    FrameLayout smallest = atStep(smallestStep);
    if (!fits(smallest)) {
        const int lines = linesInRoom(room, smallest.lineHeight);
        for (qsizetype p = 0; p < smallest.lines.size(); ++p)
            cutPart(smallest, p, lines, metrics);
        return smallest;
    }
    while (smallestStep - tooLarge > 1) {
        const int middle = tooLarge + (smallestStep - tooLarge) / 2;
        FrameLayout tried = atStep(middle);
        if (fits(tried)) {
            smallestStep = middle;
            smallest = std::move(tried);
        } else {
            tooLarge = middle;
        }
    }
    return smallest;
}

} // namespace report
