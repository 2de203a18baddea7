#pragma once

// What a page, dialog or command may ask of the main window, and nothing
// else. The main window implements it; page tests use a fake host
// (tests/pagekit/kit/FakePageHost.h).

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace pagekit {

class Notifications;
class ProgramState;

class PageHost {
public:
    virtual ~PageHost() = default;

    virtual ProgramState &state() = 0;
    virtual Notifications &notifications() = 0;

    // Status bar: the "TEXT" panel, and the keyed panels "USER",
    // "CLASSIFIABLE" and "MODE" (made when needed, in their fixed order).
    virtual void setStatusText(const QString &text) = 0;
    virtual void setStatusPanel(const QString &key, const QString &text) = 0;

    // A message of the message library in a box parented to the main
    // window; returns the button pressed (messages::Button).
    virtual int showMessage(int id, std::uint32_t style, const QStringList &args = {}) = 0;
    // The window dialogs open over.
    virtual QWidget *dialogParent() = 0;

    // A text built into the program rather than taken from the message
    // library, in a box titled `title` (empty: the program's title);
    // returns the button pressed.
    virtual int showFixedMessage(const QString &text, std::uint32_t style,
                                 const QString &title = QString()) = 0;

    // The open or save file dialog of a page command; the chosen path, empty
    // when the user cancelled. A save dialog asks before it names an
    // existing file.
    struct FileDialogRequest {
        enum Kind { Open, Save };
        Kind kind = Open;
        QString title;
        // "Text Files (*.txt)" and the like.
        QString filter;
        QString initialPath;
        // The kind of file (common::dialogkind): without an initial path the
        // dialog starts in the project's folder, else where a file of this
        // kind was last chosen, else in the documents folder.
        QString folderKind = {};
    };
    virtual QString chooseFile(const FileDialogRequest &request) = 0;

    // True while every key is held (common::vk codes).
    virtual bool keysDown(const QList<int> &virtualKeys) = 0;
    virtual void beep() = 0;

    // Tabs and pages.
    virtual void selectTab(const QString &key) = 0;
    // The fuel-consumption tab exists only in Propulsion mode.
    virtual void addFuelTab() = 0;
    virtual void removeFuelTab() = 0;
    // The container on view (pagekit::Container), kNoPage before start-up.
    virtual int currentPage() const = 0;
    // Runs a page's refresh as if it had come into view.
    virtual void refreshPage(int container) = 0;
};

// What a subsystem's commands may ask beyond a page: the project life
// cycle of the main window.
class CommandHost : public PageHost {
public:
    // Validates the page on view; false when the user must fix a value.
    virtual bool validateCurrentPage() = 0;
    // Asks to save a changed project; false when the user cancelled.
    virtual bool querySave() = 0;
    // A new setup with the pages' defaults, shown in every page.
    virtual void initApplication() = 0;
    // Shows the current setup in every page; false when a page failed and
    // a new setup replaced it.
    virtual bool refreshAllTabs() = 0;
    // The window caption for a project file name (empty: no file).
    virtual void updateWindowCaption(const QString &fileName) = 0;
    // The command did what it was run for: the setup went to the unit, the
    // report to the printer. The command line's exit code reads it.
    virtual void commandDone() = 0;
};

} // namespace pagekit
