#pragma once

// The setup image files of debug mode, from the windows' side: the file
// dialogs ("Log files (*.log)", the save dialog titled "Save Log File"
// asking before it replaces a file) and the three procedures the transfer
// runs call. Cancelling a dialog does nothing.

#include "common/Seam.h"

#include "common/Result.h"
#include "setup/SetupImage.h"

#include <QString>

#include <optional>

class QWidget;

namespace setup {
class Setup;
}

namespace unitlink::ui {

// The file dialogs; tests set their own.
class ImageFileDialogs {
public:
    virtual ~ImageFileDialogs() = default;
    // The chosen path; nothing when the user cancelled. The dialog starts
    // in startFolder.
    virtual std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &filter,
                                                    const QString &startFolder) = 0;
    // Asks before an existing file is replaced.
    virtual std::optional<QString> chooseFileToSave(QWidget *parent, const QString &title,
                                                    const QString &filter, const QString &startFolder) = 0;
};

// The dialogs in use: the system's unless others are installed (nullptr is
// none). The installer keeps ownership.
ImageFileDialogs &imageFileDialogs();
common::Seam<ImageFileDialogs *> &imageFileDialogsSeam();

// Asks for a file and writes the words into it. A write that fails is
// reported; a cancelled dialog writes nothing and counts as done.
common::Status saveWordImageFile(QWidget *parent, const setup::SetupImage &words);

// The same with the setup's encoded image.
common::Status saveSetupImageFile(QWidget *parent, const setup::Setup &setup);

// Asks for a file and has the setup decode it (its bytes swapped first when
// asked) for the firmware: true when it did, false when the dialog was
// cancelled. Fails when the file could not be read or decoded. The setup
// changes only when it gives true.
common::Result<bool> readSetupImageFile(QWidget *parent, bool swap, setup::Setup &setup,
                                        const QString &firmware);

} // namespace unitlink::ui
