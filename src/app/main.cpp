#include "common/CommandLine.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/WindowServices.h"
#include "mainwindow/frmMain.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::kSettingsApplication);
    QApplication::setOrganizationName(program::kSettingsOrganisation);
    ui::installMessageBoxPresenter();
    commonui::InstallWindowServices();
    // Without its texts the program cannot speak to the user: it explains
    // that with a built-in message and ends.
    if (!ui::LoadMessageLibraryOrExplain())
        return EXIT_FAILURE;

    frmMain window;
    const StartupOutcome outcome = window.Start(common::programArguments());
    if (!outcome.showWindow)
        return outcome.exitCode;
    window.show();
    // Start-up measurements end the program as soon as the window has been
    // shown and painted once.
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&window] {
            window.repaint();
            window.close();
        });
    return app.exec();
}
