// Save and Save As of the project-file commands.
#include "FileVersionRules.h"
#include "ProjectFileCommands.h"
#include "ProjectFilePaths.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

namespace projectfiles {

namespace {
QString SaveDialogTitle(bool saveAs)
{
    return QStringLiteral("Save ") + QString::fromUtf8(program::kTitle) + (saveAs ? " File As" : " File");
}
} // namespace

bool ProjectFileCommands::SaveProject(bool saveAs)
{
    if (!m_s.pages.validateCurrentPage())
        return false;
    if (!m_s.pages.checkStandbyRelaySetup()) {
        m_s.messages.status(260, {});
        return false;
    }
    if (saveAs) {
        if (!SaveProjectFileAs()) {
            m_s.messages.status(260, {});
            return false;
        }
        m_s.recentFiles.add(m_s.document.filePath());
        m_s.messages.status(234, {m_s.document.fileName()});
        m_s.window.setUserPanel(m_s.document.savedBy());
        return true;
    }

    const QString savedByVersion = m_s.document.savedByVersion();
    if (filerules::IsOlderFile(savedByVersion, m_s.document.libraryVersion())) {
        // Asked even with Shift held or in expert mode.
        if (m_s.messages.show(196, messages::OkCancel | messages::Question, {savedByVersion}) != messages::Ok)
            return false;
    }
    if (!SaveProjectFile()) {
        m_s.messages.status(260, {});
        return false;
    }
    m_s.recentFiles.add(m_s.document.filePath());
    m_s.messages.status(261, {m_s.document.fileName()});
    m_s.window.setUserPanel(m_s.document.savedBy());
    return true;
}

bool ProjectFileCommands::SaveProjectFile()
{
    ProjectDocument &document = m_s.document;
    if (document.hasFile()) {
        const QString path = document.filePath();
        const QString savedByVersion = document.savedByVersion();
        // A file of a newer version is never written back in place in this
        // version's format: the user picks the file to write.
        if (filerules::IsNewerFile(savedByVersion, document.libraryVersion()))
            return SaveProjectFileAs();

        bool madeWritable = false;
        switch (confirmWritable(path, document.fileName(), madeWritable)) {
        case WriteConsent::Granted:
            break;
        case WriteConsent::Declined:
            // No to the read-only question keeps the file as it is; the project
            // goes to a new file instead and no later question overrides that.
            return SaveProjectFileAs();
        case WriteConsent::Failed:
            return false;
        }
        int answer = messages::Yes;
        if (!m_s.window.shiftHeld() && !m_s.window.expertMode() &&
            filerules::NeedsFormatQuestion(savedByVersion))
            answer = m_s.messages.show(106, messages::YesNoCancel | messages::Question, {savedByVersion});
        if (answer != messages::Yes) {
            if (madeWritable)
                m_s.files.setWritable(path, false);
            return answer == messages::No ? SaveProjectFileAs() : false;
        }
        const Status written = writeTo(QString(), madeWritable, path);
        if (!written)
            return afterFailedWrite(path, written, true);
    } else {
        FileDialogRequest request;
        request.title = SaveDialogTitle(false);
        request.initialFolder = m_s.locations.saveLocation();
        request.fileName = m_dialogFileName;
        request.folderMustExist = false;
        const std::optional<QString> chosen = m_s.dialogs.chooseFileToSave(request);
        if (!chosen || chosen->isEmpty())
            return false;
        const QString path = *chosen;
        m_dialogFileName = path;
        const QString folder = FolderOf(path);
        bool madeWritable = false;
        if (m_s.files.exists(path)) {
            if (confirmWritable(path, path, madeWritable) != WriteConsent::Granted)
                return false;
        } else if (!folder.isEmpty() && !m_s.files.folderExists(folder)) {
            const QString question = "Folder " + folder + " does not ecists. Do you want to create it?";
            if (m_s.messages.showText(question, messages::YesNo | messages::Question) == messages::Yes &&
                !m_s.files.createFolder(folder)) {
                m_s.messages.showText("Unable to create folder " + folder + "!",
                                      messages::OkOnly | messages::Exclamation);
                return false;
            }
        }
        const Status written = writeTo(path, madeWritable, path);
        m_s.locations.setSaveLocation(folder);
        if (!written)
            return afterFailedWrite(path, written, false);
    }
    UpdateWindowCaption(m_s.document.fileName());
    return true;
}

bool ProjectFileCommands::SaveProjectFileAs()
{
    m_dialogFileName = m_s.document.filePath();
    FileDialogRequest request;
    request.title = SaveDialogTitle(true);
    request.initialFolder = m_s.locations.saveLocation();
    request.fileName = m_dialogFileName;
    request.folderMustExist = true;
    const std::optional<QString> chosen = m_s.dialogs.chooseFileToSave(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = *chosen;
    m_dialogFileName = path;
    bool madeWritable = false;
    if (m_s.files.exists(path) && confirmWritable(path, path, madeWritable) != WriteConsent::Granted)
        return false;
    const Status written = writeTo(path, madeWritable, path);
    m_s.locations.setSaveLocation(FolderOf(path));
    if (!written)
        return afterFailedWrite(path, written, false);
    UpdateWindowCaption(m_s.document.fileName());
    return true;
}

// Tells why a file was not written. When the folder of the project's own
// file has gone (a removed drive, a deleted folder) the project can still be
// saved elsewhere, so Save As is offered; its result is the save's result.
bool ProjectFileCommands::afterFailedWrite(const QString &path, const Status &written, bool offerSaveAs)
{
    const QString folder = FolderOf(path);
    if (offerSaveAs && !folder.isEmpty() && !m_s.files.folderExists(folder)) {
        const QString question = "The folder " + folder +
                                 " no longer exists, so the project was not saved.\n"
                                 "Do you want to save it under another name?";
        if (m_s.messages.showTextWithDetail(question, messages::YesNo | messages::Exclamation,
                                            written.error()) == messages::Yes)
            return SaveProjectFileAs();
        return false;
    }
    m_s.messages.showWithDetail(260, messages::OkOnly | messages::Exclamation, {}, written.error());
    return false;
}

// Asks before a read-only file is made writable. madeWritable tells whether
// its permission was changed and must go back should the write not happen.
ProjectFileCommands::WriteConsent
ProjectFileCommands::confirmWritable(const QString &path, const QString &shownName, bool &madeWritable)
{
    madeWritable = false;
    if (!m_s.files.isReadOnly(path))
        return WriteConsent::Granted;
    const int answer =
        m_s.messages.show(189, messages::YesNo | messages::Question | messages::DefaultButton2, {shownName});
    if (answer != messages::Yes)
        return WriteConsent::Declined;
    if (!m_s.files.setWritable(path, true))
        return WriteConsent::Failed;
    madeWritable = true;
    return WriteConsent::Granted;
}

// Writes the project (to its own file when path is empty) after testing that
// the target can be written. A file made writable for the save is made
// read-only again when nothing was written, so a failed save leaves it as it was.
Status ProjectFileCommands::writeTo(const QString &path, bool madeWritable, const QString &restorePath)
{
    Status written = Status::fail(QStringLiteral("The file cannot be opened for writing."));
    if (m_s.files.touchFile(restorePath)) {
        setBusy(true);
        written = m_s.document.saveFile(path);
        setBusy(false);
    }
    if (!written && madeWritable)
        m_s.files.setWritable(restorePath, false);
    return written;
}

} // namespace projectfiles
