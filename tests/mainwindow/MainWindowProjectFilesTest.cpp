// The project-file commands as the main window runs them: command line,
// File menu, recent files, caption and the closing save question.
#include "MainWindowFixture.h"

#include "TestEnvironment.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "mainwindow/ProjectFileBinding.h"
#include "mainwindow/RecentFileList.h"
#include "setup/Setup.h"

#include <QAction>
#include <QFile>
#include <QSettings>

namespace {

class MainWindowProjectFiles : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        hooks.querySaveOnUnload = nullptr;
        projectfiles::InstallProjectFileHooks(hooks);
        common::setKeyStateOverride([](int) { return false; });
        dir = testenv::makeTempDir();
    }
    void TearDown() override
    {
        common::setKeyStateOverride({});
        MainWindowFixture::TearDown();
    }

    QString fixture(const QString &name)
    {
        const QString target = dir + "/" + name;
        EXPECT_TRUE(QFile::copy(testenv::dataDir() + "/" + name, target));
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }
    QAction *item(const char *key) { return Window().MenuItem(QString::fromLatin1(key)); }
    QString storedEntry(int number)
    {
        return QSettings(program::kSettingsOrganisation, program::kSettingsApplication)
            .value(QString("FileList/%1").arg(number))
            .toString();
    }

    QString dir;
};

} // namespace

TEST_F(MainWindowProjectFiles, CommandLineOpensTheFileIntoCaptionAndRecentFiles)
{
    const QString file = fixture("current.pwf3");
    ASSERT_TRUE(Start({"-f", file}).showWindow);
    EXPECT_EQ(Window().windowTitle(), "Parvel R3 - current.pwf3");
    EXPECT_EQ(Window().SetupObject().MainSettings().ProjectName(), "Harbour tug");
    EXPECT_TRUE(item("file1")->isVisible());
    EXPECT_EQ(item("file1")->text(), "&1 current.pwf3");
    EXPECT_EQ(item("file1")->data().toString(), file);
    EXPECT_TRUE(item("filesep")->isVisible());
    EXPECT_FALSE(item("file2")->isVisible());
    EXPECT_TRUE(item("FileClose")->isEnabled());
    EXPECT_EQ(storedEntry(1), file);

    Window().RunCommand("FILECLOSE");
    EXPECT_EQ(Window().windowTitle(), "Parvel R3");
    EXPECT_FALSE(item("FileClose")->isEnabled());
    EXPECT_EQ(Window().SetupObject().MainSettings().ProjectName(), "");
    EXPECT_TRUE(item("file1")->isVisible()); // the list stays
}

TEST_F(MainWindowProjectFiles, RecentEntryThatNoLongerOpensLeavesTheMenu)
{
    const QString good = fixture("current.pwf3");
    const QString gone = dir + "/gone.pwf3";
    {
        QSettings settings(program::kSettingsOrganisation, program::kSettingsApplication);
        settings.setValue("FileList/1", gone);
        settings.setValue("FileList/3", good); // a gap before it
    }
    ASSERT_TRUE(Start().showWindow);
    EXPECT_EQ(item("file2")->text(), "&2 current.pwf3");

    Window().RunCommand("file1");
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].style, messages::OkOnly | messages::Exclamation);
    EXPECT_EQ(item("file1")->text(), "&1 current.pwf3");
    EXPECT_EQ(item("file1")->data().toString(), good);
    EXPECT_FALSE(item("file2")->isVisible());
    EXPECT_EQ(storedEntry(1), good);
    EXPECT_TRUE(storedEntry(2).isEmpty());

    Window().RunCommand("file1");
    EXPECT_EQ(Window().windowTitle(), "Parvel R3 - current.pwf3");
}

TEST_F(MainWindowProjectFiles, ClosingWithAChangedProjectAsksAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(Start().showWindow);
    ASSERT_TRUE(Window().SetupObject().MainSettings().SetProjectName("Unsaved"));
    ASSERT_TRUE(Window().SetupObject().Changed());
    answer = messages::Cancel;
    EXPECT_FALSE(Window().close());
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].style, messages::YesNoCancel | messages::Question);
    EXPECT_EQ(Window().SetupObject().MainSettings().ProjectName(), "Unsaved");

    answer = messages::No;
    EXPECT_TRUE(Window().close());
}
