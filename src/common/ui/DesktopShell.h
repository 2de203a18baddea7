#pragma once

// Opening addresses and documents with the desktop's programs and picking
// folders: the help, the maker's web site, a document, a folder picker.
// Everything goes through one replaceable shell so that tests never open
// anything.

#include "common/Result.h"
#include "common/ShellTargets.h"

#include <QString>
#include <QUrl>

class QWidget;

namespace common::ui {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Opens the address with the desktop's program for it; True when started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Shows a folder picker starting at initialFolder; the folder picked, or
    // an empty text when the user cancels.
    virtual QString chooseFolder(QWidget *owner, const QString &title, const QString &initialFolder) = 0;
    // Shows a save dialog offering suggestedPath (its folder and name); the
    // path chosen, or an empty text when the user cancels. The dialog asks
    // before an existing file is replaced.
    virtual QString chooseFileToSave(QWidget *owner, const QString &title, const QString &filter,
                                     const QString &suggestedPath) = 0;
};

// The shell in use; the system's (QDesktopServices, QFileDialog) unless one
// was set. Setting nullptr restores the system's. The caller keeps
// ownership of a shell it sets.
DesktopShell &desktopShell();
void setDesktopShell(DesktopShell *shell);

// Shows the help file from the program's folder in the help window, at the
// given anchor when one is given. Fails (showing nothing) when the file is
// not there.
Status showHelp(const QString &fileName = QString::fromUtf8(common::kHelpContentsFile),
                const QString &anchor = QString());

// Opens the maker's web site: the "WebSite" setting when it holds an http
// or https address, else the built-in address. Fails, naming the address,
// when no web browser could be started.
Status openWebSite();

// Opens an existing file with the desktop's program for it.
Status openDocument(const QString &path);

// Folder picker with a title, starting at initialFolder (a trailing "/" is
// dropped); the folder picked with "/" separators, or an empty text when the
// user cancels.
QString browseForFolder(QWidget *owner, const QString &title, const QString &initialFolder);

} // namespace common::ui
