// Save and Save As of the project-file commands.
#include "FileVersionRules.h"
#include "ProjectFileCommands.h"
#include "ProjectFilePaths.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

namespace mainwindow::projectfiles {

namespace {
QString saveDialogTitle(bool saveAs)
{
    return QStringLiteral("Save ") + QString::fromUtf8(common::program::kTitle) +
           (saveAs ? " File As" : " File");
}
} // namespace

bool ProjectFileCommands::saveProject(bool saveAs)
{
    if (!m_s.pages.validateCurrentPage())
        return false;
    if (!m_s.pages.checkStandbyRelaySetup()) {
        m_s.messages.status(260, {});
        return false;
    }
    if (saveAs) {
        if (!saveProjectFileAs()) {
            m_s.messages.status(260, {});
            return false;
        }
        m_s.recentFiles.add(m_s.document.filePath());
        m_s.messages.status(234, {m_s.document.fileName()});
        m_s.window.setUserPanel(m_s.document.savedBy());
        return true;
    }

    const QString savedByVersion = m_s.document.savedByVersion();
    if (mainwindow::filerules::isOlderFile(savedByVersion, m_s.document.libraryVersion())) {
        // Asked even with Shift held or in expert mode.
        if (m_s.messages.show(196, common::messages::OkCancel | common::messages::Question,
                              {savedByVersion}) != common::messages::Ok)
            return false;
    }
    if (!saveProjectFile()) {
        m_s.messages.status(260, {});
        return false;
    }
    m_s.recentFiles.add(m_s.document.filePath());
    m_s.messages.status(261, {m_s.document.fileName()});
    m_s.window.setUserPanel(m_s.document.savedBy());
    return true;
}

bool ProjectFileCommands::saveProjectFile()
{
    ProjectDocument &document = m_s.document;
    if (document.hasFile()) {
        const QString path = document.filePath();
        const QString savedByVersion = document.savedByVersion();
        // A file of a newer version is never written back in place in this
        // version's format: the user picks the file to write.
        if (mainwindow::filerules::isNewerFile(savedByVersion, document.libraryVersion()))
            return saveProjectFileAs();

        bool madeWritable = false;
        switch (confirmWritable(path, document.fileName(), madeWritable)) {
        case WriteConsent::Granted:
            break;
        case WriteConsent::Declined:
            // No to the read-only question keeps the file as it is; the project
            // goes to a new file instead and no later question overrides that.
            return saveProjectFileAs();
        case WriteConsent::Failed:
            return false;
        }
        int answer = common::messages::Yes;
        if (!m_s.window.shiftHeld() && !m_s.window.expertMode() &&
            mainwindow::filerules::needsFormatQuestion(savedByVersion))
            answer = m_s.messages.show(106, common::messages::YesNoCancel | common::messages::Question,
                                       {savedByVersion});
        if (answer != common::messages::Yes) {
            if (madeWritable)
                m_s.files.setWritable(path, false);
            return answer == common::messages::No ? saveProjectFileAs() : false;
        }
        const common::Status written = writeTo(QString(), madeWritable, path);
        if (!written)
            return afterFailedWrite(path, written, true);
    } else {
        const std::optional<QString> chosen =
            askForFile(DialogKind::Save, saveDialogTitle(false), m_s.locations.saveLocation(), false);
        if (!chosen)
            return false;
        const QString path = *chosen;
        const QString folder = folderOf(path);
        bool madeWritable = false;
        if (m_s.files.exists(path)) {
            if (confirmWritable(path, path, madeWritable) != WriteConsent::Granted)
                return false;
        } else if (!folder.isEmpty() && !m_s.files.folderExists(folder)) {
            const QString question = "Folder " + folder + " does not ecists. Do you want to create it?";
            if (m_s.messages.showText(question, common::messages::YesNo | common::messages::Question) ==
                    common::messages::Yes &&
                !m_s.files.createFolder(folder)) {
                m_s.messages.showText("Unable to create folder " + folder + "!",
                                      common::messages::OkOnly | common::messages::Exclamation);
                return false;
            }
        }
        const common::Status written = writeTo(path, madeWritable, path);
        m_s.locations.setSaveLocation(folder);
        if (!written)
            return afterFailedWrite(path, written, false);
    }
    updateWindowCaption(m_s.document.fileName());
    return true;
}

bool ProjectFileCommands::saveProjectFileAs()
{
    m_dialogFileName = m_s.document.filePath();
    const std::optional<QString> chosen =
        askForFile(DialogKind::Save, saveDialogTitle(true), m_s.locations.saveLocation(), true);
    if (!chosen)
        return false;
    const QString path = *chosen;
    bool madeWritable = false;
    if (m_s.files.exists(path) && confirmWritable(path, path, madeWritable) != WriteConsent::Granted)
        return false;
    const common::Status written = writeTo(path, madeWritable, path);
    m_s.locations.setSaveLocation(folderOf(path));
    if (!written)
        return afterFailedWrite(path, written, false);
    updateWindowCaption(m_s.document.fileName());
    return true;
}

// Tells why a file was not written. When the folder of the project's own
// file has gone (a removed drive, a deleted folder) the project can still be
// saved elsewhere, so Save As is offered; its result is the save's result.
bool ProjectFileCommands::afterFailedWrite(const QString &path, const common::Status &written,
                                           bool offerSaveAs)
{
    const QString folder = folderOf(path);
    if (offerSaveAs && !folder.isEmpty() && !m_s.files.folderExists(folder)) {
        const QString question = "The folder " + folder +
                                 " no longer exists, so the project was not saved.\n"
                                 "Do you want to save it under another name?";
        if (m_s.messages.showTextWithDetail(question, common::messages::YesNo | common::messages::Exclamation,
                                            written.error()) == common::messages::Yes)
            return saveProjectFileAs();
        return false;
    }
    m_s.messages.showWithDetail(260, common::messages::OkOnly | common::messages::Exclamation, {},
                                written.error());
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
    const int answer = m_s.messages.show(
        189, common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2,
        {shownName});
    if (answer != common::messages::Yes)
        return WriteConsent::Declined;
    if (!m_s.files.setWritable(path, true))
        return WriteConsent::Failed;
    madeWritable = true;
    return WriteConsent::Granted;
}

// Writes the project (to its own file when path is empty) after testing that
// the target can be written. A file made writable for the save is made
// read-only again when nothing was written, so a failed save leaves it as it was.
common::Status ProjectFileCommands::writeTo(const QString &path, bool madeWritable,
                                            const QString &restorePath)
{
    common::Status written = common::Status::fail(QStringLiteral("The file cannot be opened for writing."));
    if (m_s.files.touchFile(restorePath)) {
        setBusy(true);
        written = m_s.document.saveFile(path);
        setBusy(false);
    }
    if (!written && madeWritable)
        m_s.files.setWritable(restorePath, false);
    return written;
}

} // namespace mainwindow::projectfiles
