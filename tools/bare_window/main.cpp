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
    if (qEnvironmentVariableIsSet("PARVEL_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&window] { window.close(); });
    return app.exec();
}
