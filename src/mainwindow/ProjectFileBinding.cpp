#include "ProjectFileBinding.h"

#include "ProjectFileCommands.h"
#include "ProjectFileDialogsQt.h"
#include "ProjectFileSystemServices.h"
#include "RecentFileMenu.h"
#include "SetupDocument.h"
#include "frmMain.h"

#include "common/KeyState.h"
#include "pagekit/Notifications.h"
#include "pagekit/ProgramState.h"
#include "pagekit/Subsystem.h"

#include <QAction>
#include <QApplication>

namespace projectfiles {

namespace {

// The pages as the main window runs them.
class MainWindowPages final : public ProjectPages {
public:
    explicit MainWindowPages(frmMain &window) : m_window(window) {}
    void setFillingControls(bool filling) override { m_window.state().setFillingControls(filling); }
    void prepareForNewSetup() override { emit m_window.notifications().newSetupComing(); }
    void initApplication() override { m_window.InitApplication(); }
    bool refreshAllTabs() override { return m_window.RefreshAllTabs(); }
    bool validateCurrentPage() override { return m_window.ValidateCurrentPage(); }
    bool checkStandbyRelaySetup() override { return !standbyRelayCheck || standbyRelayCheck(); }
    // The Main page decides eligibility anew from the setup whenever the
    // inputs it looks at may have changed; after an open that is all of them.
    void markClassifiableIneligible() override {}
    void updateClassifiableEligibility() override { emit m_window.notifications().classifiableInputsChanged(); }
    void updateClassifiableCheckbox(bool) override {}

    std::function<bool()> standbyRelayCheck;

private:
    frmMain &m_window;
};

class MainWindowFrame final : public ProjectWindow {
public:
    explicit MainWindowFrame(frmMain &window) : m_window(window) {}
    ~MainWindowFrame() override { setBusyCursor(false); }
    void setCaption(const QString &caption) override { m_window.setWindowTitle(caption); }
    void setCloseEnabled(bool enabled) override
    {
        if (QAction *close = m_window.MenuItem(QStringLiteral("FileClose")))
            close->setEnabled(enabled);
    }
    void setUserPanel(const QString &text) override { m_window.SetStatusPanel(QStringLiteral("USER"), text); }
    void setBusyCursor(bool busy) override
    {
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool shiftHeld() const override { return common::KeysDown(common::vk::Shift); }
    bool expertMode() const override { return m_window.state().expertMode(); }

private:
    frmMain &m_window;
    bool m_busy = false;
};

} // namespace

// Everything the commands of one main window use.
struct WindowProjectFiles::Parts {
    explicit Parts(frmMain &window)
        : document([&window]() -> setup::Setup * { return &window.state().setup(); }), pages(window),
          frame(window), dialogs(&window), recent(store),
          commands(ProjectFileServices{document, pages, frame, dialogs, messages, files, locations, recent})
    {
        recent.changed = [this, &window] { showInMenu(window); };
    }

    void showInMenu(frmMain &window)
    {
        QList<QAction *> entries;
        for (int i = 1; i <= RecentFileList::kEntries; ++i)
            entries << window.MenuItem(RecentFileList::Key(i));
        ShowRecentFiles(recent, entries, window.MenuItem(QStringLiteral("filesep")));
    }

    SetupDocument document;
    MainWindowPages pages;
    MainWindowFrame frame;
    QtProjectFileDialogs dialogs;
    LibraryMessages messages;
    DiskFileSystem files;
    SettingsLocations locations;
    SettingsRecentFileStore store;
    RecentFileList recent;
    ProjectFileCommands commands;
};

WindowProjectFiles::WindowProjectFiles(frmMain &window) : m_parts(std::make_unique<Parts>(window))
{
}

WindowProjectFiles::~WindowProjectFiles() = default;

ProjectFileCommands &WindowProjectFiles::commands()
{
    return m_parts->commands;
}

RecentFileList &WindowProjectFiles::recentFiles()
{
    return m_parts->recent;
}

void WindowProjectFiles::setStandbyRelayCheck(std::function<bool()> check)
{
    m_parts->pages.standbyRelayCheck = std::move(check);
}

void WindowProjectFiles::bindCommands(pagekit::CommandRegistry &registry)
{
    ProjectFileCommands *c = &m_parts->commands;
    registry.setHandler(QStringLiteral("FileNew"), [c](const QString &) { c->FileNew(); });
    registry.setHandler(QStringLiteral("FileOpen"), [c](const QString &) { c->FileOpen(); });
    registry.setHandler(QStringLiteral("FileSave"), [c](const QString &) { c->SaveProject(false); });
    registry.setHandler(QStringLiteral("FileSaveAs"), [c](const QString &) { c->SaveProject(true); });
    registry.setHandler(QStringLiteral("FileClose"), [c](const QString &) { c->FileClose(); });
}

ProjectFileCommands &ProjectFileCommandsOf(frmMain &window)
{
    return window.ProjectFiles().commands();
}

} // namespace projectfiles
