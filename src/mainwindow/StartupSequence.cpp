#include "StartupSequence.h"

namespace mainwindow {

namespace {

const QString kLoad = QStringLiteral("Form_Load");
const QString kUnload = QStringLiteral("Form_Unload");

// Ends the program after "-t" or "-p". The window unloads as it always
// does, so a project the run left changed (a transmit records when and to
// which firmware it went) is offered for saving unless Shift is held. The
// program then ends whatever the answer: the main window is never shown on
// this path, a Cancel does not keep a program alive that no one sees, and a
// script reads from the exit code whether anything was done.
StartupOutcome endAfterRun(StartupSteps &steps, bool done)
{
    (void)steps.unload();
    return {false, done ? kExitDone : kExitNotDone};
}

StartupOutcome runFromCommandLine(StartupSteps &steps, const StartupOptions &options)
{
    if (!steps.isRunAvailable(options.run))
        return endAfterRun(steps, false);
    if (!steps.loadFileForRun(options.runFile)) {
        steps.showLoadFailed(options.runFile);
        return endAfterRun(steps, false);
    }
    if (options.run == StartupOptions::Run::Transmit)
        return endAfterRun(steps, steps.transmitLoadedFile());
    return endAfterRun(steps, steps.printLoadedFile());
}

} // namespace

std::optional<CommandLineAnswer> answerWithoutWindow(const QStringList &arguments)
{
    const StartupOptions options = StartupOptions::fromArguments(arguments);
    if (options.run == StartupOptions::Run::Help)
        return CommandLineAnswer{kExitDone, StartupOptions::usage(), QString()};
    if (!options.unknownOption.isEmpty())
        return CommandLineAnswer{
            kExitWrongUsage, QString(),
            QStringLiteral("ParvelR3: unknown option %1\n\n").arg(options.unknownOption) +
                StartupOptions::usage()};
    if (!options.optionWithoutFile.isEmpty())
        return CommandLineAnswer{
            kExitWrongUsage, QString(),
            QStringLiteral("ParvelR3: option %1 needs a file name\n\n").arg(options.optionWithoutFile) +
                StartupOptions::usage()};
    return std::nullopt;
}

CommandLineAnswer answerWithoutDisplay(const QStringList &arguments)
{
    // A wrong line is wrong with or without a display, and the script that
    // wrote it learns that first.
    if (std::optional<CommandLineAnswer> answer =
            answerWithoutWindow(StartupOptions::withoutWindowSystemOptions(arguments)))
        return *answer;
    return CommandLineAnswer{kExitNotDone, QString(),
                             QStringLiteral("ParvelR3: a display is needed: no window system could be "
                                            "reached (is DISPLAY or WAYLAND_DISPLAY set?)\n")};
}

StartupOutcome runStartup(StartupSteps &steps, const QStringList &arguments)
{
    if (const std::optional<CommandLineAnswer> answer = answerWithoutWindow(arguments))
        return {false, answer->exitCode};
    const StartupOutcome shown{true, 0};
    const auto failed = [&](int step, const common::Status &status) {
        if (status)
            return false;
        steps.reportError(kLoad, step, status.error());
        return true;
    };

    if (failed(StepBuildWindow, steps.buildWindow()))
        return shown;
    if (!steps.loadLanguageComponent()) {
        steps.unload();
        return {false, 1};
    }
    if (failed(StepStateIcons, steps.buildStateIcons()))
        return shown;
    if (failed(StepDragFormat, steps.registerDragFormat()))
        return shown;
    if (failed(StepWindowSettings, steps.restoreWindowSettings()))
        return shown;
    if (!steps.loadCatalogue()) {
        steps.unload();
        return {false, 1};
    }
    if (failed(StepJ1939Lists, steps.createJ1939Lists()))
        return shown;
    steps.initApplication();

    if (!arguments.isEmpty()) {
        const StartupOptions options = StartupOptions::fromArguments(arguments);
        steps.setExpertMode(options.expert);
        if (options.run != StartupOptions::Run::Interactive)
            return runFromCommandLine(steps, options);
        if (!options.openFile.isEmpty())
            steps.openProjectFile(options.openFile);
        if (options.debugInfo || options.debugComm)
            steps.setDebug(true, options.debugComm);
    }
    if (!steps.expertMode())
        steps.setExpertMode(steps.programModeSetting() != 0);
    steps.showMainPage();
    return shown;
}

bool runShutdown(ShutdownSteps &steps)
{
    steps.processPendingEvents();
    if (!steps.shiftHeld()) {
        bool cancel = false;
        steps.querySaveOnUnload(cancel);
        if (cancel)
            return false;
    }
    const auto run = [&](int step, const common::Status &status) {
        if (!status)
            steps.reportError(kUnload, step, status.error());
    };
    run(3, steps.releaseCatalogue());
    run(4, steps.unloadSubsystemWindows());
    run(6, steps.saveWindowPosition());
    run(7, steps.freeMessageLibrary());
    return true;
}

} // namespace mainwindow
