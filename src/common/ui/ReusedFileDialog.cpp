#include "ReusedFileDialog.h"

#include "common/FileFilter.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QPointer>

namespace common::ui {

namespace {

QHash<QString, QPointer<QFileDialog>> &keptFileDialogs()
{
    static QHash<QString, QPointer<QFileDialog>> kept;
    return kept;
}

// The window the dialog is kept under: the outermost one, so that a
// dialog opened from a dialog outlives it.
QWidget *fileDialogKeeper(QWidget *owner)
{
    QWidget *top = owner ? owner->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    return top;
}

void setUpFileDialog(QFileDialog &dialog, const FileDialogSetup &setup)
{
    dialog.setWindowTitle(setup.title);
    dialog.setNameFilters(setup.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(setup.folderOnly ? QFileDialog::Directory
                       : setup.save     ? QFileDialog::AnyFile
                                        : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, setup.folderOnly);
    // A name typed into a save dialog without an ending takes the one its
    // filter offers, so that the file shows in an open dialog with the same
    // filter.
    dialog.setDefaultSuffix(setup.save ? firstFilterSuffix(setup.filter) : QString());
    dialog.setDirectory(setup.folder);
    // The last use's choice must not be offered again. Qt passes over an
    // empty name, so without one the name box and the chosen entries of the
    // file lists are emptied here.
    if (!setup.fileName.isEmpty()) {
        dialog.selectFile(setup.fileName);
        return;
    }
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    for (const char *list : {"listView", "treeView"}) {
        if (auto *view = dialog.findChild<QAbstractItemView *>(QLatin1String(list));
            view && view->selectionModel())
            view->selectionModel()->clearSelection();
    }
}

std::optional<QString> runFileDialogModally(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> runReusedFileDialog(QWidget *owner, const QString &kind, const FileDialogSetup &setup)
{
    QWidget *parent = fileDialogKeeper(owner);
    if (!parent) {
        // Nothing to keep it under that goes before the application does:
        // a dialog for this use alone.
        QFileDialog dialog;
        setUpFileDialog(dialog, setup);
        return runFileDialogModally(dialog);
    }
    QPointer<QFileDialog> &dialog = keptFileDialogs()[kind];
    if (dialog && dialog->parentWidget() != parent) {
        delete dialog.data();
        dialog = nullptr;
    }
    if (!dialog)
        dialog = new QFileDialog(parent);
    setUpFileDialog(*dialog, setup);
    return runFileDialogModally(*dialog);
}

} // namespace common::ui
