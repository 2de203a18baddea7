/*
 * Sends addresses, documents and folder picks through whichever shell desktopShell() returns, and
 * turns the outcome into a Status, a message box or a path. Opening an address has two steps:
 * openUrl is called, and the callback given to it receives, perhaps much later, whether a program
 * took the address. Texts and callbacks needed at that point are captured by value. Help takes
 * another route and shows in the program's HelpWindow without using the shell.
 */
#include "DesktopShell.h"

#include "HelpWindow.h"
#include "ReusedFileDialog.h"
#include "common/DesktopOpener.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ProgramSettingsValues.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace common::ui {

SystemShell::SystemShell(QString opener) : m_opener(std::move(opener)) {}

void SystemShell::openUrl(const QUrl &url, std::function<void(bool opened)> ended)
{
    // Qt's own opening starts the opener detached and counts that as done;
    // the opener's exit code is what says whether anything was shown.
    common::runOpener(m_opener, {url.toString(QUrl::FullyEncoded)}, nullptr,
                      [ended = std::move(ended)](const common::OpenerOutcome &outcome) {
                          // An empty callback is allowed. An outcome other than Handed counts as
                          // not opened.
                          if (ended)
                              ended(outcome.kind == common::OpenerOutcome::Kind::Handed);
                      });
}

QString SystemShell::chooseFolder(QWidget *owner, const QString &title, const QString &initialFolder)
{
    // One dialog for every use, as the file dialogs are (see ReusedFileDialog.h).
    FileDialogSetup setup;
    setup.title = title;
    setup.folder = initialFolder;
    setup.folderOnly = true;
    return runReusedFileDialog(owner, QStringLiteral("Folder"), setup).value_or(QString());
}

QString SystemShell::chooseFileToSave(QWidget *owner, const QString &title, const QString &filter,
                                      const QString &suggestedPath)
{
    // One dialog for every use, as the project's and the PDF's are (see
    // ReusedFileDialog.h). It asks before it replaces a file.
    const QFileInfo suggested(suggestedPath);
    FileDialogSetup setup;
    setup.title = title;
    setup.filter = filter;
    setup.save = true;
    // With no file name to offer, just the folder is set. "/data/plan.txt", when it is not a
    // folder, gives folder "/data" and name "plan.txt".
    if (suggestedPath.isEmpty() || suggested.isDir()) {
        setup.folder = suggestedPath;
    } else {
        setup.folder = suggested.absolutePath();
        setup.fileName = suggested.fileName();
    }
    return runReusedFileDialog(owner, QStringLiteral("Save"), setup).value_or(QString());
}

namespace {

void sayWhenNotOpened(bool opened, const QString &text)
{
    if (!opened)
        common::messages::showFixedMessage(text, common::messages::OkOnly | common::messages::Exclamation);
}

} // namespace

DesktopShell &desktopShell()
{
    static SystemShell system;
    // The seam is looked up on each call, so installing or removing a shell takes effect from the
    // next call; a reference kept from earlier would miss it.
    return desktopShellSeam() ? *desktopShellSeam().get() : system;
}

common::Seam<DesktopShell *> &desktopShellSeam()
{
    // Created on first use, so it does not depend on the order in which static objects of other
    // source files are set up.
    static common::Seam<DesktopShell *> seam;
    return seam;
}

Status showHelp(const QString &fileName, const QString &anchor)
{
    // The path is settled before the window is touched, so a failure leaves no empty help window
    // behind.
    const Result<QString> path = common::helpFilePath(common::program::folder(), fileName);
    if (!path)
        return Status::fail(path.error());
    QUrl url = QUrl::fromLocalFile(path.value());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // The help shows in the program's own window: a desktop without a web
    // browser still has its help.
    HelpWindow::instance(QApplication::activeWindow()).showPage(url);
    return Status::ok();
}

void openWebSite(std::function<void(const Status &)> ended)
{
    const QUrl address = common::webSiteAddress(common::programsettings::getWebSite());
    // The address is copied into the callback because this function may have returned by the time
    // the opener ends.
    desktopShell().openUrl(address, [address, ended = std::move(ended)](bool opened) {
        if (!ended)
            return;
        ended(opened ? Status::ok()
                     : Status::fail(QStringLiteral("No web browser could be started to show %1.\n"
                                                   "Open that address in a web browser of your choice.")
                                        .arg(address.toString())));
    });
}

void openAddress(const QUrl &url)
{
    const QString text = QStringLiteral("No web browser or mail program could be started to show %1.\n"
                                        "Open the address yourself in a program of your choice.")
                             .arg(url.toString());
    desktopShell().openUrl(url, [text](bool opened) { sayWhenNotOpened(opened, text); });
}

Status openDocument(const QString &path)
{
    const QFileInfo info(path);
    // isFile() is false for a folder too, so folders fail here.
    if (path.isEmpty() || !info.isFile())
        return Status::fail(QStringLiteral("The file %1 does not exist.").arg(path));
    const QString text = QStringLiteral("No program could be started to open %1.\n"
                                        "Open the file yourself in a program of your choice.")
                             .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    // The URL is built from the absolute path; a relative one would lose its meaning outside this
    // program's current folder.
    desktopShell().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()),
                           [text](bool opened) { sayWhenNotOpened(opened, text); });
    // Success means just that the file exists and the shell was asked; a later failure shows in
    // the message box.
    return Status::ok();
}

QString browseForFolder(QWidget *owner, const QString &title, const QString &initialFolder)
{
    QString start = QDir::fromNativeSeparators(initialFolder);
    // The size test keeps the root "/" whole, while "/home/user/" becomes "/home/user".
    if (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    const QString picked = desktopShell().chooseFolder(owner, title, start);
    return QDir::fromNativeSeparators(picked);
}

} // namespace common::ui
