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

namespace mainwindow::projectfiles {

namespace {

constexpr const char *kBindingName = "projectFileCommands";

// The pages as the main window runs them.
class BoundWindowPages final : public ProjectPages {
public:
    explicit BoundWindowPages(MainWindow &window) : m_window(window) {}
    void setFillingControls(bool filling) override { m_window.setFillingControls(filling); }
    // The input pages clear their detail panels and type lists when they
    // show a new setup.
    void prepareForNewSetup() override {}
    void initApplication() override { m_window.initApplication(); }
    bool refreshAllTabs() override { return m_window.refreshAllTabs(); }
    bool validateCurrentPage() override { return m_window.validateCurrentPage(); }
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
        if (QAction *close = m_window.menuItem(QStringLiteral("FileClose")))
            close->setEnabled(enabled);
    }
    void setUserPanel(const QString &text) override { m_window.setStatusPanel(QStringLiteral("USER"), text); }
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
    bool shiftHeld() const override { return common::keysDown(common::vk::Shift); }
    bool expertMode() const override { return m_window.expertMode(); }

private:
    MainWindow &m_window;
    bool m_busy = false;
};

// Everything the commands of one main window use, owned by that window.
class Binding final : public QObject {
public:
    explicit Binding(MainWindow &window)
        : QObject(&window), document([&window]() -> setup::Setup * {
              return window.hasSetup() ? &window.setupObject() : nullptr;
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

Binding &bindingOf(MainWindow &window)
{
    auto *binding =
        window.findChild<Binding *>(QString::fromLatin1(kBindingName), Qt::FindDirectChildrenOnly);
    return binding ? *binding : *new Binding(window);
}

} // namespace

ProjectFileCommands &projectFileCommandsOf(MainWindow &window)
{
    return bindingOf(window).commands;
}

RecentFileList &recentFilesOf(MainWindow &window)
{
    return bindingOf(window).recent;
}

void installProjectFileHooks(MainWindowHooks &hooks)
{
    auto previousBind = hooks.bindCommands;
    hooks.bindCommands = [previousBind](MainWindow &window, CommandDispatcher &dispatcher) {
        if (previousBind)
            previousBind(window, dispatcher);
        MainWindow *w = &window;
        dispatcher.setHandler(QStringLiteral("FileNew"),
                              [w](const QString &) { projectFileCommandsOf(*w).fileNew(); });
        dispatcher.setHandler(QStringLiteral("FileOpen"),
                              [w](const QString &) { projectFileCommandsOf(*w).fileOpen(); });
        dispatcher.setHandler(QStringLiteral("FileSave"),
                              [w](const QString &) { projectFileCommandsOf(*w).saveProject(false); });
        dispatcher.setHandler(QStringLiteral("FileSaveAs"),
                              [w](const QString &) { projectFileCommandsOf(*w).saveProject(true); });
        dispatcher.setHandler(QStringLiteral("FileClose"),
                              [w](const QString &) { projectFileCommandsOf(*w).fileClose(); });
    };
    hooks.loadFileList = [](MainWindow &window) { recentFilesOf(window).load(); };
    hooks.openProjectFile = [](MainWindow &window, const QString &path) {
        return projectFileCommandsOf(window).openProjectFile(path);
    };
    hooks.removeRecentFile = [](MainWindow &window, const QString &key) {
        recentFilesOf(window).remove(key);
    };
    hooks.newFileListEntry = [](MainWindow &window, const QString &path) { recentFilesOf(window).add(path); };
    hooks.updateWindowCaption = [](MainWindow &window, const QString &fileName) {
        projectFileCommandsOf(window).updateWindowCaption(fileName);
    };
    hooks.querySaveOnUnload = [](MainWindow &window, bool &cancel) {
        projectFileCommandsOf(window).querySaveOnUnload(cancel);
    };
}

} // namespace mainwindow::projectfiles
