/*
 * Connects the project-file commands to one main window. The two adapters forward calls to the
 * window, its state or its notification signals, and Parts builds them together with the message,
 * disk and settings services and the command object that refers to them. A menu command thus runs
 * from the registry into ProjectFileCommands and comes back to the window through the adapters.
 */
#include "ProjectFileBinding.h"

#include "MainWindow.h"
#include "ProjectFileCommands.h"
#include "ProjectFileDialogsQt.h"
#include "ProjectFileSystemServices.h"
#include "RecentFileMenu.h"
#include "SetupDocument.h"

#include "common/KeyState.h"
#include "pagekit/Notifications.h"
#include "pagekit/ProgramState.h"
#include "pagekit/Subsystem.h"

#include <QAction>
#include <QApplication>

namespace mainwindow::projectfiles {

namespace {

// The pages as the main window runs them.
class BoundWindowPages final : public ProjectPages {
public:
    explicit BoundWindowPages(MainWindow &window) : m_window(window) {}
    void setFillingControls(bool filling) override { m_window.state().setFillingControls(filling); }
    void prepareForNewSetup() override { emit m_window.notifications().newSetupComing(); }
    void initApplication() override { m_window.initApplication(); }
    bool refreshAllTabs() override { return m_window.refreshAllTabs(); }
    bool validateCurrentPage() override { return m_window.validateCurrentPage(); }
    // With no check set the answer is true; the test comes first because calling an empty
    // std::function throws.
    bool checkStandbyRelaySetup() override { return !standbyRelayCheck || standbyRelayCheck(); }
    // The Main page answers both notifications by applying its verdict to
    // the check box at once, so the check box step has nothing left to do.
    void markClassifiableIneligible() override { emit m_window.notifications().classifiableRuledOut(); }
    void updateClassifiableEligibility() override
    {
        // After an open every input the eligibility looks at may have changed.
        emit m_window.notifications().classifiableInputsChanged();
    }
    void updateClassifiableCheckbox(bool) override {}

    std::function<bool()> standbyRelayCheck;

private:
    MainWindow &m_window;
};

// The window's frame as the commands reach it. It remembers whether it has set the wait cursor,
// because Qt keeps override cursors on a stack and each set needs its own restore.
class BoundWindowFrame final : public ProjectWindow {
public:
    explicit BoundWindowFrame(MainWindow &window) : m_window(window) {}
    // A frame destroyed while busy still takes its cursor off the application's stack.
    ~BoundWindowFrame() override { setBusyCursor(false); }
    void setCaption(const QString &caption) override { m_window.setWindowTitle(caption); }
    void setCloseEnabled(bool enabled) override
    {
        if (QAction *close = m_window.menuItem(QStringLiteral("FileClose")))
            close->setEnabled(enabled);
    }
    void setUserPanel(const QString &text) override { m_window.setStatusPanel(QStringLiteral("USER"), text); }
    void setBusyCursor(bool busy) override
    {
        // A repeated value is dropped: two calls with true push one cursor, so a single false
        // removes it.
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool shiftHeld() const override { return common::keysDown(common::vk::Shift); }
    bool expertMode() const override { return m_window.state().expertMode(); }

private:
    MainWindow &m_window;
    bool m_busy = false;
};

} // namespace

// Everything the commands of one main window use.
struct WindowProjectFiles::Parts {
    // Members are built in the order of their declaration below. The command object takes
    // references to the others, so it is declared last and destroyed first; likewise the store
    // precedes the recent files that use it. The document gets a function instead of a pointer, so
    // it can ask the window's state for the setup at the time of use.
    explicit Parts(MainWindow &window)
        : document([&window]() -> setup::Setup * { return &window.state().setup(); }), pages(window),
          frame(window), dialogs(&window), recent(store),
          commands(ProjectFileServices{document, pages, frame, dialogs, messages, files, locations, recent})
    {
        // Capturing this holds because Parts stays at one heap address behind the unique_ptr.
        recent.changed = [this, &window] { showInMenu(window); };
    }

    void showInMenu(MainWindow &window)
    {
        QList<QAction *> entries;
        // Entry numbers start at 1 and list positions at 0, so the item for key(1) is entries[0].
        for (int i = 1; i <= RecentFileList::kEntries; ++i)
            entries << window.menuItem(RecentFileList::key(i));
        showRecentFiles(recent, entries, window.menuItem(QStringLiteral("filesep")));
    }

    SetupDocument document;
    BoundWindowPages pages;
    BoundWindowFrame frame;
    QtProjectFileDialogs dialogs;
    LibraryMessages messages;
    DiskFileSystem files;
    SettingsLocations locations;
    SettingsRecentFileStore store;
    RecentFileList recent;
    ProjectFileCommands commands;
};

WindowProjectFiles::WindowProjectFiles(MainWindow &window) : m_parts(std::make_unique<Parts>(window)) {}

// Defaulted here, where Parts is complete; unique_ptr cannot delete a type that is only declared.
WindowProjectFiles::~WindowProjectFiles() = default;

ProjectFileCommands &WindowProjectFiles::commands()
{
    return m_parts->commands;
}

RecentFileList &WindowProjectFiles::recentFiles()
{
    return m_parts->recent;
}

ProjectFileDialogs &WindowProjectFiles::dialogs()
{
    return m_parts->dialogs;
}

void WindowProjectFiles::setStandbyRelayCheck(std::function<bool()> check)
{
    m_parts->pages.standbyRelayCheck = std::move(check);
}

// The handlers hold a plain pointer into Parts, so the registry must not call them once this
// object is gone.
void WindowProjectFiles::bindCommands(pagekit::CommandRegistry &registry)
{
    ProjectFileCommands *c = &m_parts->commands;
    registry.setHandler(QStringLiteral("FileNew"), [c](const QString &) { c->fileNew(); });
    registry.setHandler(QStringLiteral("FileOpen"), [c](const QString &) { c->fileOpen(); });
    registry.setHandler(QStringLiteral("FileSave"), [c](const QString &) { c->saveProject(false); });
    registry.setHandler(QStringLiteral("FileSaveAs"), [c](const QString &) { c->saveProject(true); });
    registry.setHandler(QStringLiteral("FileClose"), [c](const QString &) { c->fileClose(); });
}

ProjectFileCommands &projectFileCommandsOf(MainWindow &window)
{
    return window.projectFiles().commands();
}

} // namespace mainwindow::projectfiles
