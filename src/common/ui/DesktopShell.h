#pragma once

// Opening addresses and documents with the desktop's programs and picking
// folders: the help, the maker's web site, a document, a folder picker.
// Everything goes through one replaceable shell so that tests never open
// anything.

#include "common/Seam.h"

#include "common/Result.h"
#include "common/ShellTargets.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace common::ui {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Opens the address with the desktop's program for it and returns at
    // once; `ended` learns later (or at once) whether a program took it:
    // false when none could be started or it ended with an error.
    virtual void openUrl(const QUrl &url, std::function<void(bool opened)> ended) = 0;
    // Shows a folder picker starting at initialFolder; the folder picked, or
    // an empty text when the user cancels.
    virtual QString chooseFolder(QWidget *owner, const QString &title, const QString &initialFolder) = 0;
    // Shows a save dialog offering suggestedPath (its folder and name); the
    // path chosen, or an empty text when the user cancels. The dialog asks
    // before an existing file is replaced.
    virtual QString chooseFileToSave(QWidget *owner, const QString &title, const QString &filter,
                                     const QString &suggestedPath) = 0;
};

// The desktop's own programs: addresses and files go to the opener program
// (xdg-open, or another for tests), whose exit code tells whether it found a
// program for them; folders and file names are picked in Qt's dialogs, the
// save dialog made once and reused (ReusedFileDialog.h).
class SystemShell : public DesktopShell {
public:
    static constexpr const char *kOpener = "xdg-open";
    explicit SystemShell(QString opener = QString::fromLatin1(kOpener));
    void openUrl(const QUrl &url, std::function<void(bool opened)> ended) override;
    QString chooseFolder(QWidget *owner, const QString &title, const QString &initialFolder) override;
    QString chooseFileToSave(QWidget *owner, const QString &title, const QString &filter,
                             const QString &suggestedPath) override;

private:
    QString m_opener;
};

// The shell in use; a SystemShell unless one is installed (nullptr is
// none). The installer keeps ownership of its shell.
DesktopShell &desktopShell();
common::Seam<DesktopShell *> &desktopShellSeam();

// Shows the help file from the program's folder in the help window, at the
// given anchor when one is given. Fails (showing nothing) when the file is
// not there.
Status showHelp(const QString &fileName = QString::fromUtf8(common::kHelpContentsFile),
                const QString &anchor = QString());

// Opens the maker's web site: the "WebSite" setting when it holds an http
// or https address, else the built-in address. `ended` gets the outcome once
// the opener has ended: a failure names the address and what the user can
// do when no web browser showed it.
void openWebSite(std::function<void(const Status &)> ended);

// Opens an address, and when no program shows it says so in one message
// box with the address and what the user can do.
void openAddress(const QUrl &url);

// Opens an existing file with the desktop's program for it. Fails at once
// when there is no such file; when no program opens it, a message box names
// the file and what the user can do.
Status openDocument(const QString &path);

// Folder picker with a title, starting at initialFolder (a trailing "/" is
// dropped); the folder picked with "/" separators, or an empty text when the
// user cancels.
QString browseForFolder(QWidget *owner, const QString &title, const QString &initialFolder);

} // namespace common::ui
