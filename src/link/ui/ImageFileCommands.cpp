#include "ImageFileCommands.h"

#include "link/SetupImageFile.h"
#include "setup/Setup.h"

#include <QFileDialog>

namespace unitlink::ui {

namespace {

const QString kFilter = QStringLiteral("Log files (*.log);;All files (*)");
const QString kSaveTitle = QStringLiteral("Save Log File");

class SystemImageFileDialogs final : public ImageFileDialogs {
public:
    std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &filter) override
    {
        const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    std::optional<QString> chooseFileToSave(QWidget *parent, const QString &title,
                                            const QString &filter) override
    {
        // QFileDialog asks before it replaces an existing file.
        const QString path = QFileDialog::getSaveFileName(parent, title, QString(), filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
};

ImageFileDialogs *&installedDialogs()
{
    static ImageFileDialogs *dialogs = nullptr;
    return dialogs;
}

} // namespace

ImageFileDialogs &imageFileDialogs()
{
    static SystemImageFileDialogs system;
    return installedDialogs() ? *installedDialogs() : system;
}

void setImageFileDialogs(ImageFileDialogs *dialogs)
{
    installedDialogs() = dialogs;
}

common::Status saveWordImageFile(QWidget *parent, const setup::SetupImage &words)
{
    const auto path = imageFileDialogs().chooseFileToSave(parent, kSaveTitle, kFilter);
    if (!path)
        return common::Status::ok();
    return writeImageFile(*path, words);
}

common::Status saveSetupImageFile(QWidget *parent, const setup::Setup &setup)
{
    const auto path = imageFileDialogs().chooseFileToSave(parent, kSaveTitle, kFilter);
    if (!path)
        return common::Status::ok();
    return writeImageFile(*path, setup.encodeImage());
}

common::Result<bool> readSetupImageFile(QWidget *parent, bool swap, setup::Setup &setup,
                                        const QString &firmware)
{
    const auto path = imageFileDialogs().chooseFileToOpen(parent, kFilter);
    if (!path)
        return common::Result<bool>::ok(false);
    if (const common::Status decoded = decodeImageFile(*path, swap, setup, firmware); !decoded)
        return common::Result<bool>::fail(decoded.error());
    return common::Result<bool>::ok(true);
}

} // namespace unitlink::ui
