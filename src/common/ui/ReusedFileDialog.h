#pragma once

// One file dialog of each kind for the program's whole run. Qt keeps part
// of every file dialog it has made (the pictures of its icons) after the
// dialog is gone, so a dialog made anew for each use costs memory that is
// never returned; the program makes each kind once and sets it up afresh
// for every use.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace common::ui {

struct FileDialogSetup {
    QString title;
    QString folder;   // where the dialog opens
    QString fileName; // the name offered; none when empty
    QString filter;   // "PDF files (*.pdf)"; ";;" between several
    bool save = false;
    bool folderOnly = false; // a folder is chosen, not a file
};

// Runs the dialog of the kind ("Open", "Save As", "Save as PDF", "Save",
// "Folder")
// modally, set up as asked: the file chosen, nothing on Cancel. The dialog
// is made on first use as a child of the owner's outermost window and kept
// while that window lives; without an owner it is made for the one use.
std::optional<QString> runReusedFileDialog(QWidget *owner, const QString &kind, const FileDialogSetup &setup);

} // namespace common::ui
