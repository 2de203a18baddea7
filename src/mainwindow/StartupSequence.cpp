#include "StartupSequence.h"

namespace {

const QString kLoad = QStringLiteral("Form_Load");
const QString kUnload = QStringLiteral("Form_Unload");

// Ends the program after "-t" or "-p". The shut-down asks to save a changed
// project; when the user cancels that question the program stays open with
// its window, so the changes are not lost.
StartupOutcome EndAfterRun(StartupSteps &steps)
{
    if (!steps.Unload())
        return {true, 0};
    return {false, 0};
}

StartupOutcome RunFromCommandLine(StartupSteps &steps, const StartupOptions &options)
{
    if (!steps.RunAvailable(options.run))
        return EndAfterRun(steps);
    if (!steps.LoadFileForRun(options.runFile)) {
        steps.ShowLoadFailed(options.runFile);
        return EndAfterRun(steps);
    }
    if (options.run == StartupOptions::Run::Transmit)
        steps.TransmitLoadedFile();
    else
        steps.PrintLoadedFile();
    return EndAfterRun(steps);
}

} // namespace

StartupOutcome RunStartup(StartupSteps &steps, const QStringList &arguments)
{
    const StartupOutcome shown{true, 0};
    const auto failed = [&](int step, const Status &status) {
        if (status)
            return false;
        steps.ReportError(kLoad, step, status.error());
        return true;
    };

    if (failed(StepBuildWindow, steps.BuildWindow()))
        return shown;
    if (!steps.LoadLanguageComponent()) {
        steps.Unload();
        return {false, 1};
    }
    if (failed(StepStateIcons, steps.BuildStateIcons()))
        return shown;
    if (failed(StepDragFormat, steps.RegisterDragFormat()))
        return shown;
    if (failed(StepWindowSettings, steps.RestoreWindowSettings()))
        return shown;
    if (!steps.LoadDataDefinitions()) {
        steps.Unload();
        return {false, 1};
    }
    if (failed(StepJ1939Lists, steps.CreateJ1939Lists()))
        return shown;
    steps.InitApplication();

    if (!arguments.isEmpty()) {
        const StartupOptions options = StartupOptions::fromArguments(arguments);
        steps.SetExpertMode(options.expert);
        if (options.run != StartupOptions::Run::Interactive)
            return RunFromCommandLine(steps, options);
        if (!options.openFile.isEmpty())
            steps.OpenProjectFile(options.openFile);
        if (options.debugInfo || options.debugComm)
            steps.SetDebug(true, options.debugComm);
    }
    if (!steps.ExpertMode())
        steps.SetExpertMode(steps.ProgramModeSetting() != 0);
    steps.ShowMainPage();
    return shown;
}

bool RunShutdown(ShutdownSteps &steps)
{
    steps.ProcessPendingEvents();
    if (!steps.ShiftHeld()) {
        bool cancel = false;
        steps.QuerySaveOnUnload(cancel);
        if (cancel)
            return false;
    }
    const auto run = [&](int step, const Status &status) {
        if (!status)
            steps.ReportError(kUnload, step, status.error());
    };
    run(3, steps.ReleaseDataDefinitions());
    run(4, steps.UnloadRelayPicker());
    run(5, steps.UnloadLogWindow());
    run(6, steps.SaveWindowPosition());
    run(7, steps.FreeMessageLibrary());
    return true;
}
