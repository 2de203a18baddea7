#include "StartupOptions.h"

#include "common/CommandLine.h"

namespace mainwindow {

namespace {

const QString kExpert = QStringLiteral("-q");
const QString kTransmit = QStringLiteral("-t");
const QString kPrint = QStringLiteral("-p");
const QString kOpen = QStringLiteral("-f");
const QString kDebug = QStringLiteral("-debug");
const QString kDebugComm = QStringLiteral("-debugcomm");
const QString kHelp = QStringLiteral("--help");
const QString kHelpShort = QStringLiteral("-h");

const QStringList &knownOptions()
{
    static const QStringList options{kExpert, kTransmit,  kPrint, kOpen,
                                     kDebug,  kDebugComm, kHelp,  kHelpShort};
    return options;
}

// Words after "-f", "-p" or "-t" belong to its file name up to the next
// option, so "-f Setup -pump.pwf3" names a file and holds no option.
QString firstUnknownOption(const QStringList &arguments)
{
    bool inFileName = false;
    for (const QString &argument : arguments) {
        if (knownOptions().contains(argument)) {
            inFileName = argument == kOpen || argument == kPrint || argument == kTransmit;
            continue;
        }
        if (!inFileName && argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return QString();
}

} // namespace

StartupOptions StartupOptions::fromArguments(const QStringList &arguments)
{
    using common::hasOption;
    const auto value = [&](const QString &option) {
        return common::optionValue(arguments, option, knownOptions());
    };

    StartupOptions result;
    // Asking for help or mistyping an option runs nothing: a wrong line that
    // printed or transmitted anyway would surprise whoever wrote it.
    if (hasOption(arguments, kHelp) || hasOption(arguments, kHelpShort)) {
        result.run = Run::Help;
        return result;
    }
    result.unknownOption = firstUnknownOption(arguments);
    if (!result.unknownOption.isEmpty())
        return result;
    result.expert = hasOption(arguments, kExpert);
    // "-t" wins over "-p", and either one ends the program after its run,
    // so nothing else on the line is looked at.
    if (hasOption(arguments, kTransmit)) {
        result.run = Run::Transmit;
        result.runFile = value(kTransmit);
        return result;
    }
    if (hasOption(arguments, kPrint)) {
        result.run = Run::Print;
        result.runFile = value(kPrint);
        return result;
    }
    if (hasOption(arguments, kOpen))
        result.openFile = value(kOpen);
    result.debugComm = hasOption(arguments, kDebugComm);
    // Communication debugging includes the ordinary debug mode.
    result.debugInfo = result.debugComm || hasOption(arguments, kDebug);
    return result;
}

QString StartupOptions::usage()
{
    return QStringLiteral("Usage: ParvelR3 [options]\n"
                          "\n"
                          "Without options the program opens with a new setup.\n"
                          "\n"
                          "Options:\n"
                          "  -f FILE     open the project FILE\n"
                          "  -p FILE     print the project FILE on the default printer without the\n"
                          "              print dialog, then end; the exit code is 1 when nothing\n"
                          "              was printed\n"
                          "  -t FILE     transmit the project FILE to the Control Unit, then end;\n"
                          "              the exit code is 1 when nothing was transmitted\n"
                          "  -q          expert mode: skip the confirmation questions\n"
                          "  -debug      debug mode (the status bar shows \"Debug\")\n"
                          "  -debugcomm  debug mode with communication debugging\n"
                          "  -h, --help  print this text and end\n"
                          "\n"
                          "A FILE name ends at the next option, so it may hold blanks. With -t\n"
                          "or -p the options -f, -debug and -debugcomm are not looked at; -t\n"
                          "wins over -p. An unknown option prints this text and ends with exit\n"
                          "code 2.\n");
}

} // namespace mainwindow
