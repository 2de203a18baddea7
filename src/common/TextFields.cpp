/*
 * Cuts, counts and trims text by searching from a moving start position. Each routine works on its
 * arguments alone and returns a new text or a count. The routines differ in what a missing
 * delimiter gives, so they can't be exchanged freely.
 */
#include "TextFields.h"

namespace common {

QString replace(const QString &text, const QString &search, const QString &replacement)
{
    // An empty search text would be found at every position without moving the start on, and the
    // loop would never end.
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
        // The search goes on in the source text, not in the result: replacing "aa" by "b" in "aaa"
        // gives "ba".
        from = at + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString leftOf(const QString &text, const QString &delimiter)
{
    // For "a.b.c" and "." this gives "a" and rightOf gives "b.c", while leftOfLast gives "a.b" and
    // rightOfLast "c".
    if (delimiter.isEmpty())
        return QString();
    const qsizetype at = text.indexOf(delimiter);
    return at < 0 ? QString() : text.left(at);
}

QString rightOf(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QString();
    const qsizetype at = text.indexOf(delimiter);
    return at < 0 ? QString() : text.mid(at + delimiter.size());
}

QString leftOfLast(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return text;
    const qsizetype at = text.lastIndexOf(delimiter);
    return at < 0 ? text : text.left(at);
}

QString rightOfLast(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return text;
    const qsizetype at = text.lastIndexOf(delimiter);
    return at < 0 ? text : text.mid(at + delimiter.size());
}

int countFields(const QString &text, const QString &delimiter)
{
    if (trimBlanks(delimiter).isEmpty())
        return 0;
    // Neighbouring delimiters enclose an empty field that counts: "a;;b" has 3 fields.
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

QString getField(const QString &text, const QString &delimiter, int fieldNumber)
{
    if (delimiter.isEmpty() || fieldNumber < 1)
        return QString();
    qsizetype from = 0;
    // Skips one delimiter for each field before the wanted one: field 2 of "a;b;c" starts at index
    // 2 and ends before index 3. An empty result can mean an empty field as well as a missing one,
    // so callers that care need countFields.
    for (int skipped = 1; skipped < fieldNumber; ++skipped) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0)
            return QString();
        from = at + delimiter.size();
    }
    const qsizetype end = text.indexOf(delimiter, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

QString trimRightBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == u' ')
        ++begin;
    return trimRightBlanks(text.mid(begin));
}

QString stripAtNul(const QString &text, bool rightTrimOnly)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul < 0)
        return text;
    // What follows the NUL is dropped before trimming, so blanks just before the NUL are at the
    // end and go too.
    const QString head = text.left(nul);
    return rightTrimOnly ? trimRightBlanks(head) : trimBlanks(head);
}

} // namespace common
