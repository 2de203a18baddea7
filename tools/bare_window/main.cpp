// A bare main window: what any program of this toolkit costs to start.
#include "common/ui/ExitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(620, 620);
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        new common::ui::ExitWhenShown(window);
    window.show();
    return app.exec();
}
