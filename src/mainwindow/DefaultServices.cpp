#include "MainWindowServices.h"

#include "OptionsDialog.h"
#include "Page.h"
#include "ProgramPages.h"
#include "ProjectFileBinding.h"
#include "common/Beep.h"
#include "common/ErrorReport.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"
#include "common/clsXML.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/ListDragData.h"
#include "common/ui/MessageLibraryCheck.h"
#include "common/ui/StateIcons.h"
#include "common/ui/WindowPlacementUi.h"
#include "frmMain.h"

#include <QCoreApplication>

MainWindowServices DefaultServices()
{
    MainWindowServices s;
    // The program's main has usually loaded the library already.
    s.loadMessageLibrary = [] {
        return messages::IsMessageLibraryLoaded() || messages::LoadMessageLibrary();
    };
    s.freeMessageLibrary = [] { messages::FreeMessageLibrary(); };
    s.displayLanguageNames = [] { return messages::DisplayLanguageNames(); };
    s.missingLibraryText = [] { return ui::missingMessageLibraryText(); };
    s.showBuiltInMessage = [](const QString &text, std::uint32_t style) {
        return messages::ShowFixedMessage(text, style);
    };
    s.loadCatalogue = [](clsXML &catalogue) { return catalogue.Init(); };
    s.keysDown = [](const QList<int> &keys) {
        for (int key : keys)
            if (!common::IsKeyDown(key))
                return false;
        return true;
    };
    s.beep = [] { common::Beep(); };
    s.showHelp = [](const QString &anchor) {
        return commonui::ShowHelp(QString::fromUtf8(common::kHelpContentsFile), anchor);
    };
    s.openWebSite = [] { return commonui::OpenWebSite(); };
    s.workArea = [] { return commonui::GetWorkArea(); };
    s.frameMargins = [](const QWidget &window) { return commonui::FrameMargins(window); };
    s.processPendingEvents = [] { QCoreApplication::processEvents(); };
    s.showErrorReport = [](const QString &procedure, const QString &module, const QString &description) {
        common::ShowErrorReport(QString::fromLatin1(common::kErrorSource), 0, description, procedure, module);
    };
    s.programMode = [] { return registry::GetProgramMode(); };
    s.savedWindowPosition = [] { return registry::GetWindowPosSetting(); };
    // Both values rarely change between runs; writing only a change spares
    // the settings file a rewrite (and its flush to disk) at every start and end.
    s.storeWindowPosition = [](QPoint p) {
        if (registry::GetWindowPosSetting() != p)
            registry::SetWindowPosSetting(p.x(), p.y());
    };
    s.storeStartedFrom = [](const QString &path) {
        if (registry::QueryRegValue(QString::fromLatin1(registry::names::StartedFrom)).value_or(QString()) !=
            path)
            registry::SetStartedFrom(path);
    };
    return s;
}

MainWindowHooks DefaultHooks()
{
    // Subsystems bind themselves here as they become part of the program.
    MainWindowHooks h;
    h.createPage = &CreateProgramPage;
    h.bindCommands = &BindProgramCommands;
    h.buildStateIcons = [](frmMain &) { stateIcons(); };
    h.registerDragFormat = [] { return ListDragFormat(); };
    h.showOptionsDialog = [](frmMain &window) { OptionsDialog::ShowOptions(&window); };
    projectfiles::InstallProjectFileHooks(h);
    return h;
}
