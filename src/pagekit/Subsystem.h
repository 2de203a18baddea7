#pragma once

// How a subsystem plugs into the main window: one registration that names
// its pages, binds its commands and lists its shut-down steps. The program
// (src/app) hands the main window the registrations of the subsystems it is
// built with; the main window reads nothing else of them.

#include "common/Result.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace setup {
class Setup;
}

namespace pagekit {

class CommandHost;
class Page;
class PageHost;

// Where command handlers are registered; keys compare in any case.
class CommandRegistry {
public:
    // The handler gets the key as it was given.
    using Handler = std::function<void(const QString &key)>;
    virtual ~CommandRegistry() = default;
    virtual void setHandler(const QString &key, Handler handler) = 0;
};

// Command keys that no menu item carries: the main window runs them for
// the command line and the hidden status-bar functions.
namespace keys {
// "-p": print the loaded file at once.
inline constexpr const char *kPrintAtOnce = "FILEPRINTATONCE";
// "-t": transmit the loaded file.
inline constexpr const char *kTransmit = "COMMUNICATIONTRANSMIT";
// Operation-mode panel with Shift, Ctrl and the letter of each.
inline constexpr const char *kSecretSettings = "HIDDENSECRETSETTINGS";
// Reset the counters and delete the log after the shortcut's own questions;
// "ALL" (with the extra letter held) does both without them.
inline constexpr const char *kUnitServiceShortcut = "HIDDENUNITSERVICE";
inline constexpr const char *kUnitServiceShortcutAll = "HIDDENUNITSERVICEALL";
} // namespace keys

struct PageFactory {
    // When the main window builds the page: with the window, or when the
    // page first comes into view (or the window is idle after it has been
    // shown), so that the window shows without waiting for pages nobody
    // looks at yet. A page built late gets the calls it missed: its
    // catalogue lists, the engine-bus read entries, and the setup shown.
    enum class Build { WithWindow, OnFirstView };

    int container; // pagekit::Container
    std::function<std::unique_ptr<Page>(PageHost &host)> create;
    Build build = Build::WithWindow;
    // Writes the page's defaults into a new setup while the page has not
    // been built; the same as the page's own setDefaults. Pages built on
    // first view whose defaults need the page itself (notifications,
    // captions) must be built with the window.
    std::function<common::Status(setup::Setup &project)> writeDefaults = {};
};

struct Subsystem {
    QString name;
    QList<PageFactory> pages;
    // Registers the subsystem's commands; called once when the window is
    // built. The host lives as long as the handlers.
    std::function<void(CommandRegistry &commands, CommandHost &host)> bindCommands;
    // Runs when the main window unloads (release dialogs, windows).
    std::function<void()> shutdown;
};

} // namespace pagekit
