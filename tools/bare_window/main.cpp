// A bare main window: what any program of this toolkit costs to start.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(620, 620);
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
