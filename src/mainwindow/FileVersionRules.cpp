/*
 * Sorts a project file by the version text it was saved with, against the library's version. The
 * newer and older tests compare version texts; the format question and the status choice work on
 * numbers taken from around the first dot.
 */
#include "FileVersionRules.h"

#include "common/LeadingNumber.h"
#include "common/VersionCompare.h"

#include <QStringList>

namespace mainwindow::filerules {

using common::leadingFixedPointNumber;

QString textBeforeFirstDot(const QString &text)
{
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? QString() : text.left(dot);
}

QString textAfterFirstDot(const QString &text)
{
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? QString() : text.mid(dot + 1);
}

QString libraryFileVersion(const QString &libraryVersion)
{
    // Cuts at the last dot: 3.1.4 gives 3.1, but 3.1 gives 3.
    const qsizetype dot = libraryVersion.lastIndexOf('.');
    return dot < 0 ? libraryVersion : libraryVersion.left(dot);
}

bool isNewerFile(const QString &savedByVersion, const QString &libraryVersion)
{
    // Compared as version texts, never as packed numbers, so a huge major
    // number in a damaged file cannot overflow.
    return common::compareVersion(savedByVersion, libraryVersion) > 0;
}

bool isOlderFile(const QString &savedByVersion, const QString &libraryVersion)
{
    // The library's third number is dropped first, so a 3.1 file is not older than library 3.1.4.
    // A major number of 0 rules the file out.
    return common::compareVersion(savedByVersion, libraryFileVersion(libraryVersion)) < 0 &&
           leadingFixedPointNumber(textBeforeFirstDot(savedByVersion)) != 0.0;
}

bool needsFormatQuestion(const QString &savedByVersion)
{
    return leadingFixedPointNumber(textBeforeFirstDot(savedByVersion)) < 2.0;
}

bool predatesClassifiable(const QString &savedByVersion)
{
    return common::compareVersion(savedByVersion, QStringLiteral("2.9")) < 0;
}

int openedStatusId(const QString &savedByVersion, const QString &libraryVersion)
{
    // File 2.10 counts as 2 + 10 / 10 = 3.0, so library 3.0.1, counted as 3.0, is not greater and
    // the result is 232.
    const double fileValue = leadingFixedPointNumber(textBeforeFirstDot(savedByVersion)) +
                             leadingFixedPointNumber(textAfterFirstDot(savedByVersion)) / 10.0;
    const QStringList fields = libraryVersion.split('.');
    const double libraryValue = leadingFixedPointNumber(fields.value(0)) +
                                (fields.size() > 1 ? leadingFixedPointNumber(fields.at(1)) / 10.0 : 0.0);
    return libraryValue > fileValue ? 231 : 232;
}

} // namespace mainwindow::filerules
