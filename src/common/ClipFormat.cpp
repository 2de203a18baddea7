/*
 * Quotes the name inside a MIME parameter. Backslashes are doubled before quotes are escaped; the
 * other order would double the escapes too.
 */
#include "ClipFormat.h"

namespace common {

QString registerClipFormat(const QString &name)
{
    if (name.isEmpty())
        return QString();
    QString escaped = name;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("application/x-qt-windows-mime;value=\"") + escaped + QLatin1Char('"');
}

} // namespace common
