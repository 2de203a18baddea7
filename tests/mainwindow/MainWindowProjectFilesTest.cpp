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

// Runs the window on private copies of project files, with its real save question in place of the
// fixture's counting hook. Questions still arrive in messageBoxes and get the reply held in
// answer.
class MainWindowProjectFiles : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Has to follow the base SetUp, which has just assigned this hook, and come before the
        // first mainWindow() call, which passes the hooks to the window.
        hooks.querySaveOnUnload = nullptr; // the window's own save question
        // Reports each key as up, so a key held on the real keyboard cannot change a test's
        // result.
        noKey = common::keyStateOverrideSeam().install([](int) { return false; });
        dir = testenv::makeTempDir();
    }
    void TearDown() override
    {
        noKey = {};
        MainWindowFixture::TearDown();
    }

    QString fixture(const QString &name)
    {
        const QString target = dir + "/" + name;
        // An ASSERT cannot be used in a function that returns a value, so a failed copy is
        // reported and the path is returned all the same. QFile::copy does not overwrite, so one
        // test can fetch a given name only once.
        EXPECT_TRUE(QFile::copy(testenv::dataDir() + "/" + name, target));
        // The copy takes over the permissions of its source, which may be read-only, and saving
        // needs to write to it.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }
    QAction *item(const char *key) { return mainWindow().menuItem(QString::fromLatin1(key)); }
    QString storedEntry(int number)
    {
        // Reads through a new QSettings object, so the result is what was stored and not what the
        // menu shows. A missing entry gives an empty string.
        return QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication)
            .value(QString("FileList/%1").arg(number))
            .toString();
    }

    QString dir;
    common::SeamGuard noKey;
};

} // namespace

TEST_F(MainWindowProjectFiles, CommandLineOpensTheFileIntoCaptionAndRecentFiles)
{
    const QString file = fixture("current.pwf3");
    ASSERT_TRUE(start({"-f", file}).showWindow);
    EXPECT_EQ(mainWindow().windowTitle(), "Parvel R3 - current.pwf3");
    EXPECT_EQ(mainWindow().state().setup().mainSettings().ProjectName(), "Harbour tug");
    EXPECT_TRUE(item("file1")->isVisible());
    EXPECT_EQ(item("file1")->text(), "&1 current.pwf3");
    // The caption shows the bare file name behind its number, while the data carries the full path
    // that opens the file.
    EXPECT_EQ(item("file1")->data().toString(), file);
    EXPECT_TRUE(item("filesep")->isVisible());
    EXPECT_FALSE(item("file2")->isVisible());
    EXPECT_TRUE(item("FileClose")->isEnabled());
    EXPECT_EQ(storedEntry(1), file);

    // The key is in capitals here and FileClose in the menu; both have to reach the same command.
    mainWindow().runCommand("FILECLOSE");
    EXPECT_EQ(mainWindow().windowTitle(), "Parvel R3");
    EXPECT_FALSE(item("FileClose")->isEnabled());
    EXPECT_EQ(mainWindow().state().setup().mainSettings().ProjectName(), "");
    EXPECT_TRUE(item("file1")->isVisible()); // the list stays
}

// Follows two stored entries through a failed open. Slots 1 and 3 load as file1 and file2 because
// the gap closes; when file1 fails to open, the good file moves up to file1 and stored slot 2
// becomes empty.
TEST_F(MainWindowProjectFiles, RecentEntryThatNoLongerOpensLeavesTheMenu)
{
    const QString good = fixture("current.pwf3");
    const QString gone = dir + "/gone.pwf3";
    {
        // The inner block ends the settings object, which writes its values out, before start()
        // reads the list.
        QSettings settings(common::program::kSettingsOrganisation, common::program::kSettingsApplication);
        settings.setValue("FileList/1", gone);
        settings.setValue("FileList/3", good); // a gap before it
    }
    ASSERT_TRUE(start().showWindow);
    EXPECT_EQ(item("file2")->text(), "&2 current.pwf3");

    mainWindow().runCommand("file1");
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].style, common::messages::OkOnly | common::messages::Exclamation);
    EXPECT_EQ(item("file1")->text(), "&1 current.pwf3");
    EXPECT_EQ(item("file1")->data().toString(), good);
    EXPECT_FALSE(item("file2")->isVisible());
    EXPECT_EQ(storedEntry(1), good);
    EXPECT_TRUE(storedEntry(2).isEmpty());

    // The same key now stands for the good file, so the menu's data and the command have to agree
    // after the move.
    mainWindow().runCommand("file1");
    EXPECT_EQ(mainWindow().windowTitle(), "Parvel R3 - current.pwf3");
}

TEST_F(MainWindowProjectFiles, ClosingWithAChangedProjectAsksAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(start().showWindow);
    ASSERT_TRUE(mainWindow().state().setup().mainSettings().SetProjectName("Unsaved"));
    // Without a change there would be no question to cancel, so this is checked before closing.
    ASSERT_TRUE(mainWindow().state().setup().changed());
    answer = common::messages::Cancel;
    EXPECT_FALSE(mainWindow().close());
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].style, common::messages::YesNoCancel | common::messages::Question);
    EXPECT_EQ(mainWindow().state().setup().mainSettings().ProjectName(), "Unsaved");

    // No lets the window close without saving; the earlier Cancel must have left it able to be
    // closed again.
    answer = common::messages::No;
    EXPECT_TRUE(mainWindow().close());
}

TEST_F(MainWindowProjectFiles, SaveAsksThePrelubeQuestionsOfTheTransmitAndNoKeepsTheFile)
{
    const QString file = fixture("current.pwf3");
    ASSERT_TRUE(start({"-f", file}).showWindow);
    setup::Setup &project = mainWindow().state().setup();
    ASSERT_TRUE(project.mainSettings().SetProjectName("Changed"));
    // A prelube interval without a prelube relay.
    ASSERT_TRUE(project.standbySettings().SetPrelubeIntervalEnabled(true));
    // Drops earlier boxes so that first() below is the first question asked by the save.
    messageBoxes.clear();
    answer = common::messages::No;
    mainWindow().runCommand("FILESAVE");
    ASSERT_FALSE(messageBoxes.isEmpty());
    EXPECT_EQ(messageBoxes.first().text, common::messages::getMessageText(186));
    // Reads the file into a separate setup, because the window's own already holds the name
    // Changed whether or not it was saved.
    setup::Setup reread;
    ASSERT_TRUE(reread.loadFile(file));
    EXPECT_EQ(reread.mainSettings().ProjectName(), "Harbour tug");

    // The refused save left the edit in the window, so the same command can be repeated. Yes now
    // answers each question it asks, and the new name reaches the file.
    messageBoxes.clear();
    answer = common::messages::Yes;
    mainWindow().runCommand("FILESAVE");
    ASSERT_TRUE(reread.loadFile(file));
    EXPECT_EQ(reread.mainSettings().ProjectName(), "Changed");
}
