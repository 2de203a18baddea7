#include "DesktopShell.h"

#include "HelpWindow.h"
#include "common/ProgramInfo.h"
#include "common/RegistryValues.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace common::ui {

namespace {

class SystemShell final : public DesktopShell {
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    QString chooseFolder(QWidget *owner, const QString &title, const QString &initialFolder) override
    {
        return QFileDialog::getExistingDirectory(owner, title, initialFolder, QFileDialog::ShowDirsOnly);
    }
    QString chooseFileToSave(QWidget *owner, const QString &title, const QString &filter,
                             const QString &suggestedPath) override
    {
        return QFileDialog::getSaveFileName(owner, title, suggestedPath, filter);
    }
};

DesktopShell *&installedShell()
{
    static DesktopShell *shell = nullptr;
    return shell;
}

} // namespace

DesktopShell &desktopShell()
{
    static SystemShell system;
    return installedShell() ? *installedShell() : system;
}

void setDesktopShell(DesktopShell *shell)
{
    installedShell() = shell;
}

Status showHelp(const QString &fileName, const QString &anchor)
{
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

Status openWebSite()
{
    const QUrl address = common::webSiteAddress(common::registry::getWebSite());
    if (!desktopShell().openUrl(address))
        return Status::fail(QStringLiteral("No web browser could be started to show %1.\n"
                                           "Open that address in a web browser of your choice.")
                                .arg(address.toString()));
    return Status::ok();
}

Status openDocument(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return Status::fail(QStringLiteral("The file %1 does not exist.").arg(path));
    if (!desktopShell().openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return Status::fail(QStringLiteral("No program could open %1.").arg(path));
    return Status::ok();
}

QString browseForFolder(QWidget *owner, const QString &title, const QString &initialFolder)
{
    QString start = QDir::fromNativeSeparators(initialFolder);
    if (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    const QString picked = desktopShell().chooseFolder(owner, title, start);
    return QDir::fromNativeSeparators(picked);
}

} // namespace common::ui
