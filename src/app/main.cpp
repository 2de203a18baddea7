#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/MessageLibraryCheck.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::kTitle);
    QApplication::setOrganizationName(program::kSettingsOrganisation);
    ui::installMessageBoxPresenter();
    // Without its texts the program cannot speak to the user: it explains
    // that with a built-in message and ends.
    if (!ui::LoadMessageLibraryOrExplain())
        return EXIT_FAILURE;
    QMainWindow window;
    window.setWindowTitle(program::kTitle);
    window.show();
    const int rc = app.exec();
    messages::FreeMessageLibrary();
    return rc;
}
