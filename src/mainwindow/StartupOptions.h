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
    };

    Run run = Run::Interactive;
    QString runFile;     // value of "-t" or "-p"
    QString openFile;    // value of "-f"; empty when not given
    bool expert = false; // "-q"
    bool debugInfo = false;
    bool debugComm = false;

    static StartupOptions fromArguments(const QStringList &arguments);
};

} // namespace mainwindow
