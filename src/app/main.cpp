#include "app/ProgramSubsystems.h"
#include "common/CommandLine.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/WindowServices.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(common::program::kSettingsApplication);
    QApplication::setOrganizationName(common::program::kSettingsOrganisation);
    common::ui::installMessageBoxPresenter();
    common::ui::installWindowServices();
    // Without its texts the program cannot speak to the user: it explains
    // that with a built-in message and ends.
    if (!common::ui::loadMessageLibraryOrExplain())
        return EXIT_FAILURE;

    app::connectSubsystems();
    mainwindow::MainWindow window(mainwindow::defaultServices(), app::programSubsystems());
    const mainwindow::StartupOutcome outcome = window.start(common::programArguments());
    if (!outcome.showWindow)
        return outcome.exitCode;
    window.show();
    // Start-up measurements (bench/startup-ratio.sh) end the program as soon
    // as the window has been shown and painted once, without the shut-down:
    // what they measure is the time until the window is on the screen.
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&window] {
            window.repaint();
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        });
    return app.exec();
}
