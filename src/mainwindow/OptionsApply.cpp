/*
 * Reads the stored folder values into the dialog's folder rows and writes a confirmed dialog back
 * to the settings. Before writing, apply makes sure that a save folder marked for constant use
 * exists, asking whether to create it if it does not. Each way of giving up returns ahead of the
 * first write, so a result with stored false means untouched settings. Questions and messages go
 * through the Asker, which a caller can replace.
 */
#include "OptionsApply.h"

#include "common/FileHelpers.h"
#include "common/Messages.h"

namespace mainwindow {

namespace {

enum : int { kAskCreateFolder = 95, kCannotCreateFolder = 96 };

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isFolder(const QString &path)
{
    return common::folderExists(path);
}

} // namespace

FolderOptions loadFolderOptions(const OptionsSettings &settings)
{
    FolderOptions folders;
    folders.openAlways = settings.flag("FileOpenLocationAlways");
    folders.openFolder = settings.text("FileOpenLocation").value_or(QString());
    folders.saveAlways = settings.flag("FileSaveLocationAlways");
    folders.saveFolder = settings.text("FileSaveLocation").value_or(QString());
    return folders;
}

QString normalisedSaveFolder(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder;
    return folder + '/';
}

OptionsApplier::OptionsApplier(OptionsSettings &settings, Asker ask)
    : m_settings(settings), m_ask(std::move(ask))
{
    // An empty Asker is replaced here, so apply can call m_ask without testing it first.
    if (!m_ask)
        m_ask = [](int id, std::uint32_t style, const QStringList &args) {
            return common::messages::showMessageArgs(id, style, args);
        };
}

OptionsApplyResult OptionsApplier::apply(const OptionsChoice &choice)
{
    const FolderOptions &folders = choice.folders;
    // This one form serves the check, the messages, the settings and the result: "D:/Out" becomes
    // "D:/Out/" in all four.
    const QString saveFolder = normalisedSaveFolder(folders.saveFolder);

    // First the check that may keep the dialog open, so that a refused
    // dialog has stored nothing.
    if (!saveFolder.isEmpty() && folders.saveAlways && !isFolder(saveFolder)) {
        if (m_ask(kAskCreateFolder, common::messages::YesNo | common::messages::Question, {saveFolder}) !=
            common::messages::Yes)
            return {false, saveFolder};
        // The folder test that follows decides whether creation worked, not this call.
        common::makePath(saveFolder);
        if (!isFolder(saveFolder)) {
            m_ask(kCannotCreateFolder, common::messages::OkOnly | common::messages::Exclamation,
                  {saveFolder});
            return {false, saveFolder};
        }
    }

    if (choice.commPort)
        m_settings.setCommPort(*choice.commPort, choice.commDevice);
    m_settings.setText("FileOpenLocationAlways", flag(folders.openAlways));
    // An empty open folder is not written, so the one stored before remains; an emptied save
    // folder is written, and its flag is forced to "0".
    if (!folders.openFolder.isEmpty())
        m_settings.setText("FileOpenLocation", folders.openFolder);
    if (saveFolder.isEmpty()) {
        m_settings.setText("FileSaveLocationAlways", flag(false));
        m_settings.setText("FileSaveLocation", QString());
    } else {
        m_settings.setText("FileSaveLocationAlways", flag(folders.saveAlways));
        // An unchecked box keeps the save folder remembered last.
        if (folders.saveAlways)
            m_settings.setText("FileSaveLocation", saveFolder);
    }
    m_settings.setProgramMode(choice.mode);
    return {true, saveFolder};
}

} // namespace mainwindow
