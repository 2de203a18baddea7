#pragma once

// What the main window reaches outside itself, as replaceable functions:
// the platform (keys, beep, screen, browser), the message texts library, the
// settings store, and the subsystems that plug into the window (pages,
// project files, transfer, report). The program uses defaultServices();
// tests replace single entries with fakes.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace common {
class Catalogue;
}

#include "common/Result.h"

namespace mainwindow {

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
    // Opens the maker's web site and returns at once; `ended` gets the
    // failure with its reason when no web browser showed it.
    std::function<void(std::function<void(const common::Status &)> ended)> openWebSite;
    std::function<QRect()> workArea; // desktop area without panels
    // The frame the window manager puts around the window (title bar and
    // borders), also before the window is shown.
    std::function<QMargins(const QWidget &window)> frameMargins;
    std::function<void()> processPendingEvents;
    // Waits until the fonts can be asked for: the program reads the font
    // configuration on a helper thread while the window is being made, and
    // the status bar measures the window's first text. Empty: nothing to wait
    // for.
    std::function<void()> waitForFonts;
    // The shared error report: where an error happened and what it was.
    std::function<void(const QString &procedure, const QString &module, const QString &description)>
        showErrorReport;

    // Settings store.
    std::function<int()> programMode; // "Mode": 0 normal, else expert
    std::function<QPoint()> savedWindowPosition;
    std::function<void(QPoint)> storeWindowPosition;
    std::function<void(const QString &programPath)> storeStartedFrom;
};

// Seams of the window's own project-file handling and options dialog. An
// empty entry uses the window's own (WindowProjectFiles, OptionsDialog);
// tests put fakes in. Subsystems plug in through pagekit::Subsystem.
struct MainWindowHooks {
    std::function<void()> loadFileList; // recent files into the File menu
    std::function<bool(const QString &path)> openProjectFile;
    std::function<void(const QString &key)> removeRecentFile;
    std::function<void(const QString &path)> newFileListEntry;
    std::function<void(const QString &fileName)> updateWindowCaption;
    std::function<void(bool &cancel)> querySaveOnUnload;
    std::function<void(QWidget *parent)> showOptionsDialog;
    // Off: a page is built on its first view only, never while the window is
    // idle (a benchmark of first views keeps every page for its click).
    bool buildPagesWhenIdle = true;
};

MainWindowServices defaultServices();

} // namespace mainwindow
