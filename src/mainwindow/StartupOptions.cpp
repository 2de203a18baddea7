#include "StartupOptions.h"

#include "common/CommandLine.h"

StartupOptions StartupOptions::FromCommandLine(const QString &commandLine)
{
    using common::CommandHasKeyword;
    using common::CommandValue;

    StartupOptions options;
    if (commandLine.isEmpty())
        return options;

    options.expert = CommandHasKeyword(commandLine, QStringLiteral("-q"));
    // "-t" wins over "-p", and either one ends the program after its run,
    // so nothing else on the line is looked at.
    if (CommandHasKeyword(commandLine, QStringLiteral("-t"))) {
        options.run = Run::Transmit;
        options.runFile = CommandValue(commandLine, QStringLiteral("-t"));
        return options;
    }
    if (CommandHasKeyword(commandLine, QStringLiteral("-p"))) {
        options.run = Run::Print;
        options.runFile = CommandValue(commandLine, QStringLiteral("-p"));
        return options;
    }
    if (CommandHasKeyword(commandLine, QStringLiteral("-f")))
        options.openFile = CommandValue(commandLine, QStringLiteral("-f"));
    options.debugInfo = CommandHasKeyword(commandLine, QStringLiteral("-debug"));
    options.debugComm = CommandHasKeyword(commandLine, QStringLiteral("-debugcomm"));
    return options;
}
