#include "common/ProgramInfo.h"
#include "mainwindow/PendingServices.h"
#include "mainwindow/QtMessageBox.h"
#include "mainwindow/frmMain.h"

#include "common/Messages.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::kSettingsApplication);
    QApplication::setOrganizationName(program::kSettingsOrganisation);
    messages::setMessageBoxPresenter([](const QString &text, std::uint32_t style) { return ShowMessageBox(text, style); });

    frmMain window;
    const StartupOutcome outcome = window.Start(pending::JoinCommandLine(app.arguments().mid(1)));
    if (!outcome.showWindow)
        return outcome.exitCode;
    window.show();
    // Start-up measurements end the program as soon as the window is up.
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&window] { window.close(); });
    return app.exec();
}
