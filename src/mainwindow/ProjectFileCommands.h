#pragma once

#include "ProjectFileSeams.h"
#include "RecentFileList.h"

#include <QString>

#include <functional>
#include <optional>

namespace mainwindow::projectfiles {

// The filter of the project-file dialogs, as Qt takes it.
inline constexpr const char *kProjectFileFilter = "Parvel R3 Files (*.pwf3);;All files (*)";

// Everything the file commands reach.
struct ProjectFileServices {
    ProjectDocument &document;
    ProjectPages &pages;
    ProjectWindow &window;
    ProjectFileDialogs &dialogs;
    ProjectMessages &messages;
    ProjectFileSystem &files;
    ProjectLocations &locations;
    RecentFileList &recentFiles;
};

// The commands that replace, open and save the project being edited, with
// the questions, status texts and version rules around them.
class ProjectFileCommands {
public:
    explicit ProjectFileCommands(ProjectFileServices services);

    // Asks whether a changed project is to be saved before it is replaced.
    // True: go on. Shift skips the question.
    bool querySave();
    // The same question when the main window closes; cancel is set when the
    // user cancelled or the save did not complete. True: saved or not needed.
    bool querySaveOnUnload(bool &cancel);

    // A fresh default setup, after the save question.
    void fileNew();
    void fileClose();
    // Chooses a project file in the open dialog and opens it.
    void fileOpen();
    // The open dialog; true and the path when a file was chosen.
    bool showOpenDialog(QString &path);
    // Opens a file by its path (recent files, command line "-f"). False: the
    // file was not opened; true: opened, or the user stopped at the save question.
    bool openProjectFile(const QString &path);
    // The recent-file command of a menu key ("file1" to "file8"): opens the
    // entry's file and removes the entry when it did not open.
    void openRecentFile(const QString &key);

    // Save (saveAs false) and Save As. True: the project was written.
    bool saveProject(bool saveAs);
    // Writes to the current file, or asks for one when the project has none.
    bool saveProjectFile();
    // Asks for a file name and writes there.
    bool saveProjectFileAs();

    // Caption "Parvel R3 - fileName" (bare title for an empty name) and the
    // Close command's state.
    void updateWindowCaption(const QString &fileName);

private:
    void startNewSetup();
    // The one load sequence of both roads that open a project file: the
    // open dialog, and a path (a recent file, the command line's "-f").
    // Runs with the pages filling (raised by the caller, lowered here).
    // True when the file became the current project.
    enum class OpenRoad { Dialog, Path };
    bool loadProjectFile(const QString &path, OpenRoad road);
    // Makes the loaded candidate the current project: caption, then
    // beforeRefresh, then the pages; when they show it, the recent files,
    // the "opened" status and the user panel. False when the pages failed.
    bool adoptLoadedProject(const QString &path, const std::function<void()> &beforeRefresh);
    // Asks with the shared dialog (the file name of its last use offered)
    // and remembers the answer; empty when cancelled.
    enum class DialogKind { Open, Save };
    std::optional<QString> askForFile(DialogKind kind, const QString &title, const QString &initialFolder,
                                      bool folderMustExist);
    void showNewerFileNotice(const QString &savedByVersion);
    void showOpenedStatus(const QString &path);
    enum class WriteConsent { Granted, Declined, Failed };
    WriteConsent confirmWritable(const QString &path, const QString &shownName, bool &madeWritable);
    common::Status writeTo(const QString &path, bool madeWritable, const QString &restorePath);
    bool afterFailedWrite(const QString &path, const common::Status &written, bool offerSaveAs);
    void raiseFilling();
    void lowerFilling();
    void setBusy(bool busy);

    ProjectFileServices m_s;
    int m_fillingDepth = 0;
    bool m_busy = false;
    // The file name the shared dialog holds from its last use.
    QString m_dialogFileName;
};

} // namespace mainwindow::projectfiles
