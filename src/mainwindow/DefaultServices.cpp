/*
 * Wires the main window's service table to the program's common functions, so that a window can be
 * given other functions in their place. The entries are lambdas without captures: none of them
 * runs while the table is filled, and they hold no state of their own. A few check the present
 * state first and so save a needless load or write.
 */
#include "MainWindowServices.h"

#include "common/Beep.h"
#include "common/Catalogue.h"
#include "common/ErrorReport.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/ListDragData.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/StateIcons.h"
#include "common/ui/WindowPlacementUi.h"

#include <QCoreApplication>

namespace mainwindow {

MainWindowServices defaultServices()
{
    MainWindowServices s;
    // The program's main has usually loaded the library already.
    s.loadMessageLibrary = [] {
        // The right side runs only when no library is loaded, so calling this again does not load
        // it a second time.
        return common::messages::isMessageLibraryLoaded() || common::messages::loadMessageLibrary();
    };
    s.freeMessageLibrary = [] { common::messages::freeMessageLibrary(); };
    s.displayLanguageNames = [] { return common::messages::displayLanguageNames(); };
    s.missingLibraryText = [] { return common::ui::missingMessageLibraryText(); };
    s.showBuiltInMessage = [](const QString &text, std::uint32_t style) {
        return common::messages::showFixedMessage(text, style);
    };
    s.loadCatalogue = [](common::Catalogue &catalogue) { return catalogue.init(); };
    s.keysDown = [](const QList<int> &keys) {
        // The keys must be down together; the first one that is up ends the test. An empty list
        // gives true.
        for (int key : keys)
            if (!common::isKeyDown(key))
                return false;
        return true;
    };
    s.beep = [] { common::beep(); };
    s.showHelp = [](const QString &anchor) {
        return common::ui::showHelp(QString::fromUtf8(common::kHelpContentsFile), anchor);
    };
    s.openWebSite = [](std::function<void(const common::Status &)> ended) {
        common::ui::openWebSite(std::move(ended));
    };
    s.workArea = [] { return common::ui::getWorkArea(); };
    s.frameMargins = [](const QWidget &window) { return common::ui::frameMargins(window); };
    // Handles user input as well, so a click can start other code before this call returns.
    s.processPendingEvents = [] { QCoreApplication::processEvents(); };
    s.showErrorReport = [](const QString &procedure, const QString &module, const QString &description) {
        // The error number is fixed at 0, and the arguments change order: the description goes
        // before the procedure and module.
        common::showErrorReport(QString::fromLatin1(common::kErrorSource), 0, description, procedure, module);
    };
    s.programMode = [] { return common::programsettings::getProgramMode(); };
    s.savedWindowPosition = [] { return common::programsettings::getWindowPosSetting(); };
    // Both values rarely change between runs; writing only a change spares
    // the settings file a rewrite (and its flush to disk) at every start and end.
    s.storeWindowPosition = [](QPoint p) {
        if (common::programsettings::getWindowPosSetting() != p)
            common::programsettings::setWindowPosSetting(p.x(), p.y());
    };
    s.storeStartedFrom = [](const QString &path) {
        // A value not yet stored counts as an empty path, so storing an empty path then writes
        // nothing.
        if (common::programsettings::queryValue(
                QString::fromLatin1(common::programsettings::names::StartedFrom))
                .value_or(QString()) != path)
            common::programsettings::setStartedFrom(path);
    };
    return s;
}

} // namespace mainwindow
