#include "TestEnvironment.h"

#include "common/ProgramInfo.h"
#include "common/RegistryStore.h"
#include "common/ShellTargets.h"
#include "common/ui/DesktopShell.h"

#include <QFile>
#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Records what would have been opened; opens nothing.
class FakeShell : public common::ui::DesktopShell {
public:
    FakeShell() { common::ui::setDesktopShell(this); }
    ~FakeShell() override { common::ui::setDesktopShell(nullptr); }

    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return openSucceeds;
    }
    QString chooseFolder(QWidget *, const QString &title, const QString &initialFolder) override
    {
        askedTitle = title;
        askedStart = initialFolder;
        return answer;
    }
    QString chooseFileToSave(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QString();
    }

    QList<QUrl> opened;
    bool openSucceeds = true;
    QString answer;
    QString askedTitle;
    QString askedStart;
};

void clearStore()
{
    QSettings store(common::program::kSettingsOrganisation, common::program::kSettingsApplication);
    store.clear();
}

} // namespace

TEST(DesktopShell, WebSiteOpensTheSettingOrTheBuiltInAddress)
{
    clearStore();
    FakeShell shell;
    EXPECT_TRUE(common::ui::openWebSite());
    common::registry::setRegValue("WebSite", "https://example.org/service");
    EXPECT_TRUE(common::ui::openWebSite());
    common::registry::setRegValue("WebSite", "file:///bin/sh");
    EXPECT_TRUE(common::ui::openWebSite());
    clearStore();
    EXPECT_EQ(shell.opened, (QList<QUrl>{common::builtInWebSite(), QUrl("https://example.org/service"),
                                         common::builtInWebSite()}));
    // Without a web browser the reason names the address.
    shell.openSucceeds = false;
    const common::Status noBrowser = common::ui::openWebSite();
    EXPECT_FALSE(noBrowser);
    EXPECT_TRUE(noBrowser.error().contains("web browser")) << noBrowser.error().toStdString();
    EXPECT_TRUE(noBrowser.error().contains(common::builtInWebSite().toString()))
        << noBrowser.error().toStdString();
}

TEST(DesktopShell, HelpOpensOnlyAnExistingFileOfTheProgramsFolder)
{
    FakeShell shell;
    const common::Status missing = common::ui::showHelp("no-such-help.html");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error().isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());

    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".html";
    const QString path = common::program::folder() + "/" + name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(common::ui::showHelp(name, "page3"));
    shell.openSucceeds = false;
    const common::Status noBrowser = common::ui::showHelp(name);
    EXPECT_FALSE(noBrowser);
    EXPECT_TRUE(noBrowser.error().contains("no web browser")) << noBrowser.error().toStdString();
    QFile::remove(path);

    ASSERT_EQ(shell.opened.size(), 2);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    EXPECT_EQ(shell.opened[0].fragment(), "page3");
}

TEST(DesktopShell, OpenDocumentNeedsAnExistingFile)
{
    FakeShell shell;
    const QString folder = testenv::makeTempDir();
    EXPECT_FALSE(common::ui::openDocument(folder + "/missing.txt"));
    EXPECT_FALSE(common::ui::openDocument(folder));
    EXPECT_FALSE(common::ui::openDocument(""));
    EXPECT_TRUE(shell.opened.isEmpty());

    QFile file(folder + "/log.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(common::ui::openDocument(folder + "/log.txt"));
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(folder + "/log.txt"));
}

TEST(DesktopShell, BrowseForFolder)
{
    FakeShell shell;
    shell.answer = "/data/projects";
    EXPECT_EQ(common::ui::browseForFolder(nullptr, "Default File Open Folder", "/data/"), "/data/projects");
    EXPECT_EQ(shell.askedTitle, "Default File Open Folder");
    EXPECT_EQ(shell.askedStart, "/data"); // one trailing separator dropped

    common::ui::browseForFolder(nullptr, "t", "/");
    EXPECT_EQ(shell.askedStart, "/"); // the root stays the root

    shell.answer.clear(); // cancelled
    EXPECT_EQ(common::ui::browseForFolder(nullptr, "t", ""), "");
}
