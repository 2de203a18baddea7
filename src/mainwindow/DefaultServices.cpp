#include "MainWindowServices.h"

#include "PendingServices.h"
#include "common/Messages.h"
#include "common/ui/MessageLibraryCheck.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>

MainWindowServices DefaultServices()
{
    MainWindowServices s;
    // The program's main has usually loaded the library already.
    s.loadMessageLibrary = [] { return messages::IsMessageLibraryLoaded() || messages::LoadMessageLibrary(); };
    s.freeMessageLibrary = [] { messages::FreeMessageLibrary(); };
    s.displayLanguageNames = [] { return messages::DisplayLanguageNames(); };
    s.missingLibraryText = [] { return ui::missingMessageLibraryText(); };
    s.showBuiltInMessage = [](const QString &text, std::uint32_t style) {
        return messages::ShowFixedMessage(text, style);
    };
    // The catalogue reader is not part of this build yet: nothing to load.
    s.loadCatalogue = [] { return true; };
    s.keysDown = [](const QList<int> &keys) { return pending::KeysDown(keys); };
    s.beep = [] { QApplication::beep(); };
    s.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    s.workArea = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    };
    s.processPendingEvents = [] { QCoreApplication::processEvents(); };
    s.programMode = [] { return pending::GetProgramMode(); };
    s.savedWindowPosition = [] { return pending::GetWindowPosSetting(); };
    // Both values rarely change between runs; writing only a change spares
    // the settings file a rewrite (and its flush to disk) at every start and end.
    s.storeWindowPosition = [](QPoint p) {
        if (pending::GetWindowPosSetting() != p)
            pending::SetWindowPosSetting(p);
    };
    s.storeStartedFrom = [](const QString &path) {
        if (pending::GetStartedFrom() != path)
            pending::SetStartedFrom(path);
    };
    return s;
}

MainWindowHooks DefaultHooks()
{
    // Subsystems bind themselves here as they become part of the program.
    return MainWindowHooks{};
}
