#pragma once

// One file dialog of each kind for the program's whole run. Qt keeps part
// of every file dialog it has made (the pictures of its icons) after the
// dialog is gone, so a dialog made anew for each use costs memory that is
// never returned; the program makes each kind once and sets it up afresh
// for every use.

#include <QString>
#include <QStringList>

#include <optional>

class QFileDialog;
class QWidget;

namespace common::ui {

struct FileDialogSetup {
    QString title;
    QString folder;   // where the dialog opens
    QString fileName; // the name offered; none when empty
    QString filter;   // "PDF files (*.pdf)"; ";;" between several
    bool save = false;
    QString defaultSuffix; // added to a name typed without one
};

// The dialog of the kind ("Open", "Save As", "Save as PDF"), made on first
// use as a child of the owner's top window and kept while that window
// lives; set up as asked.
QFileDialog &reusedFileDialog(QWidget *owner, const QString &kind, const FileDialogSetup &setup);

// Runs that dialog modally: the file chosen, nothing on Cancel.
std::optional<QString> runReusedFileDialog(QWidget *owner, const QString &kind, const FileDialogSetup &setup);

} // namespace common::ui
