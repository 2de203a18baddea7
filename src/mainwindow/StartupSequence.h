#pragma once

#include "StartupOptions.h"
#include "common/Result.h"

#include <QString>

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

    virtual Status BuildWindow() = 0;
    // Loads the message texts library and fills the display-language list
    // (also when it failed: the list then stays empty). False = library
    // missing; the user has been told.
    virtual bool LoadLanguageComponent() = 0;
    virtual Status BuildStateIcons() = 0;
    virtual Status RegisterDragFormat() = 0;
    virtual Status RestoreWindowSettings() = 0;
    // False = no catalogue; message 97 has been shown.
    virtual bool LoadDataDefinitions() = 0;
    virtual Status CreateJ1939Lists() = 0;
    virtual void InitApplication() = 0; // reports its own failures

    // Command line.
    virtual void SetExpertMode(bool on) = 0;
    virtual bool ExpertMode() const = 0;
    virtual int ProgramModeSetting() = 0;
    virtual void SetDebug(bool debugInfo, bool debugComm) = 0;
    // Whether "-t" / "-p" can run in this build; when not, the user is told.
    virtual bool RunAvailable(StartupOptions::Run run) = 0;
    virtual bool LoadFileForRun(const QString &path) = 0;
    virtual void ShowLoadFailed(const QString &path) = 0; // message 104
    virtual void TransmitLoadedFile() = 0;
    virtual void PrintLoadedFile() = 0;
    virtual void OpenProjectFile(const QString &path) = 0;
    virtual void ShowMainPage() = 0;

    // The shut-down; false when the user cancelled it.
    virtual bool Unload() = 0;
    virtual void ReportError(const QString &procedure, int step, const QString &reason) = 0;
};

struct StartupOutcome {
    bool showWindow = false; // false = the program ends now
    int exitCode = 0;
};

StartupOutcome RunStartup(StartupSteps &steps, const QStringList &arguments);

// The numbered steps of the shut-down.
class ShutdownSteps {
public:
    virtual ~ShutdownSteps() = default;
    virtual void ProcessPendingEvents() = 0;
    virtual bool ShiftHeld() = 0;
    // The save question for a changed project. Sets cancel when the user
    // chose Cancel.
    virtual void QuerySaveOnUnload(bool &cancel) = 0;
    virtual Status ReleaseDataDefinitions() = 0;
    virtual Status UnloadRelayPicker() = 0;
    virtual Status UnloadLogWindow() = 0;
    virtual Status SaveWindowPosition() = 0;
    virtual Status FreeMessageLibrary() = 0;
    virtual void ReportError(const QString &procedure, int step, const QString &reason) = 0;
};

// True when the program may end; false when the save question was cancelled
// and everything stays as it was.
bool RunShutdown(ShutdownSteps &steps);
