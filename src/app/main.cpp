#include "common/ProgramInfo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::kTitle);
    QApplication::setOrganizationName(program::kSettingsOrganisation);
    QMainWindow window;
    window.setWindowTitle(program::kTitle);
    window.show();
    return app.exec();
}
