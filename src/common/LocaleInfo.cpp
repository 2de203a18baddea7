#include "LocaleInfo.h"

#include <QLocale>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace common {

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

QString userName()
{
    QString name;
#ifdef Q_OS_UNIX
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
#endif
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name.left(254);
}

QString timeText(const QTime &time)
{
    // The long format may end in a time-zone name ("t", "tttt"); a
    // wall-clock time on a report or a status line carries none.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    format.remove(zone);
    return QLocale().toString(time, format.trimmed());
}

QString shortDateTimeText(const QDateTime &when)
{
    return QLocale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + timeText(when.time());
}

QString generalDateText(const QDateTime &when)
{
    if (when.time() == QTime(0, 0))
        return QLocale().toString(when.date(), QLocale::ShortFormat);
    return shortDateTimeText(when);
}

} // namespace common
