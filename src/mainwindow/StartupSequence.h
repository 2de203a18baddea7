#pragma once

#include "StartupOptions.h"
#include "common/Result.h"

#include <QString>

#include <optional>

namespace mainwindow {

// The steps the main window takes when the program starts and ends, in the
// order they must run. The window implements them; the order, the handling
// of failures and the command line live here, so they can be checked without
// a window.

// The numbered steps of a start, reported by the error report.
enum StartupStep : int {
    StepBuildWindow = 0,
    StepLanguageComponent = 2,
    StepStateIcons = 3,
    StepDragFormat = 4,
    StepWindowSettings = 6,
    StepCatalogue = 7,
    StepJ1939Lists = 8,
    StepNewSetup = 10,
    StepCommandLine = 11,
    StepEnd = 20,
};

class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    virtual common::Status buildWindow() = 0;
    // Loads the message texts library and fills the display-language list
    // (also when it failed: the list then stays empty). False = library
    // missing; the user has been told.
    virtual bool loadLanguageComponent() = 0;
    virtual common::Status buildStateIcons() = 0;
    virtual common::Status registerDragFormat() = 0;
    virtual common::Status restoreWindowSettings() = 0;
    // False = no catalogue; message 97 has been shown.
    virtual bool loadCatalogue() = 0;
    virtual common::Status createJ1939Lists() = 0;
    virtual void initApplication() = 0; // reports its own failures

    // Command line.
    virtual void setExpertMode(bool on) = 0;
    virtual bool expertMode() const = 0;
    virtual int programModeSetting() = 0;
    virtual void setDebug(bool debugInfo, bool debugComm) = 0;
    // Whether "-t" / "-p" can run in this build; when not, the user is told.
    virtual bool isRunAvailable(StartupOptions::Run run) = 0;
    virtual bool loadFileForRun(const QString &path) = 0;
    virtual void showLoadFailed(const QString &path) = 0; // message 104
    // True when the setup went to the unit / the report to the printer.
    virtual bool transmitLoadedFile() = 0;
    virtual bool printLoadedFile() = 0;
    virtual void openProjectFile(const QString &path) = 0;
    virtual void showMainPage() = 0;

    // The shut-down; false when the user cancelled it.
    virtual bool unload() = 0;
    virtual void reportError(const QString &procedure, int step, const QString &reason) = 0;
};

struct StartupOutcome {
    bool showWindow = false; // false = the program ends now
    int exitCode = 0;
};

// "--help" and a wrong line (an unknown option, "-t" or "-p" without a file)
// end the program before any step runs, with kExitDone and kExitWrongUsage;
// "-t" and "-p" end after their run and the shut-down, whatever the
// shut-down's save question was answered, never showing the window, with
// kExitNotDone when nothing was transmitted or printed.
StartupOutcome runStartup(StartupSteps &steps, const QStringList &arguments);

// What the program prints and returns for a command line that it answers
// without a window ("--help", a wrong line); nullopt for any other.
struct CommandLineAnswer {
    int exitCode = kExitDone;
    QString standardOutput;
    QString standardError;
};
std::optional<CommandLineAnswer> answerWithoutWindow(const QStringList &arguments);
// The answer when no window system can be reached: a wrong line ends with
// kExitWrongUsage as always (the window system's own options are not counted
// as wrong); any other line, "--help" aside, with one line saying that a
// display is needed and kExitNotDone. The arguments are the whole line, the
// window system's options included.
CommandLineAnswer answerWithoutDisplay(const QStringList &arguments);

// The numbered steps of the shut-down.
class ShutdownSteps {
public:
    virtual ~ShutdownSteps() = default;
    virtual void processPendingEvents() = 0;
    virtual bool shiftHeld() = 0;
    // The save question for a changed project. Sets cancel when the user
    // chose Cancel.
    virtual void querySaveOnUnload(bool &cancel) = 0;
    virtual common::Status releaseCatalogue() = 0;
    // The subsystems release the windows they keep (relay picker, log window).
    virtual common::Status unloadSubsystemWindows() = 0;
    virtual common::Status saveWindowPosition() = 0;
    virtual common::Status freeMessageLibrary() = 0;
    virtual void reportError(const QString &procedure, int step, const QString &reason) = 0;
};

// True when the program may end; false when the save question was cancelled
// and everything stays as it was.
bool runShutdown(ShutdownSteps &steps);

} // namespace mainwindow
