#include "app/DisplayCheck.h"
#include "app/FontWarmUp.h"
#include "app/ProgramSubsystems.h"
#include "app/SettingsFileNotice.h"
#include "common/CommandLine.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ProgramSettings.h"
#include "common/ui/ExitWhenShown.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/WindowServices.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StartupSequence.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Prints the answer to a command line that needs no window.
int printAnswer(const mainwindow::CommandLineAnswer &answer)
{
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    return answer.exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    // "--help" answers before the window system is asked for, so it works
    // without a display too.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = mainwindow::answerWithoutWindow(rawArguments);
        answer && answer->exitCode == mainwindow::kExitDone)
        return printAnswer(*answer);
    // Without a display the window system would abort the program; a wrong
    // command line is still told as one.
    if (!app::displayNamed(rawArguments))
        return printAnswer(mainwindow::answerWithoutDisplay(rawArguments));

    // The font configuration is read alongside what follows; the window
    // waits for it before it measures its first text.
    app::FontWarmUp fonts;
    std::optional<app::WindowSystemStartGuard> startGuard(std::in_place, rawArguments);
    QApplication app(argc, argv);
    startGuard.reset();
    // Qt has taken its own options ("-platform", "-style") off the line now;
    // what remains must be ours.
    if (const auto answer = mainwindow::answerWithoutWindow(common::programArguments()))
        return printAnswer(*answer);
    QApplication::setApplicationName(common::program::kSettingsApplication);
    QApplication::setOrganizationName(common::program::kSettingsOrganisation);
    const common::SeamGuard presenter = common::ui::installMessageBoxPresenter();
    const common::SeamGuard windowServices = common::ui::installWindowServices();
    // Without its texts the program cannot speak to the user: it explains
    // that with a built-in message and ends.
    if (!common::ui::loadMessageLibraryOrExplain())
        return EXIT_FAILURE;

    // Checked before the first value is read; every later use checks again
    // and quietly takes the defaults.
    const common::Status settingsFile = common::programsettings::checkSettingsFile();
    const bool runWithoutWindow = mainwindow::StartupOptions::fromArguments(common::programArguments()).run !=
                                  mainwindow::StartupOptions::Run::Interactive;
    if (!settingsFile && runWithoutWindow)
        app::tellSettingsFileNotUsed(settingsFile.error(), nullptr);

    const app::SubsystemJoins joins = app::connectSubsystems();
    mainwindow::MainWindowServices services = mainwindow::defaultServices();
    services.waitForFonts = [&fonts] { fonts.wait(); };
    mainwindow::MainWindow window(std::move(services), app::programSubsystems());
    const mainwindow::StartupOutcome outcome = window.start(common::programArguments());
    if (!outcome.showWindow)
        return outcome.exitCode;
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        new common::ui::ExitWhenShown(window);
    window.show();
    if (!settingsFile)
        app::tellSettingsFileNotUsed(settingsFile.error(), &window);
    return app.exec();
}
