#include "ProjectFileCommands.h"

#include "FileVersionRules.h"
#include "ProjectFilePaths.h"
#include "WindowCaption.h"

#include "common/Messages.h"

namespace projectfiles {

namespace {
constexpr const char *kProjectFormatTag = "PWF";
constexpr const char *kOpenDialogTitle = "Open setup file";
} // namespace

ProjectFileCommands::ProjectFileCommands(ProjectFileServices services) : m_s(services) {}

bool ProjectFileCommands::QuerySave()
{
    if (m_s.window.shiftHeld() || !m_s.document.hasSetup())
        return true;
    if (!m_s.document.changed())
        return true;
    const int id = m_s.document.hasFile() ? 101 : 100;
    const int answer =
        m_s.messages.show(id, messages::YesNoCancel | messages::Question, {m_s.document.fileName()});
    if (answer == messages::Yes)
        return SaveProject(false);
    return answer == messages::No;
}

bool ProjectFileCommands::QuerySaveOnUnload(bool &cancel)
{
    if (!m_s.document.hasSetup() || !m_s.document.changed())
        return true;
    const int id = m_s.document.hasFile() ? 103 : 102;
    const int answer =
        m_s.messages.show(id, messages::YesNoCancel | messages::Question, {m_s.document.fileName()});
    if (answer == messages::Yes) {
        const bool saved = SaveProject(false);
        cancel = !saved;
        return saved;
    }
    if (answer == messages::No)
        return true;
    // Cancel, or the box closed without an answer: the window stays.
    cancel = true;
    return false;
}

void ProjectFileCommands::FileNew()
{
    if (!QuerySave())
        return;
    startNewSetup();
}

void ProjectFileCommands::FileClose()
{
    FileNew();
}

void ProjectFileCommands::startNewSetup()
{
    raiseFilling();
    m_s.pages.prepareForNewSetup();
    m_s.pages.initApplication();
    lowerFilling();
}

bool ProjectFileCommands::ShowOpenDialog(QString &path)
{
    FileDialogRequest request;
    request.title = QString::fromUtf8(kOpenDialogTitle);
    request.initialFolder = m_s.locations.openLocation();
    request.fileName = m_dialogFileName;
    request.folderMustExist = true;
    const std::optional<QString> chosen = m_s.dialogs.chooseFileToOpen(request);
    if (!chosen || chosen->isEmpty())
        return false;
    path = *chosen;
    m_dialogFileName = path;
    m_s.locations.setOpenLocation(FolderOf(path));
    return true;
}

void ProjectFileCommands::FileOpen()
{
    if (!QuerySave())
        return;
    raiseFilling();
    QString path;
    if (!ShowOpenDialog(path)) {
        lowerFilling();
        return;
    }
    setBusy(true);
    m_s.messages.status(230, {FileNameOf(path)});

    const LoadAttempt attempt = m_s.document.loadCandidate(path);
    const bool newer = filerules::IsNewerFile(attempt.savedByVersion, m_s.document.libraryVersion());
    if (attempt.loaded && !newer) {
        m_s.document.adoptCandidate();
        UpdateWindowCaption(caption::CaptionFileName(m_s.document.fileName(), m_s.files.isReadOnly(path)));
        const QString shownName = m_s.document.filePath().isEmpty() ? QStringLiteral("?") : FileNameOf(path);
        m_s.messages.status(229, {shownName, m_s.document.savedByVersion()});
        if (m_s.pages.refreshAllTabs() && !m_s.document.filePath().isEmpty()) {
            m_s.recentFiles.add(m_s.document.filePath());
            showOpenedStatus(path);
            m_s.window.setUserPanel(m_s.document.savedBy());
        }
    } else {
        // The load went into a setup of its own: the project being edited is
        // still whole, and a refused file never becomes the current project.
        m_s.document.discardCandidate();
        if (!attempt.loaded && attempt.formatTag != QLatin1String(kProjectFormatTag)) {
            m_s.messages.showWithDetail(94, messages::OkOnly | messages::Exclamation, {path}, attempt.reason);
        } else if (newer) {
            showNewerFileNotice(attempt.savedByVersion);
        } else {
            // The user has answered the save question already.
            startNewSetup();
            // Without the reason (line, member, value) nobody could tell
            // what is wrong with the file.
            m_s.messages.showWithDetail(104, messages::OkOnly | messages::Exclamation, {path},
                                        attempt.reason);
        }
        // "Opening ..." would stay on the status bar otherwise.
        m_s.messages.status(233, {});
    }

    setBusy(false);
    m_s.pages.updateClassifiableEligibility();
    m_s.pages.updateClassifiableCheckbox(false);
    lowerFilling();
}

bool ProjectFileCommands::OpenProjectFile(const QString &path)
{
    if (!QuerySave())
        return true;
    bool opened = false;
    raiseFilling();
    setBusy(true);
    m_s.messages.status(230, {FileNameOf(path)});

    const LoadAttempt attempt = m_s.document.loadCandidate(path);
    const bool newer = filerules::IsNewerFile(attempt.savedByVersion, m_s.document.libraryVersion());
    if (attempt.loaded && !newer) {
        m_s.document.adoptCandidate();
        if (filerules::PredatesClassifiable(m_s.document.savedByVersion())) {
            m_s.pages.markClassifiableIneligible();
            m_s.pages.updateClassifiableCheckbox(false);
        }
        UpdateWindowCaption(caption::CaptionFileName(m_s.document.fileName(), m_s.files.isReadOnly(path)));
        if (m_s.pages.refreshAllTabs()) {
            if (!m_s.document.filePath().isEmpty())
                m_s.recentFiles.add(m_s.document.filePath());
            opened = true;
            showOpenedStatus(path);
            m_s.window.setUserPanel(m_s.document.savedBy());
        }
    } else {
        m_s.document.discardCandidate();
        if (newer) {
            showNewerFileNotice(attempt.savedByVersion);
            m_s.messages.status(233, {});
        } else {
            startNewSetup();
            m_s.messages.showWithDetail(104, messages::OkOnly | messages::Exclamation, {path},
                                        attempt.reason);
            m_s.messages.status(233, {});
        }
    }

    lowerFilling();
    setBusy(false);
    m_s.pages.updateClassifiableEligibility();
    m_s.pages.updateClassifiableCheckbox(false);
    return opened;
}

void ProjectFileCommands::OpenRecentFile(const QString &key)
{
    const QString path = m_s.recentFiles.path(RecentFileList::NumberOfKey(key));
    if (path.isEmpty())
        return;
    if (!OpenProjectFile(path))
        m_s.recentFiles.remove(key);
}

void ProjectFileCommands::UpdateWindowCaption(const QString &fileName)
{
    m_s.window.setCaption(caption::WindowCaptionText(fileName));
    m_s.window.setCloseEnabled(caption::CloseEnabled(fileName));
}

void ProjectFileCommands::showNewerFileNotice(const QString &savedByVersion)
{
    setBusy(false);
    const QString text = m_s.messages.text(
        199, {filerules::LibraryFileVersion(m_s.document.libraryVersion()), savedByVersion});
    m_s.dialogs.showVersionConflict(text);
}

void ProjectFileCommands::showOpenedStatus(const QString &path)
{
    const QString savedBy = m_s.document.savedByVersion();
    const int id = filerules::OpenedStatusId(savedBy, m_s.document.libraryVersion());
    if (id == 231)
        m_s.messages.status(231, {FileNameOf(path), savedBy});
    else
        m_s.messages.status(232, {FileNameOf(path)});
}

void ProjectFileCommands::raiseFilling()
{
    if (m_fillingDepth++ == 0)
        m_s.pages.setFillingControls(true);
}

void ProjectFileCommands::lowerFilling()
{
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

} // namespace projectfiles
