#include "FileVersionRules.h"

#include "common/LeadingNumber.h"
#include "common/VersionCompare.h"

#include <QStringList>

namespace filerules {

using common::leadingFixedPointNumber;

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
    return common::CompareVersion(savedByVersion, libraryVersion) > 0;
}

bool IsOlderFile(const QString &savedByVersion, const QString &libraryVersion)
{
    return common::CompareVersion(savedByVersion, LibraryFileVersion(libraryVersion)) < 0 &&
           leadingFixedPointNumber(TextBeforeFirstDot(savedByVersion)) != 0.0;
}

bool NeedsFormatQuestion(const QString &savedByVersion)
{
    return leadingFixedPointNumber(TextBeforeFirstDot(savedByVersion)) < 2.0;
}

bool PredatesClassifiable(const QString &savedByVersion)
{
    return common::CompareVersion(savedByVersion, QStringLiteral("2.9")) < 0;
}

int OpenedStatusId(const QString &savedByVersion, const QString &libraryVersion)
{
    const double fileValue = leadingFixedPointNumber(TextBeforeFirstDot(savedByVersion)) +
                             leadingFixedPointNumber(TextAfterFirstDot(savedByVersion)) / 10.0;
    const QStringList fields = libraryVersion.split('.');
    const double libraryValue = leadingFixedPointNumber(fields.value(0)) +
                                (fields.size() > 1 ? leadingFixedPointNumber(fields.at(1)) / 10.0 : 0.0);
    return libraryValue > fileValue ? 231 : 232;
}

} // namespace filerules
