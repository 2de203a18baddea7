// The project-file commands on the real setup library and project files of
// every version class.
#include "ProjectFileTestRig.h"

#include "TestEnvironment.h"

#include "common/Messages.h"
#include "mainwindow/SetupDocument.h"
#include "setup/SaveInterruption.h"
#include "setup/Setup.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using V = std::vector<int>;

namespace {

// A main window's current setup, with the commands wired to the library.
struct SetupRig {
    // The members are built in the order current, document, rig, so the document exists when the
    // rig receives it.
    SetupRig() : rig(&document)
    {
        // Has to be set before initApplication runs; otherwise that call would reset the rig's
        // fake document and leave the current setup alone.
        rig.pages.onInit = [this] { current = std::make_unique<setup::Setup>(); };
        rig.pages.initApplication();
        // Tests compare whole lists of messages, so whatever the start produced is dropped.
        rig.messages.clear();
    }

    // A copy of a fixture file in the rig's folder.
    QString fixture(const QString &name)
    {
        const QString target = rig.path(name);
        // QFile::copy does not overwrite, so a copy left from an earlier call has to go first.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(testenv::dataDir() + "/" + name, target)) << name.toStdString();
        // A copy takes over the permissions of its source. Making it writable for the owner keeps
        // read-only test data from turning every save into one on a read-only file.
        QFile::setPermissions(target,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        return target;
    }

    // Makes the current setup recognisable and changed.
    void editCurrent(const QString &projectName)
    {
        ASSERT_TRUE(current->mainSettings().SetProjectName(projectName));
    }
    QString projectName() const { return current->mainSettings().ProjectName(); }

    std::unique_ptr<setup::Setup> current = std::make_unique<setup::Setup>();
    // The document asks for the pointer through this function instead of keeping one, because
    // initApplication replaces the setup and deletes the old one.
    mainwindow::projectfiles::SetupDocument document{[this] { return current.get(); }};
    rig::Rig rig;
};

} // namespace

TEST(ProjectFilesWithSetup, EveryVersionClassOnBothRoads)
{
    // Each file goes two roads, through the file dialog and directly by path, with the expected
    // box and status ids for each. Status 229 appears only by dialog and only for files that open.
    // The last status tells the outcome: 232 for the current file, 231 for older ones, 233 for
    // those refused. foreign.pwf3 is the one file whose box differs, 94 by dialog and 104 by path.
    struct Case {
        const char *file;
        bool opens;
        V dialogBoxes, dialogStatuses;
        V pathBoxes, pathStatuses;
        bool notice;
        bool keepsProject; // the edited project survives a refused file
        const char *user;
    } cases[] = {
        {"current.pwf3", true, {}, {230, 229, 232}, {}, {230, 232}, false, false, "cy"},
        {"old-2.4.pwf3", true, {}, {230, 229, 231}, {}, {230, 231}, false, false, "bo"},
        {"old-1.5.pwf3", true, {}, {230, 229, 231}, {}, {230, 231}, false, false, "ann"},
        {"newer-3.1.pwf3", false, {}, {230, 233}, {}, {230, 233}, true, true, ""},
        {"newer-4.0.pwf3", false, {}, {230, 233}, {}, {230, 233}, true, true, ""},
        {"damaged.pwf3", false, {104}, {230, 233}, {104}, {230, 233}, false, false, ""},
        {"foreign.pwf3", false, {94}, {230, 233}, {104}, {230, 233}, false, false, ""},
    };
    for (const auto &c : cases) {
        for (bool dialogRoad : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (dialogRoad ? " by dialog" : " by path"));
            // A new rig for each of the 14 runs (seven files, two roads), so no project, recent
            // entry or message carries over.
            SetupRig s;
            s.editCurrent("Edited");
            s.rig.window.shift = true; // no save question in this table
            const QString file = s.fixture(c.file);
            bool opened = false;
            if (dialogRoad) {
                s.rig.dialogs.openAnswers.push_back(file);
                s.rig.commands.fileOpen();
                // The result of fileOpen is not a return value here, so success is read from the
                // path the document now holds.
                opened = s.document.filePath() == file;
            } else {
                opened = s.rig.commands.openProjectFile(file);
            }
            EXPECT_EQ(opened, c.opens);
            EXPECT_EQ(s.rig.messages.boxes(), dialogRoad ? c.dialogBoxes : c.pathBoxes);
            EXPECT_EQ(s.rig.messages.statuses(), dialogRoad ? c.dialogStatuses : c.pathStatuses);
            EXPECT_EQ(s.rig.dialogs.conflicts.size(), c.notice ? 1u : 0u);
            if (c.opens) {
                EXPECT_EQ(s.projectName(), "Harbour tug");
                EXPECT_FALSE(s.document.changed());
                EXPECT_EQ(s.rig.window.userPanel, c.user);
                EXPECT_EQ(s.rig.window.caption, "Parvel R3 - " + QFileInfo(file).fileName());
                // Positions in the recent list count from 1, and the file just opened comes first.
                EXPECT_EQ(s.rig.recent.path(1), file);
            } else {
                EXPECT_TRUE(s.rig.recent.paths().isEmpty());
                // A refused or unreadable file never leaves part of itself in
                // the project: the edited one stays, or a fresh one replaces it.
                const bool kept = c.keepsProject || (dialogRoad && QString(c.file) == "foreign.pwf3");
                // damaged.pwf3 leaves a fresh setup with an empty name on both roads. foreign.pwf3
                // keeps "Edited" by dialog but gives an empty name by path.
                EXPECT_EQ(s.projectName(), kept ? "Edited" : "");
                EXPECT_FALSE(s.document.hasFile());
            }
            if (c.notice) {
                // Takes the version out of the file name: "newer-3.1.pwf3" without its first six
                // characters starts with "3.1".
                const QString savedBy = QString(c.file).mid(6, 3);
                // The fake messages build this text from id and arguments, so the user is told the
                // program's version first and the file's second: "199:3.0|3.1".
                EXPECT_EQ(s.rig.dialogs.conflicts.value(0), "199:3.0|" + savedBy);
            }
        }
    }
}

