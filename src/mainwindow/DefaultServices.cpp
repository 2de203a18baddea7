#include "MainWindowServices.h"

#include "MainWindow.h"
#include "OptionsDialog.h"
#include "Page.h"
#include "ProgramPages.h"
#include "ProjectFileBinding.h"
#include "common/Beep.h"
#include "common/Catalogue.h"
#include "common/ErrorReport.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/ListDragData.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/StateIcons.h"
#include "common/ui/WindowPlacementUi.h"

#include <QCoreApplication>

MainWindowServices defaultServices()
{
    MainWindowServices s;
    // The program's main has usually loaded the library already.
    s.loadMessageLibrary = [] {
        return messages::isMessageLibraryLoaded() || messages::loadMessageLibrary();
    };
    s.freeMessageLibrary = [] { messages::freeMessageLibrary(); };
    s.displayLanguageNames = [] { return messages::displayLanguageNames(); };
    s.missingLibraryText = [] { return ui::missingMessageLibraryText(); };
    s.showBuiltInMessage = [](const QString &text, std::uint32_t style) {
        return messages::showFixedMessage(text, style);
    };
    s.loadCatalogue = [](Catalogue &catalogue) { return catalogue.init(); };
    s.keysDown = [](const QList<int> &keys) {
        for (int key : keys)
            if (!common::isKeyDown(key))
                return false;
        return true;
    };
    s.beep = [] { common::beep(); };
    s.showHelp = [](const QString &anchor) {
        return commonui::showHelp(QString::fromUtf8(common::kHelpContentsFile), anchor);
    };
    s.openWebSite = [] { commonui::openWebSite(); };
    s.workArea = [] { return commonui::getWorkArea(); };
    s.processPendingEvents = [] { QCoreApplication::processEvents(); };
    s.showErrorReport = [](const QString &procedure, const QString &module, const QString &description) {
        common::showErrorReport(QString::fromLatin1(common::kErrorSource), 0, description, procedure, module);
    };
    s.programMode = [] { return registry::getProgramMode(); };
    s.savedWindowPosition = [] { return registry::getWindowPosSetting(); };
    // Both values rarely change between runs; writing only a change spares
    // the settings file a rewrite (and its flush to disk) at every start and end.
    s.storeWindowPosition = [](QPoint p) {
        if (registry::getWindowPosSetting() != p)
            registry::setWindowPosSetting(p.x(), p.y());
    };
    s.storeStartedFrom = [](const QString &path) {
        if (registry::queryRegValue(QString::fromLatin1(registry::names::StartedFrom)).value_or(QString()) !=
            path)
            registry::setStartedFrom(path);
    };
    return s;
}

MainWindowHooks defaultHooks()
{
    // Subsystems bind themselves here as they become part of the program.
    MainWindowHooks h;
    h.createPage = &createProgramPage;
    h.bindCommands = &bindProgramCommands;
    h.buildStateIcons = [](MainWindow &) { stateIcons(); };
    h.registerDragFormat = [] { return listDragFormat(); };
    h.showOptionsDialog = [](MainWindow &window) { OptionsDialog::showOptions(&window); };
    projectfiles::installProjectFileHooks(h);
    return h;
}
