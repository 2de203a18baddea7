#pragma once

#include <QString>
#include <QStringList>

namespace mainwindow {

// What the command line asks of a start. Options are case-sensitive whole
// arguments; an option's value is the arguments after it up to the next
// option.
struct StartupOptions {
    enum class Run {
        Interactive, // show the main window
        Transmit,    // "-t file": load, transmit, end
        Print,       // "-p file": load, print without dialog, end
        Help,        // "--help" or "-h": print the usage, end
    };

    Run run = Run::Interactive;
    QString runFile;     // value of "-t" or "-p"
    QString openFile;    // value of "-f"; empty when not given
    bool expert = false; // "-q"
    bool debugInfo = false;
    bool debugComm = false;
    // The first argument that looks like an option ("-x") but is none and
    // is not part of a file name; the program then prints the usage and ends.
    QString unknownOption;
    // "-t" or "-p" given without a file name: the program says which and
    // ends, as for an unknown option.
    QString optionWithoutFile;

    // A command line the program refuses before it runs anything.
    bool isWrongUsage() const { return !unknownOption.isEmpty() || !optionWithoutFile.isEmpty(); }

    static StartupOptions fromArguments(const QStringList &arguments);
    // The arguments without the window system's own options ("-platform
    // offscreen", "-style fusion", "-reverse"), which the window system
    // takes off the line when it starts: for judging a line before that.
    static QStringList withoutWindowSystemOptions(const QStringList &arguments);
    // The options and what each does, for "--help" and a wrong command line.
    static QString usage();
};

// Exit codes of a start from the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNotDone = 1;    // "-p"/"-t": nothing printed or transmitted; no display
inline constexpr int kExitWrongUsage = 2; // an unknown option, "-p"/"-t" without a file

} // namespace mainwindow
