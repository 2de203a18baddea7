#include "FileVersionRules.h"

#include <QStringList>

namespace filerules {

namespace {

// Orders two version texts by major, then minor number, the minor being a
// whole number of its own ("6.5" lies below "6.40"). Kept here until the
// shared version helpers are available.
int CompareVersionTexts(const QString &a, const QString &b)
{
    auto parts = [](const QString &text) {
        const QString t = text.trimmed();
        const qsizetype dot = t.indexOf('.');
        if (dot < 0)
            return std::pair<double, double>(LeadingNumber(t), 0.0);
        return std::pair<double, double>(LeadingNumber(t.left(dot)), LeadingNumber(t.mid(dot + 1)));
    };
    const auto [aMajor, aMinor] = parts(a);
    const auto [bMajor, bMinor] = parts(b);
    if (bMajor > aMajor)
        return -1;
    if (bMajor < aMajor)
        return 1;
    if (bMinor > aMinor)
        return -1;
    if (bMinor < aMinor)
        return 1;
    return 0;
}

} // namespace

double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    QString number = text.mid(start, i - start);
    if (number.endsWith('.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString TextBeforeFirstDot(const QString &text)
{
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? QString() : text.left(dot);
}

QString TextAfterFirstDot(const QString &text)
{
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? QString() : text.mid(dot + 1);
}

QString LibraryFileVersion(const QString &libraryVersion)
{
    const qsizetype dot = libraryVersion.lastIndexOf('.');
    return dot < 0 ? libraryVersion : libraryVersion.left(dot);
}

bool IsNewerFile(const QString &savedByVersion, const QString &libraryVersion)
{
    // Compared as version texts, never as packed numbers, so a huge major
    // number in a damaged file cannot overflow.
    return CompareVersionTexts(savedByVersion, libraryVersion) > 0;
}

bool IsOlderFile(const QString &savedByVersion, const QString &libraryVersion)
{
    return CompareVersionTexts(savedByVersion, LibraryFileVersion(libraryVersion)) < 0 &&
           LeadingNumber(TextBeforeFirstDot(savedByVersion)) != 0.0;
}

bool NeedsFormatQuestion(const QString &savedByVersion)
{
    return LeadingNumber(TextBeforeFirstDot(savedByVersion)) < 2.0;
}

bool PredatesClassifiable(const QString &savedByVersion)
{
    return CompareVersionTexts(savedByVersion, QStringLiteral("2.9")) < 0;
}

int OpenedStatusId(const QString &savedByVersion, const QString &libraryVersion)
{
    const double fileValue = LeadingNumber(TextBeforeFirstDot(savedByVersion)) +
                             LeadingNumber(TextAfterFirstDot(savedByVersion)) / 10.0;
    const QStringList fields = libraryVersion.split('.');
    const double libraryValue =
        LeadingNumber(fields.value(0)) + (fields.size() > 1 ? LeadingNumber(fields.at(1)) / 10.0 : 0.0);
    return libraryValue > fileValue ? 231 : 232;
}

} // namespace filerules
