#include "StartupOptions.h"

#include "common/CommandLine.h"

namespace mainwindow {

StartupOptions StartupOptions::fromCommandLine(const QString &commandLine)
{
    using common::commandHasKeyword;
    using common::commandValue;

    StartupOptions options;
    if (commandLine.isEmpty())
        return options;

    options.expert = commandHasKeyword(commandLine, QStringLiteral("-q"));
    // "-t" wins over "-p", and either one ends the program after its run,
    // so nothing else on the line is looked at.
    if (commandHasKeyword(commandLine, QStringLiteral("-t"))) {
        options.run = Run::Transmit;
        options.runFile = commandValue(commandLine, QStringLiteral("-t"));
        return options;
    }
    if (commandHasKeyword(commandLine, QStringLiteral("-p"))) {
        options.run = Run::Print;
        options.runFile = commandValue(commandLine, QStringLiteral("-p"));
        return options;
    }
    if (commandHasKeyword(commandLine, QStringLiteral("-f")))
        options.openFile = commandValue(commandLine, QStringLiteral("-f"));
    options.debugInfo = commandHasKeyword(commandLine, QStringLiteral("-debug"));
    options.debugComm = commandHasKeyword(commandLine, QStringLiteral("-debugcomm"));
    return options;
}

} // namespace mainwindow
