/*
 * Shows the dialogs of the file commands over one parent widget. Open and save requests go through
 * the same helper, which copies the request into a dialog setup and returns the user's choice; the
 * version notice is a dialog of its own.
 */
#include "ProjectFileDialogsQt.h"

#include "FileVersionConflictDialog.h"
#include "ProjectFileCommands.h"

#include "common/ui/ReusedFileDialog.h"

namespace mainwindow::projectfiles {

namespace {
std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request, bool save)
{
    // One dialog of each kind, reused (see common/ui/ReusedFileDialog.h).
    const bool projectFile = request.filter.isEmpty();
    common::ui::FileDialogSetup setup;
    setup.title = request.title;
    setup.folder = request.initialFolder;
    setup.fileName = request.fileName;
    // An empty filter marks a project-file request and gets the project filter; a caller's own
    // filter passes unchanged.
    setup.filter = projectFile ? QString::fromUtf8(kProjectFileFilter) : request.filter;
    setup.save = save;
    return common::ui::runReusedFileDialog(parent, save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                                           setup);
}
} // namespace

std::optional<QString> QtProjectFileDialogs::chooseFileToOpen(const FileDialogRequest &request)
{
    return runFileDialog(m_parent, request, false);
}

std::optional<QString> QtProjectFileDialogs::chooseFileToSave(const FileDialogRequest &request)
{
    return runFileDialog(m_parent, request, true);
}

void QtProjectFileDialogs::showVersionConflict(const QString &message)
{
    // exec() blocks until the user closes the notice, so the message must be set before it.
    FileVersionConflictDialog dialog(m_parent);
    dialog.init(message);
    dialog.exec();
}

} // namespace mainwindow::projectfiles
