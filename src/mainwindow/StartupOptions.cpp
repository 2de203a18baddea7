/*
 * Turns the words of the command line into a StartupOptions value and carries out nothing itself.
 * The window system's options have to be taken out by withoutWindowSystemOptions before
 * fromArguments sees the line, since a word such as "-style" would count there as an unknown
 * option. fromArguments then tests in a fixed order: help, unknown options, expert mode, transmit,
 * print, and last the file to open and the debug modes. Each early return leaves the later fields
 * as they were constructed.
 */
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

// An option missing from this list is reported as unknown, even if fromArguments handles it. The
// words are compared exactly, with their dashes and letter case, so "-Q" is not "-q".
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
    // For "-f Setup -pump.pwf3 -q -x" the flag is set at "-f", so the next two words pass; "-q"
    // clears it, and "-x" is returned. A word without a dash is not reported anywhere on the line.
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

// The window system's options that take a value, and those that do not.
// Both spellings ("-style" and "--style") count, and "-style=fusion" too.
const QStringList &windowSystemOptionsWithValue()
{
    // Names stand here without dashes because the caller strips one or two of them before
    // comparing.
    static const QStringList options{QStringLiteral("platform"),
                                     QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),
                                     QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"),
                                     QStringLiteral("geometry"),
                                     QStringLiteral("qwindowtitle"),
                                     QStringLiteral("title"),
                                     QStringLiteral("qwindowicon"),
                                     QStringLiteral("icon"),
                                     QStringLiteral("session"),
                                     QStringLiteral("display"),
                                     QStringLiteral("name"),
                                     QStringLiteral("style"),
                                     QStringLiteral("stylesheet"),
                                     QStringLiteral("qmljsdebugger")};
    return options;
}

const QStringList &windowSystemFlags()
{
    // Kept apart from the options with a value, since those also remove the word behind them: with
    // "reverse" in that list, "-reverse -q" would lose the "-q".
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("testability")};
    return flags;
}

} // namespace

// Returns the remaining words in their old order. An option it does not recognise is kept, so that
// fromArguments can report it.
QStringList StartupOptions::withoutWindowSystemOptions(const QStringList &arguments)
{
    QStringList kept;
    // Counted by index because an option with a separate value moves the index past that value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString name = argument;
        if (name.startsWith(QStringLiteral("--")))
            name.remove(0, 2);
        else if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else {
            kept << argument;
            continue;
        }
        const QString withoutValue = name.section(QLatin1Char('='), 0, 0);
        // Here the value is part of the same word, so only this word goes: "-style=fusion" is
        // split to "style" and dropped, while "-foo=1" is kept.
        if (name.contains(QLatin1Char('=')) && windowSystemOptionsWithValue().contains(withoutValue))
            continue;
        if (windowSystemFlags().contains(name))
            continue;
        // Should a name ever stand in both lists, the program's own option wins and is kept.
        if (windowSystemOptionsWithValue().contains(name) && !knownOptions().contains(argument)) {
            // "-style fusion -q" leaves just "-q". When the option is the last word, the index
            // merely runs past the end and the loop stops.
            ++i; // its value
            continue;
        }
        kept << argument;
    }
    return kept;
}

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
        // Tested before the unknown options, so "-h -x" shows the help and does not complain about
        // "-x".
        result.run = Run::Help;
        return result;
    }
    result.unknownOption = firstUnknownOption(arguments);
    if (!result.unknownOption.isEmpty())
        return result;
    // Set ahead of the runs below, which return early, so "-q" takes effect together with "-t" or
    // "-p" too.
    result.expert = hasOption(arguments, kExpert);
    // "-t" wins over "-p", and either one ends the program after its run,
    // so nothing else on the line is looked at.
    const auto runWith = [&](Run run, const QString &option) {
        result.run = run;
        result.runFile = value(option);
        // Trimming serves the test alone; runFile keeps the text as given. The run stays set even
        // without a file, so a "-t" lacking its file does not fall back to a "-p" on the same
        // line.
        if (result.runFile.trimmed().isEmpty())
            result.optionWithoutFile = option;
        return result;
    };
    if (hasOption(arguments, kTransmit))
        return runWith(Run::Transmit, kTransmit);
    if (hasOption(arguments, kPrint))
        return runWith(Run::Print, kPrint);
    // Unlike the two runs above, "-f" with a blank file name is not recorded in optionWithoutFile.
    if (hasOption(arguments, kOpen))
        result.openFile = value(kOpen);
    result.debugComm = hasOption(arguments, kDebugComm);
    // Communication debugging includes the ordinary debug mode.
    result.debugInfo = result.debugComm || hasOption(arguments, kDebug);
    return result;
}

QString StartupOptions::usage()
{
    // This text is written by hand and not built from knownOptions, so a new or changed option has
    // to be entered in both places, and the rules at the end have to match the order of tests in
    // fromArguments.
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
                          "wins over -p. An unknown option, or -t or -p without a FILE, prints\n"
                          "this text and ends with exit code 2. Without a display the program\n"
                          "says so and ends with exit code 1.\n");
}

} // namespace mainwindow
