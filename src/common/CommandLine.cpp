/*
 * Compares whole arguments by exact equality, so the functions that take a list work on any list,
 * not just that of programArguments.
 */
#include "CommandLine.h"

#include <QCoreApplication>

namespace common {

QStringList programArguments()
{
    return QCoreApplication::arguments().mid(1);
}

bool hasOption(const QStringList &arguments, const QString &option)
{
    return !option.isEmpty() && arguments.contains(option);
}

QString optionValue(const QStringList &arguments, const QString &option, const QStringList &options)
{
    // An empty option counts as absent, so an empty argument is not taken for its start.
    const qsizetype at = option.isEmpty() ? -1 : arguments.indexOf(option);
    if (at < 0)
        return QString();
    QStringList words;
    for (qsizetype i = at + 1; i < arguments.size() && !options.contains(arguments.at(i)); ++i)
        words << arguments.at(i);
    return words.join(QLatin1Char(' '));
}

} // namespace common
