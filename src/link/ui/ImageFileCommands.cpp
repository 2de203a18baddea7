/*
 * Connects the file dialogs to the reading and writing of setup image files. Each command asks for
 * a path, starting in the folder remembered for this kind of file, remembers the chosen one and
 * then hands the path to the image file routines. The dialogs are reached through a seam, so a
 * replacement can answer without opening a window. Cancelling is not an error: the save commands
 * return ok and the read command returns false.
 */
#include "ImageFileCommands.h"

#include "common/DialogFolders.h"
#include "link/SetupImageFile.h"
#include "setup/Setup.h"

#include <QFileDialog>

namespace unitlink::ui {

namespace {

const QString kFilter = QStringLiteral("Log files (*.log);;All files (*)");
const QString kSaveTitle = QStringLiteral("Save Log File");

class SystemImageFileDialogs final : public ImageFileDialogs {
public:
    std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &filter,
                                            const QString &startFolder) override
    {
        // Qt returns an empty string when the user cancels; it becomes nullopt here so that
        // callers have one test for a cancelled dialog.
        const QString path = QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    std::optional<QString> chooseFileToSave(QWidget *parent, const QString &title, const QString &filter,
                                            const QString &startFolder) override
    {
        // QFileDialog asks before it replaces an existing file.
        const QString path = QFileDialog::getSaveFileName(parent, title, startFolder, filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
};

// The image files are debug files of their own kind: they start where the
// last one went, never in the working directory.
std::optional<QString> chooseImageFileToSave(QWidget *parent, const QString &projectFilePath)
{
    // The folder is remembered under this kind as soon as a path is chosen, before the file is
    // written, so a write that fails still moves the next start folder.
    const QString kind = QString::fromUtf8(common::dialogkind::SetupImage);
    const auto path = imageFileDialogs().chooseFileToSave(parent, kSaveTitle, kFilter,
                                                          common::dialogStartFolder(projectFilePath, kind));
    if (path)
        common::rememberDialogFolder(kind, *path);
    return path;
}

} // namespace

ImageFileDialogs &imageFileDialogs()
{
    static SystemImageFileDialogs system;
    // The seam is consulted on each call, so installing or removing a replacement takes effect at
    // the next dialog.
    return imageFileDialogsSeam() ? *imageFileDialogsSeam().get() : system;
}

common::Seam<ImageFileDialogs *> &imageFileDialogsSeam()
{
    // A function-local static is built on first use, so the seam exists even when other static
    // initialisation asks for it early.
    static common::Seam<ImageFileDialogs *> seam;
    return seam;
}

common::Status saveWordImageFile(QWidget *parent, const setup::SetupImage &words)
{
    const auto path = chooseImageFileToSave(parent, QString());
    // A cancelled dialog gives the same ok as a finished write, so a caller cannot tell the two
    // apart from the status.
    if (!path)
        return common::Status::ok();
    return writeImageFile(*path, words);
}

common::Status saveSetupImageFile(QWidget *parent, const setup::Setup &setup)
{
    const auto path = chooseImageFileToSave(parent, setup.filePath());
    if (!path)
        return common::Status::ok();
    // The setup is encoded after the path is known, so a cancelled dialog costs no encoding.
    return writeImageFile(*path, setup.encodeImage());
}

common::Result<bool> readSetupImageFile(QWidget *parent, bool swap, setup::Setup &setup,
                                        const QString &firmware)
{
    const QString kind = QString::fromUtf8(common::dialogkind::SetupImage);
    const auto path = imageFileDialogs().chooseFileToOpen(parent, kFilter,
                                                          common::dialogStartFolder(setup.filePath(), kind));
    if (!path)
        return common::Result<bool>::ok(false);
    // Remembered before decoding: a file that turns out to be unreadable still sets the folder
    // where the next dialog starts.
    common::rememberDialogFolder(kind, *path);
    if (const common::Status decoded = decodeImageFile(*path, swap, setup, firmware); !decoded)
        return common::Result<bool>::fail(decoded.error());
    return common::Result<bool>::ok(true);
}

} // namespace unitlink::ui
