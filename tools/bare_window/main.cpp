// A bare main window: what any program of this toolkit costs to start.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(620, 620);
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
