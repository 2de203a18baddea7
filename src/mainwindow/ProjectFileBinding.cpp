#include "ProjectFileBinding.h"

#include "CommandDispatcher.h"
#include "MainWindow.h"
#include "MainWindowServices.h"
#include "ProjectFileCommands.h"
#include "ProjectFileDialogsQt.h"
#include "ProjectFileSystemServices.h"
#include "RecentFileMenu.h"
#include "SetupDocument.h"

#include "common/KeyState.h"

#include <QAction>
#include <QApplication>

namespace projectfiles {

namespace {

constexpr const char *kBindingName = "projectFileCommands";

// The pages as the main window runs them.
class BoundWindowPages final : public ProjectPages {
public:
    explicit BoundWindowPages(MainWindow &window) : m_window(window) {}
    void setFillingControls(bool filling) override { m_window.SetFillingControls(filling); }
    // The input pages clear their detail panels and type lists when they
    // show a new setup.
    void prepareForNewSetup() override {}
    void initApplication() override { m_window.InitApplication(); }
    bool refreshAllTabs() override { return m_window.RefreshAllTabs(); }
    bool validateCurrentPage() override { return m_window.ValidateCurrentPage(); }
    // Standby against relay checks and the Classifiable check box belong to
    // subsystems that are not part of this build yet.
    bool checkStandbyRelaySetup() override { return true; }
    void markClassifiableIneligible() override {}
    void updateClassifiableEligibility() override {}
    void updateClassifiableCheckbox(bool) override {}

private:
    MainWindow &m_window;
};

class BoundWindowFrame final : public ProjectWindow {
public:
    explicit BoundWindowFrame(MainWindow &window) : m_window(window) {}
    ~BoundWindowFrame() override { setBusyCursor(false); }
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
    bool expertMode() const override { return m_window.ExpertMode(); }

private:
    MainWindow &m_window;
    bool m_busy = false;
};

// Everything the commands of one main window use, owned by that window.
class Binding final : public QObject {
public:
    explicit Binding(MainWindow &window)
        : QObject(&window), document([&window]() -> setup::Setup * {
              return window.HasSetup() ? &window.SetupObject() : nullptr;
          }),
          pages(window), frame(window), dialogs(&window), recent(store),
          commands(ProjectFileServices{document, pages, frame, dialogs, messages, files, locations, recent})
    {
        setObjectName(QString::fromLatin1(kBindingName));
        recent.changed = [this, &window] { showInMenu(window); };
    }

    void showInMenu(MainWindow &window)
    {
        QList<QAction *> entries;
        for (int i = 1; i <= RecentFileList::kEntries; ++i)
            entries << window.MenuItem(RecentFileList::Key(i));
        ShowRecentFiles(recent, entries, window.MenuItem(QStringLiteral("filesep")));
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

Binding &BindingOf(MainWindow &window)
{
    auto *binding =
        window.findChild<Binding *>(QString::fromLatin1(kBindingName), Qt::FindDirectChildrenOnly);
    return binding ? *binding : *new Binding(window);
}

} // namespace

ProjectFileCommands &ProjectFileCommandsOf(MainWindow &window)
{
    return BindingOf(window).commands;
}

RecentFileList &RecentFilesOf(MainWindow &window)
{
    return BindingOf(window).recent;
}

void InstallProjectFileHooks(MainWindowHooks &hooks)
{
    auto previousBind = hooks.bindCommands;
    hooks.bindCommands = [previousBind](MainWindow &window, CommandDispatcher &dispatcher) {
        if (previousBind)
            previousBind(window, dispatcher);
        MainWindow *w = &window;
        dispatcher.SetHandler(QStringLiteral("FileNew"),
                              [w](const QString &) { ProjectFileCommandsOf(*w).FileNew(); });
        dispatcher.SetHandler(QStringLiteral("FileOpen"),
                              [w](const QString &) { ProjectFileCommandsOf(*w).FileOpen(); });
        dispatcher.SetHandler(QStringLiteral("FileSave"),
                              [w](const QString &) { ProjectFileCommandsOf(*w).SaveProject(false); });
        dispatcher.SetHandler(QStringLiteral("FileSaveAs"),
                              [w](const QString &) { ProjectFileCommandsOf(*w).SaveProject(true); });
        dispatcher.SetHandler(QStringLiteral("FileClose"),
                              [w](const QString &) { ProjectFileCommandsOf(*w).FileClose(); });
    };
    hooks.loadFileList = [](MainWindow &window) { RecentFilesOf(window).load(); };
    hooks.openProjectFile = [](MainWindow &window, const QString &path) {
        return ProjectFileCommandsOf(window).OpenProjectFile(path);
    };
    hooks.removeRecentFile = [](MainWindow &window, const QString &key) {
        RecentFilesOf(window).remove(key);
    };
    hooks.newFileListEntry = [](MainWindow &window, const QString &path) { RecentFilesOf(window).add(path); };
    hooks.updateWindowCaption = [](MainWindow &window, const QString &fileName) {
        ProjectFileCommandsOf(window).UpdateWindowCaption(fileName);
    };
    hooks.querySaveOnUnload = [](MainWindow &window, bool &cancel) {
        ProjectFileCommandsOf(window).QuerySaveOnUnload(cancel);
    };
}

} // namespace projectfiles
