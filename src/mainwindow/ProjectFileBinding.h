#pragma once

#include <functional>
#include <memory>

class QString;

namespace pagekit {
class CommandRegistry;
}

namespace mainwindow {
class MainWindow;
class RecentFileList;
} // namespace mainwindow

namespace mainwindow::projectfiles {

class ProjectFileCommands;

// The project-file commands of one main window over the disk, the settings
// store and the window's own pages: File New, Open, Save, Save As and Close,
// the recent files, the caption and the save question when the window
// closes. The window owns one for its whole life.
class WindowProjectFiles {
public:
    explicit WindowProjectFiles(MainWindow &window);
    ~WindowProjectFiles();

    ProjectFileCommands &commands();
    RecentFileList &recentFiles();

    // FileNew, FileOpen, FileSave, FileSaveAs and FileClose.
    void bindCommands(pagekit::CommandRegistry &registry);

    // The check that standby operation fits the relays before a save; the
    // transfer commands provide it (true when there is none).
    void setStandbyRelayCheck(std::function<bool()> check);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The project-file commands of a main window.
ProjectFileCommands &projectFileCommandsOf(MainWindow &window);

} // namespace mainwindow::projectfiles
