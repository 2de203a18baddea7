/*
 * Runs the commands that put another project in place of the one being edited: new, close, and
 * open by dialog or by path. Each first asks the save question and goes no further when the answer
 * is false. An open loads the file into a candidate and adopts it only when it loaded and does not
 * come from a newer library. Both roads share the filling depth, raised before the load and
 * lowered inside it, and a busy flag for the pointer.
 */
#include "ProjectFileCommands.h"

#include "FileVersionRules.h"
#include "ProjectFilePaths.h"
#include "WindowCaption.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"

namespace mainwindow::projectfiles {

namespace {
constexpr const char *kProjectFormatTag = "PWF";
constexpr const char *kOpenDialogTitle = "Open setup file";
} // namespace

ProjectFileCommands::ProjectFileCommands(ProjectFileServices services) : m_s(services) {}

bool ProjectFileCommands::querySave()
{
    if (m_s.window.shiftHeld() || !m_s.document.hasSetup())
        return true;
    if (!m_s.document.changed())
        return true;
    const int id = m_s.document.hasFile() ? 101 : 100;
    const int answer = m_s.messages.show(id, common::messages::YesNoCancel | common::messages::Question,
                                         {m_s.document.fileName()});
    // A save that did not complete answers false as well, so the changed project is not replaced.
    // Below, Cancel and a closed box also give false; No alone gives up the changes.
    if (answer == common::messages::Yes)
        return saveProject(false);
    return answer == common::messages::No;
}

// Unlike querySave this ignores Shift. It leaves cancel untouched when nothing needs saving or the
// answer is No, so the caller must set it to false beforehand.
bool ProjectFileCommands::querySaveOnUnload(bool &cancel)
{
    if (!m_s.document.hasSetup() || !m_s.document.changed())
        return true;
    const int id = m_s.document.hasFile() ? 103 : 102;
    const int answer = m_s.messages.show(id, common::messages::YesNoCancel | common::messages::Question,
                                         {m_s.document.fileName()});
    if (answer == common::messages::Yes) {
        const bool saved = saveProject(false);
        cancel = !saved;
        return saved;
    }
    if (answer == common::messages::No)
        return true;
    // Cancel, or the box closed without an answer: the window stays.
    cancel = true;
    return false;
}

void ProjectFileCommands::fileNew()
{
    if (!querySave())
        return;
    startNewSetup();
}

void ProjectFileCommands::fileClose()
{
    fileNew();
}

// Asks nothing, so callers must have settled the save question. Inside a load the depth goes from
// 1 to 2 and back to 1, and the pages stay in filling mode until the load lowers it to 0.
void ProjectFileCommands::startNewSetup()
{
    raiseFilling();
    m_s.pages.prepareForNewSetup();
    m_s.pages.initApplication();
    lowerFilling();
}

std::optional<QString> ProjectFileCommands::askForFile(DialogKind kind, const QString &title,
                                                       const QString &initialFolder, bool folderMustExist)
{
    // Without a remembered folder the dialog starts beside the open project
    // or in the documents folder, not in the working directory.
    const QString folder = initialFolder.isEmpty()
                               ? common::dialogStartFolder(m_s.document.filePath(), QString())
                               : initialFolder;
    const FileDialogRequest request{title, folder, m_dialogFileName, folderMustExist, QString()};
    const std::optional<QString> chosen = kind == DialogKind::Open ? m_s.dialogs.chooseFileToOpen(request)
                                                                   : m_s.dialogs.chooseFileToSave(request);
    // An empty path counts as a cancel. The remembered name changes only on a real choice, and
    // open and save requests share it.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    m_dialogFileName = *chosen;
    return chosen;
}

bool ProjectFileCommands::showOpenDialog(QString &path)
{
    const std::optional<QString> chosen =
        askForFile(DialogKind::Open, QString::fromUtf8(kOpenDialogTitle), m_s.locations.openLocation(), true);
    if (!chosen)
        return false;
    path = *chosen;
    m_s.locations.setOpenLocation(folderOf(path));
    return true;
}

bool ProjectFileCommands::adoptLoadedProject(const QString &path, const std::function<void()> &beforeRefresh)
{
    // Adopting comes first because the caption, beforeRefresh and the status texts read the
    // document, which must already be the new project.
    m_s.document.adoptCandidate();
    updateWindowCaption(
        mainwindow::caption::captionFileName(m_s.document.fileName(), m_s.files.isReadOnly(path)));
    beforeRefresh();
    // On false the pages have already started a new setup, so the file must not enter the recent
    // list or be reported as opened.
    if (!m_s.pages.refreshAllTabs())
        return false;
    if (!m_s.document.filePath().isEmpty())
        m_s.recentFiles.add(m_s.document.filePath());
    showOpenedStatus(path);
    m_s.window.setUserPanel(m_s.document.savedBy());
    return true;
}

void ProjectFileCommands::fileOpen()
{
    if (!querySave())
        return;
    // Raised before the dialog, so a cancel has to lower it here; after a choice loadProjectFile
    // does.
    raiseFilling();
    QString path;
    if (!showOpenDialog(path)) {
        lowerFilling();
        return;
    }
    loadProjectFile(path, OpenRoad::Dialog);
}

bool ProjectFileCommands::openProjectFile(const QString &path)
{
    // True although nothing was opened: openRecentFile removes an entry on false, and stopping at
    // the question must not cost the user the entry.
    if (!querySave())
        return true;
    raiseFilling();
    return loadProjectFile(path, OpenRoad::Path);
}

bool ProjectFileCommands::loadProjectFile(const QString &path, OpenRoad road)
{
    const bool byDialog = road == OpenRoad::Dialog;
    bool opened = false;
    setBusy(true);
    m_s.messages.status(230, {fileNameOf(path)});

    const LoadAttempt attempt = m_s.document.loadCandidate(path);
    const bool newer =
        mainwindow::filerules::isNewerFile(attempt.savedByVersion, m_s.document.libraryVersion());
    if (attempt.loaded && !newer) {
        opened = adoptLoadedProject(path, [&] {
            if (byDialog) {
                const QString shownName =
                    m_s.document.filePath().isEmpty() ? QStringLiteral("?") : fileNameOf(path);
                m_s.messages.status(229, {shownName, m_s.document.savedByVersion()});
            } else if (mainwindow::filerules::predatesClassifiable(m_s.document.savedByVersion())) {
                m_s.pages.markClassifiableIneligible();
                m_s.pages.updateClassifiableCheckbox(false);
            }
        });
    } else {
        // The load went into a setup of its own: the project being edited is
        // still whole, and a refused file never becomes the current project.
        m_s.document.discardCandidate();
        // By dialog, a file that fails without the project tag gets message 94 and the current
        // project stays. A newer file gets the notice, whether or not it loaded, and the project
        // stays too. Other failures, such as a "PWF" file that did not load, end in a default
        // setup and message 104.
        if (byDialog && !attempt.loaded && attempt.formatTag != QLatin1String(kProjectFormatTag)) {
            m_s.messages.showWithDetail(94, common::messages::OkOnly | common::messages::Exclamation, {path},
                                        attempt.reason);
        } else if (newer) {
            showNewerFileNotice(attempt.savedByVersion);
        } else {
            // The user has answered the save question already.
            startNewSetup();
            // Without the reason (line, member, value) nobody could tell
            // what is wrong with the file.
            m_s.messages.showWithDetail(104, common::messages::OkOnly | common::messages::Exclamation, {path},
                                        attempt.reason);
        }
        // "Opening ..." would stay on the status bar otherwise.
        m_s.messages.status(233, {});
    }

    // The Classifiable check runs while the pages still fill after the
    // dialog, so it writes nothing into the setup; after an open by path
    // it runs once they are done and stores the check box's state.
    if (!byDialog)
        lowerFilling();
    setBusy(false);
    m_s.pages.updateClassifiableEligibility();
    m_s.pages.updateClassifiableCheckbox(false);
    if (byDialog)
        lowerFilling();
    return opened;
}

void ProjectFileCommands::openRecentFile(const QString &key)
{
    const QString path = m_s.recentFiles.path(RecentFileList::numberOfKey(key));
    if (path.isEmpty())
        return;
    // A file refused as too new also gives false, so its entry goes after the notice.
    if (!openProjectFile(path))
        m_s.recentFiles.remove(key);
}

void ProjectFileCommands::updateWindowCaption(const QString &fileName)
{
    m_s.window.setCaption(mainwindow::caption::windowCaptionText(fileName));
    m_s.window.setCloseEnabled(mainwindow::caption::closeEnabled(fileName));
}

void ProjectFileCommands::showNewerFileNotice(const QString &savedByVersion)
{
    // The pointer returns to normal before the modal notice waits for the user; the caller's later
    // setBusy(false) then changes nothing.
    setBusy(false);
    const QString text = m_s.messages.text(
        199, {mainwindow::filerules::libraryFileVersion(m_s.document.libraryVersion()), savedByVersion});
    m_s.dialogs.showVersionConflict(text);
}

void ProjectFileCommands::showOpenedStatus(const QString &path)
{
    const QString savedBy = m_s.document.savedByVersion();
    const int id = mainwindow::filerules::openedStatusId(savedBy, m_s.document.libraryVersion());
    // Message 231 takes the version as a second argument; any other id is shown as 232.
    if (id == 231)
        m_s.messages.status(231, {fileNameOf(path), savedBy});
    else
        m_s.messages.status(232, {fileNameOf(path)});
}

// Counts nested users: with raise, raise, lower, lower the pages are told at the first and the
// last call.
void ProjectFileCommands::raiseFilling()
{
    if (m_fillingDepth++ == 0)
        m_s.pages.setFillingControls(true);
}

void ProjectFileCommands::lowerFilling()
{
    // A surplus lower has no effect; a negative depth would keep the next raise from switching the
    // flag on.
    if (m_fillingDepth > 0 && --m_fillingDepth == 0)
        m_s.pages.setFillingControls(false);
}

void ProjectFileCommands::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_s.window.setBusyCursor(busy);
}

} // namespace mainwindow::projectfiles
