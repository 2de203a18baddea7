#include "TextLines.h"

namespace report {

namespace {

class LineBreaker {
public:
    LineBreaker(const QString &text, int width, const TextMetrics &metrics, const ReportFont &font,
                int maxLines)
        : m_text(text), m_width(width), m_metrics(metrics), m_font(font), m_maxLines(maxLines)
    {
    }

    bool full() const { return m_maxLines >= 0 && m_lines.size() > m_maxLines; }

    // One paragraph: text[from, to), followed by its line break up to next.
    void paragraph(int from, int to, int next)
    {
        if (m_width <= 0 || fits(from, to)) {
            m_lines.append({m_text.mid(from, to - from), from, next});
            return;
        }
        // Where the word at each position ends, found once: scanning a
        // word of thousands of characters anew for every line would cost
        // more than breaking it.
        QList<int> wordEnds(to - from);
        for (int i = to - 1, end = to; i >= from; --i) {
            if (m_text.at(i) == QLatin1Char(' '))
                end = i;
            wordEnds[i - from] = end;
        }
        int pos = from;
        while (pos < to && !full()) {
            int lineEnd = lastFittingWordEnd(pos, from, to, wordEnds);
            if (lineEnd == pos)
                lineEnd = pos + longestFit(pos, to);
            int after = lineEnd;
            while (after < to && m_text.at(after) == QLatin1Char(' '))
                ++after;
            m_lines.append({m_text.mid(pos, lineEnd - pos), pos, after});
            pos = after;
        }
        if (pos >= to)
            m_lines.last().end = next;
    }

    QList<TextLine> take() { return std::move(m_lines); }

private:
    // Where the line from pos ends: after the last whole word that fits,
    // pos when not even the first one does. The words' ends are tried in
    // growing steps and then halved, so that a line of many words is
    // measured a few times rather than once per word.
    int lastFittingWordEnd(int pos, int from, int to, const QList<int> &wordEnds) const
    {
        QList<int> ends; // the word ends after pos, found as far as needed
        const auto endAt = [&](qsizetype i) {
            while (ends.size() <= i) {
                int wordEnd = ends.isEmpty() ? pos : ends.last();
                if (wordEnd >= to)
                    return -1;
                while (wordEnd < to && m_text.at(wordEnd) == QLatin1Char(' '))
                    ++wordEnd;
                if (wordEnd < to)
                    wordEnd = wordEnds.at(wordEnd - from);
                ends.append(wordEnd);
            }
            return ends.at(i);
        };
        qsizetype good = -1; // the last end known to fit
        qsizetype bad = 0;   // the first end known not to, or past the last
        for (qsizetype i = 0;; i = 2 * i + 1) {
            const int end = endAt(i);
            if (end < 0) {
                bad = ends.size();
                break;
            }
            if (!fits(pos, end)) {
                bad = i;
                break;
            }
            good = i;
        }
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            if (fits(pos, ends.at(middle)))
                good = middle;
            else
                bad = middle;
        }
        return good >= 0 ? ends.at(good) : pos;
    }

    bool measuredFits(int from, int to) const
    {
        return m_metrics.width(m_text.mid(from, to - from), m_font) <= m_width;
    }

    // Whether text[from, to) fits. A long run is first tried in prefixes
    // of doubling length, so that a word of thousands of characters is
    // never measured whole: a prefix too wide already decides.
    bool fits(int from, int to) const
    {
        for (int probe = 64; probe < to - from; probe *= 2)
            if (!measuredFits(from, from + probe))
                return false;
        return measuredFits(from, to);
    }

    // How many characters of text[from, to) fit, at least one.
    int longestFit(int from, int to) const
    {
        const int size = to - from;
        int good = 1;
        int bad = size + 1;
        for (int probe = 16; probe < size; probe *= 2) {
            if (!measuredFits(from, from + probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
        while (bad - good > 1) {
            const int middle = good + (bad - good) / 2;
            if (middle < bad && measuredFits(from, from + middle))
                good = middle;
            else
                bad = middle;
        }
        return std::min(good, size);
    }

    const QString &m_text;
    int m_width;
    const TextMetrics &m_metrics;
    const ReportFont &m_font;
    int m_maxLines;
    QList<TextLine> m_lines;
};

} // namespace

QList<TextLine> breakLines(const QString &text, int begin, int width, const TextMetrics &metrics,
                           const ReportFont &font, int maxLines)
{
    LineBreaker breaker(text, width, metrics, font, maxLines);
    int from = begin;
    while (!breaker.full()) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), from);
        if (feed < 0) {
            breaker.paragraph(from, int(text.size()), int(text.size()));
            break;
        }
        const int to = feed > from && text.at(feed - 1) == QLatin1Char('\r') ? int(feed) - 1 : int(feed);
        breaker.paragraph(from, to, int(feed) + 1);
        from = int(feed) + 1;
    }
    return breaker.take();
}

} // namespace report
