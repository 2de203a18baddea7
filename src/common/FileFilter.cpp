/*
 * Narrows a filter string to its first filter, then its pattern list, then the first pattern.
 */
#include "FileFilter.h"

#include <QRegularExpression>

namespace common {

QString firstFilterSuffix(const QString &filter)
{
    const QString first = filter.section(QStringLiteral(";;"), 0, 0);
    // The last parentheses count: "Data (old) (*.dat *.txt)" yields "*.dat *.txt" and in the end
    // "dat".
    const qsizetype open = first.lastIndexOf(QLatin1Char('('));
    const qsizetype close = first.lastIndexOf(QLatin1Char(')'));
    // Without a parenthesis the whole filter is the pattern list.
    const QString patterns = open >= 0 && close > open ? first.mid(open + 1, close - open - 1) : first;
    const QString pattern = patterns.simplified().section(QLatin1Char(' '), 0, 0);
    // Endings of several parts pass whole: "*.tar.gz" gives "tar.gz".
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)*)$"));
    const QRegularExpressionMatch match = plain.match(pattern);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace common