TEST(ProjectFilesWithSetup, NewerFixturesCoverBothLibraryAnswers)
{
    // One newer file the library still reads and one it refuses, so the
    // single newer-file rule is seen on loaded and failed loads alike.
    setup::Setup probe;
    EXPECT_TRUE(probe.loadFile(testenv::dataDir() + "/newer-3.1.pwf3"));
    EXPECT_FALSE(probe.loadFile(testenv::dataDir() + "/newer-4.0.pwf3"));
    // Read after the failed load on purpose: tag and version must be known even for a file the
    // library refuses. The 4.0 below can only come from that second load, as the first file was
    // 3.1.
    EXPECT_EQ(probe.formatTag(), "PWF");
    EXPECT_EQ(probe.savedByVersion(), "4.0");
}

TEST(ProjectFilesWithSetup, OldFileIsSavedInTheNewFormatOnlyAfterBothQuestions)
{
    SetupRig s;
    const QString file = s.fixture("old-1.5.pwf3");
    ASSERT_TRUE(s.rig.commands.openProjectFile(file));
    // Removes the records of the opening, so that the lists below hold the save alone.
    s.rig.messages.clear();
    s.rig.messages.answer(196, common::messages::Ok);
    s.rig.messages.answer(106, common::messages::Yes);
    EXPECT_TRUE(s.rig.commands.saveProject(false));
    // The order counts as well: 196 is asked before 106.
    EXPECT_EQ(s.rig.messages.boxes(), (V{196, 106}));
    EXPECT_EQ(s.rig.messages.statuses(), V{261});

    // A separate setup reads the file from disk, so the check does not rest on what the open
    // project remembers.
    setup::Setup reread;
    ASSERT_TRUE(reread.loadFile(file));
    EXPECT_EQ(reread.savedByVersion(), setup::Setup::fileVersion());
    EXPECT_EQ(reread.mainSettings().ProjectName(), "Harbour tug");

    // Written in this version's format now: no more questions.
    s.rig.messages.clear();
    // Both scripted answers are used up. A question asked now would be answered with Cancel and
    // would appear in the list of boxes.
    EXPECT_TRUE(s.rig.commands.saveProject(false));
    EXPECT_TRUE(s.rig.messages.boxes().empty());
}

TEST(ProjectFilesWithSetup, SaveStoppedPartWayLeavesThePreviousFileLoadable)
{
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only file" : "writable file");
        SetupRig s;
        const QString file = s.fixture("current.pwf3");
        ASSERT_TRUE(s.rig.commands.openProjectFile(file));
        s.editCurrent("Changed before the crash");
        if (readOnly)
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // Taken after the edit and before the save, for a byte by byte comparison afterwards.
        const QByteArray before = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        s.rig.messages.clear();
        // Used only if box 189 is shown; an answer left in the queue does not fail the test.
        s.rig.messages.answer(189, common::messages::Yes);
        {
            // The hook is given the full size and returns half of it, so a save of 1000 bytes
            // stops at 500. The guard has a block of its own, so the interruption covers this one
            // save.
            const common::SeamGuard halfWritten =
                setup::testhooks::saveInterruptionSeam().install([](qint64 total) { return total / 2; });
            EXPECT_FALSE(s.rig.commands.saveProject(false));
        }
        EXPECT_EQ(s.rig.messages.statuses(), V{260});
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        // True on the left means that the owner may not write. A read-only file must be read-only
        // again after the failed save, and a writable one still writable.
        EXPECT_EQ(!(QFileInfo(file).permissions() & QFileDevice::WriteOwner), readOnly);
        setup::Setup reread;
        EXPECT_TRUE(reread.loadFile(file));
        EXPECT_EQ(reread.mainSettings().ProjectName(), "Harbour tug");
        EXPECT_TRUE(s.document.changed()); // the edits are still there to save again
    }
}

TEST(ProjectFilesWithSetup, SaveQuestionKeepsANewerFileOutOfTheOldFormat)
{
    SetupRig s;
    const QString file = s.fixture("newer-3.1.pwf3");
    s.rig.dialogs.openAnswers.push_back(file);
    s.rig.commands.fileOpen(); // refused: the newer file never becomes the project
    s.editCurrent("Mine");
    s.rig.messages.clear();
    // Yes leads to a save, and as the project has no file, that save asks for a name.
    s.rig.messages.answer(100, common::messages::Yes);
    // The user cancels the file dialog, which must make querySave return false.
    s.rig.dialogs.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(s.rig.commands.querySave());
    EXPECT_EQ(s.rig.messages.boxes(), V{100}); // asked as a project without a file
    setup::Setup reread;
    // The result is not checked, because only the version matters: still 3.1 means that the newer
    // file was not overwritten by this save.
    reread.loadFile(file);
    EXPECT_EQ(reread.savedByVersion(), "3.1");
}
