#pragma once

// How a page header or footer is set in its margin: its left, centre and
// right part broken into lines, in the font given or, where that does not
// fit the margin, a smaller one; a text too long even for the smallest
// size is cut after the last line that fits, ending in "…". A name of
// thousands of characters thus costs no more than the lines it shows.

#include "ReportDocument.h"
#include "TextLines.h"

#include <QList>
#include <QStringList>

namespace report {

struct FrameLayout {
    ReportFont font;
    int lineHeight = 0;
    QList<QList<TextLine>> lines; // one list per part
    QStringList shown;            // each part as printed: cut ones end in "…"
    QList<int> widths;            // the room of each part's lines
};

// The smallest size a header or footer shrinks to so that it fits its margin.
inline constexpr double kSmallestFrameFont = 4;

// Lays out the parts (left, centre, right; the left part breaks before the
// right one) in a frame width twips wide and room twips tall.
FrameLayout layoutFrameText(const QStringList &parts, const ReportFont &font, int width, int room,
                            const TextMetrics &metrics);

} // namespace report
