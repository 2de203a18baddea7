#include "TextFields.h"

namespace common {

QString Replace(const QString &text, const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, from);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString LeftOf(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QString();
    const qsizetype at = text.indexOf(delimiter);
    return at < 0 ? QString() : text.left(at);
}

QString RightOf(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QString();
    const qsizetype at = text.indexOf(delimiter);
    return at < 0 ? QString() : text.mid(at + delimiter.size());
}

QString LeftOfLast(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return text;
    const qsizetype at = text.lastIndexOf(delimiter);
    return at < 0 ? text : text.left(at);
}

QString RightOfLast(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return text;
    const qsizetype at = text.lastIndexOf(delimiter);
    return at < 0 ? text : text.mid(at + delimiter.size());
}

int CountFields(const QString &text, const QString &delimiter)
{
    if (TrimBlanks(delimiter).isEmpty())
        return 0;
    int count = 1;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0)
            return count;
        ++count;
        from = at + delimiter.size();
    }
}

QString GetField(const QString &text, const QString &delimiter, int fieldNumber)
{
    if (delimiter.isEmpty() || fieldNumber < 1)
        return QString();
    qsizetype from = 0;
    for (int skipped = 1; skipped < fieldNumber; ++skipped) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0)
            return QString();
        from = at + delimiter.size();
    }
    const qsizetype end = text.indexOf(delimiter, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

QString TrimRightBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == u' ')
        ++begin;
    return TrimRightBlanks(text.mid(begin));
}

QString StripAtNul(const QString &text, bool rightTrimOnly)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul < 0)
        return text;
    const QString head = text.left(nul);
    return rightTrimOnly ? TrimRightBlanks(head) : TrimBlanks(head);
}

} // namespace common
