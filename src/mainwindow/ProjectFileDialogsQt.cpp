#include "ProjectFileDialogsQt.h"

#include "FileVersionConflictDialog.h"
#include "ProjectFileCommands.h"

#include <QFileDialog>

namespace mainwindow::projectfiles {

namespace {
std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(parent, request.title, request.initialFolder, QString::fromUtf8(kProjectFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("pwf3"));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
    FileVersionConflictDialog dialog(m_parent);
    dialog.init(message);
    dialog.exec();
}

} // namespace mainwindow::projectfiles
