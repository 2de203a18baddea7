#pragma once

// What the main window reaches outside itself, as replaceable functions:
// the platform (keys, beep, screen, browser), the message texts library, the
// settings store, and the subsystems that plug into the window (pages,
// project files, transfer, report). The program uses defaultServices();
// tests replace single entries with fakes.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

namespace common {
class Catalogue;
}

#include "common/Result.h"

namespace mainwindow {

class CommandDispatcher;
class Page;
class MainWindow;

struct MainWindowServices {
    // Message texts library.
    std::function<bool()> loadMessageLibrary;
    std::function<void()> freeMessageLibrary;
    // The unit's display languages the library holds, in block order.
    std::function<QStringList()> displayLanguageNames;
    // The built-in text shown when the library cannot be loaded.
    std::function<QString()> missingLibraryText;
    // A message box whose text is built into the program (used when the
    // library itself is missing); returns the button as messages::Button.
    std::function<int(const QString &text, std::uint32_t style)> showBuiltInMessage;

    // Loads the configuration catalogue into the given reader. On a failure
    // the caller shows message 97.
    std::function<common::Status(common::Catalogue &)> loadCatalogue;

    // Platform.
    // True while every key is held (virtual-key codes: common::vk::Shift,
    // common::vk::Control, 'A'..'Z').
    std::function<bool(const QList<int> &virtualKeys)> keysDown;
    std::function<void()> beep;
    // Opens the program's help at an anchor ("" = its contents).
    std::function<common::Status(const QString &anchor)> showHelp;
    std::function<void()> openWebSite;
    std::function<QRect()> workArea; // desktop area without panels
    std::function<void()> processPendingEvents;
    // The shared error report: where an error happened and what it was.
    std::function<void(const QString &procedure, const QString &module, const QString &description)>
        showErrorReport;

    // Settings store.
    std::function<int()> programMode; // "Mode": 0 normal, else expert
    std::function<QPoint()> savedWindowPosition;
    std::function<void(QPoint)> storeWindowPosition;
    std::function<void(const QString &programPath)> storeStartedFrom;
};

// Subsystems that plug into the main window. An empty entry means the
// subsystem is not part of this build: its commands stay disabled and the
// window skips the step.
struct MainWindowHooks {
    // The page of a container (0..13); empty gives a placeholder page.
    std::function<std::unique_ptr<Page>(int container, MainWindow &window)> createPage;
    // Registers command handlers with the dispatcher (keys in any case).
    std::function<void(MainWindow &window, CommandDispatcher &commands)> bindCommands;

    // Start-up.
    std::function<void(MainWindow &)> buildStateIcons;
    std::function<QString()> registerDragFormat;    // the drag format's name
    std::function<void(MainWindow &)> loadFileList; // recent files into the File menu

    // Project files.
    std::function<bool(MainWindow &, const QString &path)> openProjectFile;
    std::function<void(MainWindow &, const QString &key)> removeRecentFile;
    std::function<void(MainWindow &, const QString &path)> newFileListEntry;
    std::function<void(MainWindow &, const QString &fileName)> updateWindowCaption;

    // Commands that the main window wraps.
    std::function<void(MainWindow &, bool noDiagnose)> doFileTransmit;
    std::function<void(MainWindow &, bool quick)> runReport; // builds and prints or previews
    std::function<void(MainWindow &)> refreshRelayLists;
    std::function<void(MainWindow &)> showOptionsDialog;
    std::function<QString()> readUnitFirmwareVersion; // "N/A" without a unit
    std::function<void(MainWindow &)> showBackupSystemSettings;
    std::function<void(MainWindow &, bool terminalCard)> relaySelected;

    // Pages.
    std::function<QString(MainWindow &)> operationModeText; // for the "MODE" panel

    // Shut-down.
    std::function<void(MainWindow &, bool &cancel)> querySaveOnUnload;
    std::function<void(MainWindow &)> unloadRelayPicker;
    std::function<void(MainWindow &)> unloadLogWindow;

    // Hidden status-bar functions of the operation-mode panel.
    std::function<void(MainWindow &)> showSecretSettings;
    std::function<void(MainWindow &, bool bothWithoutQuestions)> unitServiceShortcut;
};

MainWindowServices defaultServices();
MainWindowHooks defaultHooks();

} // namespace mainwindow
