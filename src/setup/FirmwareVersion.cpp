/*
 * Decides whether a text reads as a version and takes out its leading number.
 */
#include "FirmwareVersion.h"

#include <QRegularExpression>

namespace setup {

bool isVersionText(const QString &text)
{
    // Anchored at both ends: "6.40" matches, "6." does not.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,5}(\\.\\d{1,5})*$"));
    const QString t = text.trimmed();
    return t == QLatin1String("N/A") || pattern.match(t).hasMatch();
}

int versionMajor(const QString &text)
{
    return int(common::versionToNumber(text) / 1000000);
}

} // namespace setup
