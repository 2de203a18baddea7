#include "CommandLine.h"

#include "TextFields.h"

#include <QCoreApplication>

namespace common {

namespace {

// Index just behind the keyword where it counts, or -1.
qsizetype valueStart(const QString &commandLine, const QString &keyword)
{
    if (keyword.isEmpty())
        return -1;
    if (commandLine.startsWith(keyword))
        return keyword.size();
    const QString blankKeyword = QLatin1Char(' ') + keyword;
    const qsizetype at = commandLine.indexOf(blankKeyword, 1);
    return at < 0 ? -1 : at + blankKeyword.size();
}

} // namespace

QString commandLineFromArguments(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString programCommandLine()
{
    return commandLineFromArguments(QCoreApplication::arguments().mid(1));
}

bool commandHasKeyword(const QString &commandLine, const QString &keyword)
{
    return valueStart(commandLine, keyword) >= 0;
}

QString commandValue(const QString &commandLine, const QString &keyword)
{
    const qsizetype start = valueStart(commandLine, keyword);
    return start < 0 ? QString() : trimBlanks(commandLine.mid(start));
}

} // namespace common
