#pragma once

namespace mainwindow {
class RecentFileList;
}
namespace mainwindow {
class MainWindow;
}
namespace mainwindow {
struct MainWindowHooks;
}

namespace mainwindow::projectfiles {

class ProjectFileCommands;

// Plugs the project-file commands into the main window: the File menu's New,
// Open, Save, Save As and Close, the recent files, the caption and the save
// question when the window closes. Hooks set before are kept and run first.
void installProjectFileHooks(MainWindowHooks &hooks);

// The project-file commands of a main window and its recent-file list,
// created on first use and living as long as the window.
ProjectFileCommands &projectFileCommandsOf(MainWindow &window);
RecentFileList &recentFilesOf(MainWindow &window);

} // namespace mainwindow::projectfiles
