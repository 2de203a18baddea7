#pragma once

// How the text of one cell breaks into the lines it prints as. Every line
// knows which part of the cell's text it stands for, so that a row split
// across pages can say exactly which part each page holds.

#include "ReportDocument.h"

#include <QList>
#include <QString>

namespace report {

struct TextLine {
    QString text; // as drawn: without the line break or the blanks it was broken at
    // The part of the cell's text the line stands for, the break after it
    // included; the lines of a text cover it without gap or overlap.
    int start = 0;
    int end = 0;
};

// The lines of text[begin..], none wider than width: a line ends at CR LF
// (or a lone LF), else after the last whole word that fits, and a word
// wider than the width is cut where it reaches the edge. A width of 0 or
// less breaks at CR LF only. An empty text is one empty line. With
// maxLines >= 0 the breaking stops after maxLines + 1 lines: enough to know
// that the text takes more than maxLines, without breaking all of a long one.
QList<TextLine> breakLines(const QString &text, int begin, int width, const TextMetrics &metrics,
                           const ReportFont &font, int maxLines = -1);

} // namespace report
