#pragma once

#include <QString>

namespace mainwindow {

// What the command line asks of a start. Options are case-sensitive and count
// where the command line begins with them or holds them after a blank; an
// option's value is the rest of the command line, later options included.
struct StartupOptions {
    enum class Run {
        Interactive, // show the main window
        Transmit,    // "-t file": load, transmit, end
        Print,       // "-p file": load, print without dialog, end
    };

    Run run = Run::Interactive;
    QString runFile;     // value of "-t" or "-p"
    QString openFile;    // value of "-f"; empty when not given
    bool expert = false; // "-q"
    bool debugInfo = false;
    bool debugComm = false;

    static StartupOptions fromCommandLine(const QString &commandLine);
};

} // namespace mainwindow
