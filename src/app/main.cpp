#include "app/ProgramSubsystems.h"
#include "common/CommandLine.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/WindowServices.h"
#include "link/UnitRoutines.h"
#include "link/ui/ServiceHoursDialog.h"
#include "mainwindow/MainWindow.h"
#include "settings/ServicePage.h"
#include "settings/UnitVersionReader.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

namespace {

// The pages reach the unit and each other's lists through seams that their
// tests answer; the program answers them with the link and the input pages.
void installPageSeams()
{
    settings::setUnitVersionReader(&unitlink::readUnitVersion);
    app::connectSubsystems();
    settings::setServiceHoursLink({&unitlink::findControlUnit, &unitlink::ui::showServiceHours});
}

} // namespace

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

    installPageSeams();
    mainwindow::MainWindow window(mainwindow::defaultServices(), app::programSubsystems());
    const mainwindow::StartupOutcome outcome = window.start(common::programArguments());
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
