/*
 * Drives the commands that open, create and close a project, together with the save questions that
 * come before them, against the fakes gathered in a Rig. A test puts files on disk and a project
 * in the document, queues the answers for message boxes and dialogs, runs a command and then
 * compares the recorded message numbers, page log, caption, recent list and document. The answers
 * have to be queued first, because the command takes them while it runs. A file is opened on two
 * roads: fileOpen gets the path from the dialog, openProjectFile gets it as an argument. An
 * unchanged document generation is the sign that the current project was kept and not replaced.
 */
#include "ProjectFileTestRig.h"

#include "TestEnvironment.h"

#include "common/Messages.h"
#include "mainwindow/ProjectFilePaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using rig::Rig;
using V = std::vector<int>;

namespace {
// Compares whole entries, not parts of them: a search for "mark0(filling)" does not match a plain
// "mark0", so the state noted in the brackets is tested too.
bool contains(const std::vector<std::string> &log, const std::string &entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}
} // namespace

// The shift row is changed and has a file, just like the row that expects box 101, so the key
// alone accounts for the missing question. Without a file the question is box 100 instead.
TEST(QuerySave, AsksOnlyForAChangedProjectAndNotWithShift)
{
    struct Case {
        const char *name;
        bool changed, hasFile, shift;
        V boxes;
    } cases[] = {
        {"unchanged", false, true, false, {}},
        {"changed without file", true, false, false, {100}},
        {"changed with file", true, true, false, {101}},
        {"shift held", true, true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (c.hasFile)
            r.openAsCurrent(r.project("p.pwf3", "3.0"));
        // Set after openAsCurrent, because the flag belongs to whichever document is current at
        // that moment.
        r.document.current().changed = c.changed;
        r.window.shift = c.shift;
        // Both boxes get an answer, so a wrong choice between them shows up as a wrong number in
        // boxes(). No lets the command go on, which is why querySave returns true in the asking
        // rows as well.
        r.messages.answer(100, common::messages::No);
        r.messages.answer(101, common::messages::No);
        EXPECT_TRUE(r.commands.querySave());
        EXPECT_EQ(r.messages.boxes(), c.boxes);
        // lastBox returns a pointer that is dereferenced here, so the details are read just for
        // the row that shows box 101.
        if (c.hasFile && !c.boxes.empty()) {
            EXPECT_EQ(r.messages.lastBox(101)->args, QStringList{"p.pwf3"});
            EXPECT_EQ(r.messages.lastBox(101)->style,
                      common::messages::YesNoCancel | common::messages::Question);
        }
    }
}

// The three questions run on one Rig and build on each other. Cancel writes nothing and leaves the
// project changed, so the second call asks again; Yes then brings the write count from 0 to 1.
TEST(QuerySave, AnswersDecideWhetherTheCommandGoesOn)
{
    Rig r;
    const QString file = r.project("p.pwf3", "3.0");
    r.openAsCurrent(file);
    r.document.current().changed = true;

    r.messages.answer(101, common::messages::Cancel);
    EXPECT_FALSE(r.commands.querySave());
    EXPECT_EQ(r.document.writes, 0);

    r.messages.answer(101, common::messages::Yes); // saves in place
    EXPECT_TRUE(r.commands.querySave());
    EXPECT_EQ(r.document.writes, 1);
    EXPECT_EQ(r.messages.statuses(), V{261});

    // Set again so that the third question is sure to come, whatever the successful save did to
    // the flag.
    r.document.current().changed = true;
    r.document.failWrites = true;
    r.messages.answer(101, common::messages::Yes); // a save that fails stops the caller
    EXPECT_FALSE(r.commands.querySave());
}

// A cancelled dialog has to travel back through three steps: the empty answer makes the save fail
// with status 260, the failed save makes the question return false, and fileNew then stops before
// the pages log "init". The unchanged generation shows that the edited project is still there.
TEST(QuerySave, YesOnANewProjectThenCancelledDialogStopsNew)
{
    Rig r;
    r.document.current().changed = true;
    const int generation = r.document.current().generation;
    r.messages.answer(100, common::messages::Yes);
    r.dialogs.saveAnswers.push_back(std::nullopt);
    r.commands.fileNew();
    EXPECT_EQ(r.messages.statuses(), V{260});
    EXPECT_EQ(r.document.current().generation, generation);
    EXPECT_FALSE(contains(r.pages.log, "init"));
}

// The return value and the cancel argument are opposites in every row: going on gives true and
// false, staying gives false and true. A Yes whose write fails counts as staying, so the unsaved
// edits are not lost with the window. The question is box 103 with a file and 102 without.
TEST(QuerySaveOnUnload, SetsCancelForCancelAndForAnIncompleteSave)
{
    struct Case {
        const char *name;
        bool hasFile;
        int answer;
        bool failWrite;
        bool result, cancel;
        int box;
        int failureBox = 0; // the box that tells why the save failed
    } cases[] = {
        {"no", true, common::messages::No, false, true, false, 103},
        {"cancel", true, common::messages::Cancel, false, false, true, 103},
        {"yes saved", true, common::messages::Yes, false, true, false, 103},
        {"yes failed", true, common::messages::Yes, true, false, true, 103, 260},
        {"no file", false, common::messages::No, false, true, false, 102},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (c.hasFile)
            r.openAsCurrent(r.project("p.pwf3", "3.0"));
        r.document.current().changed = true;
        r.document.failWrites = c.failWrite;
        r.window.shift = true; // the window makes the Shift test, not this question
        r.messages.answer(c.box, c.answer);
        bool cancel = false;
        EXPECT_EQ(r.commands.querySaveOnUnload(cancel), c.result);
        EXPECT_EQ(cancel, c.cancel);
        // The failure box comes after the question: "yes failed" expects {103, 260}, while the
        // rows with failureBox 0 expect the question alone.
        EXPECT_EQ(r.messages.boxes(), (c.failureBox ? V{c.box, c.failureBox} : V{c.box}));
    }

    Rig unchanged;
    bool cancel = false;
    EXPECT_TRUE(unchanged.commands.querySaveOnUnload(cancel));
    EXPECT_TRUE(unchanged.messages.shown.empty());
}

// Both commands must end in the same state. The exact log comparison also fixes the order:
// "prepare" and "init" run between "filling+" and "filling-", so the pages know that they are
// being filled by the program.
TEST(FileNewAndClose, StartADefaultSetupWithABareCaption)
{
    for (bool close : {false, true}) {
        Rig r;
        r.openAsCurrent(r.project("p.pwf3", "3.0"));
        // Gives the window a file name and an enabled close command first, so that the bare
        // caption and the disabled state afterwards can come from nothing but the command under
        // test.
        r.commands.updateWindowCaption("p.pwf3");
        EXPECT_TRUE(r.window.closeEnabled);
        close ? r.commands.fileClose() : r.commands.fileNew();
        EXPECT_FALSE(r.document.hasFile());
        EXPECT_EQ(r.window.caption, "Parvel R3");
        EXPECT_FALSE(r.window.closeEnabled);
        EXPECT_EQ(r.pages.log, (std::vector<std::string>{"filling+", "prepare", "init", "filling-"}));
    }
}

// Versions up to 3.0 open, ending in status 232 for 3.0 itself and in 231 for older ones; the
// other rows end in 233. The version is judged before the damage: the 9.1 file is corrupt as well,
// yet it gives a version conflict and keeps the project, whereas a corrupt 3.0 file gives no
// conflict and leads to a default setup.
TEST(FileOpen, VersionClassesOfTheDialogRoad)
{
    struct Case {
        const char *name;
        const char *version;
        bool corrupt;
        bool opened;
        V statuses;
        int conflicts;
        bool newDefault;
    } cases[] = {
        {"current", "3.0", false, true, {230, 229, 232}, 0, false},
        {"below 2.9", "2.4", false, true, {230, 229, 231}, 0, false},
        {"below 2.0", "1.5", false, true, {230, 229, 231}, 0, false},
        {"newer, loads", "3.2", false, false, {230, 233}, 1, false},
        {"newer, does not load", "9.1", true, false, {230, 233}, 1, false},
        {"damaged", "3.0", true, false, {230, 233}, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.openAsCurrent(r.project("before.pwf3", "3.0"));
        r.commands.updateWindowCaption("before.pwf3");
        const int before = r.document.current().generation;
        const QString file = r.path("p.pwf3");
        // "Bo" differs from the "Ann" that the rig writes by default, so the user panel below
        // proves that the name came out of this file.
        rig::writeProjectFile(file, c.version, "Bo", c.corrupt);
        r.dialogs.openAnswers.push_back(file);

        r.commands.fileOpen();

        EXPECT_EQ(r.messages.statuses(), c.statuses);
        EXPECT_EQ(r.dialogs.conflicts.size(), c.conflicts);
        // Busy and filling have to be off again in the refused and damaged rows too, not just
        // after a successful open.
        EXPECT_FALSE(r.window.busy);
        EXPECT_FALSE(r.pages.filling);
        // The check box is brought up to date while the pages are still filling.
        EXPECT_EQ(r.pages.fillingAtCheckbox, std::optional<bool>(true));
        if (c.opened) {
            EXPECT_EQ(r.document.filePath(), file);
            EXPECT_EQ(r.window.caption, "Parvel R3 - p.pwf3");
            EXPECT_EQ(r.recent.path(1), file);
            EXPECT_EQ(r.window.userPanel, "Bo");
            EXPECT_EQ(r.messages.lastStatus(229)->args, (QStringList{"p.pwf3", c.version}));
        } else {
            // openAsCurrent adds no recent entry, so an empty list means that the file which did
            // not open was not added.
            EXPECT_TRUE(r.recent.paths().isEmpty());
            if (c.newDefault) {
                EXPECT_FALSE(r.document.hasFile());
                EXPECT_EQ(r.window.caption, "Parvel R3");
            } else {
                // Refused: the project being edited is kept as it was.
                EXPECT_EQ(r.document.current().generation, before);
                EXPECT_EQ(r.window.caption, "Parvel R3 - before.pwf3");
            }
        }
        if (c.conflicts) {
            // The record ends with the program's version and then the version in the file, so the
            // 9.1 row gives "199:3.0|9.1".
            EXPECT_EQ(r.dialogs.conflicts.front(), "199:3.0|" + QString(c.version));
        }
        if (QString(c.version) == "2.4") {
            EXPECT_EQ(r.messages.lastStatus(231)->args, (QStringList{"p.pwf3", "2.4"}));
        }
    }
}

// Unlike a damaged project, a file that is no project at all costs nothing: the generation shows
// that the document was not replaced, and the changed flag shows that its edits still count as
// unsaved.
TEST(FileOpen, ForeignFileLeavesTheProjectWhole)
{
    Rig r;
    r.openAsCurrent(r.project("before.pwf3", "3.0"));
    r.document.current().changed = true;
    r.window.shift = true; // no save question
    const int before = r.document.current().generation;
    const QString file = r.path("notes.pwf3");
    rig::writeForeignFile(file);
    r.dialogs.openAnswers.push_back(file);
    r.commands.fileOpen();
    EXPECT_EQ(r.messages.boxes(), V{94});
    EXPECT_EQ(r.messages.lastBox(94)->args, QStringList{file});
    EXPECT_EQ(r.messages.lastBox(94)->style, common::messages::OkOnly | common::messages::Exclamation);
    EXPECT_EQ(r.document.current().generation, before);
    EXPECT_TRUE(r.document.changed());
}

TEST(FileOpen, ReadOnlyFileOpensWithTheMarkInTheCaption)
{
    Rig r;
    const QString file = r.project("ro.pwf3", "3.0");
    // The write permission has to go before the open, because the caption with its mark is settled
    // while the file is being opened.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    r.dialogs.openAnswers.push_back(file);
    r.commands.fileOpen();
    EXPECT_EQ(r.window.caption, "Parvel R3 - ro.pwf3 (Read-Only)");
    EXPECT_TRUE(r.window.closeEnabled);
}

// Three dialogs run on one Rig. The first starts in the folder set beforehand and is cancelled,
// the second picks a file elsewhere and moves the remembered folder, and the third shows what was
// carried over.
TEST(FileOpen, DialogUsesAndUpdatesTheRememberedFolder)
{
    Rig r;
    const QString file = r.project("p.pwf3", "3.0");
    r.locations.setOpenLocation(r.dir);
    r.dialogs.openAnswers.push_back(std::nullopt);
    r.commands.fileOpen();
    ASSERT_EQ(r.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(r.dialogs.openRequests[0].initialFolder, r.dir);
    EXPECT_EQ(r.dialogs.openRequests[0].title, "Open setup file");
    // A cancelled dialog leaves no trace: no message, no filling state and no "eligibility" entry
    // in the page log.
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_FALSE(r.pages.filling);
    EXPECT_FALSE(contains(r.pages.log, "eligibility"));

    // Lies in a second temporary folder, since a file in r.dir would not show whether the
    // remembered folder moved.
    const QString other = testenv::makeTempDir() + "/q.pwf3";
    rig::writeProjectFile(other, "3.0");
    r.dialogs.openAnswers.push_back(other);
    r.commands.fileOpen();
    EXPECT_EQ(r.locations.openLocation(), mainwindow::projectfiles::folderOf(other));
    // The shared dialog keeps the name it was given last.
    r.dialogs.openAnswers.push_back(std::nullopt);
    r.commands.fileOpen();
    EXPECT_EQ(r.dialogs.openRequests.back().fileName, other);
    (void)file;
}

// The working directory is wherever the program was started from: the
// dialog starts beside the open project or in the documents folder instead.
TEST(FileOpen, WithoutARememberedFolderTheDialogStartsBesideTheProjectOrInDocuments)
{
    Rig r;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    r.dialogs.openAnswers.push_back(std::nullopt);
    r.commands.fileOpen();
    r.openAsCurrent(r.project("p.pwf3", "3.0"));
    r.dialogs.openAnswers.push_back(std::nullopt);
    r.commands.fileOpen();
    ASSERT_EQ(r.dialogs.openRequests.size(), 2u);
    // Allows for both kinds of machine: the documents folder in cleaned form where it exists, and
    // the home folder where it does not. The second request has an open project, so it starts in
    // that project's folder whatever the machine looks like.
    EXPECT_EQ(r.dialogs.openRequests[0].initialFolder,
              QDir(documents).exists() ? QDir::cleanPath(documents) : QDir::homePath());
    EXPECT_EQ(r.dialogs.openRequests[1].initialFolder, r.dir);
}

// The file is good and of the current version, so nothing but the page refresh can stop the open.
// The document is already loaded by then and has to be given up again, which is why no file is
// left. A null lastStatus(232) means that the final success message was never shown.
TEST(FileOpen, FailedPageRefreshGivesNoRecentEntry)
{
    Rig r;
    r.pages.refreshFails = true;
    r.dialogs.openAnswers.push_back(r.project("p.pwf3", "3.0"));
    r.commands.fileOpen();
    EXPECT_TRUE(r.recent.paths().isEmpty());
    EXPECT_EQ(r.messages.lastStatus(232), nullptr);
    EXPECT_FALSE(r.document.hasFile());
}

// Compared with the dialog road, status 229 is missing from the sequence. A missing file is
// treated like a damaged one: box 104, status 233 and a default setup in place of before.pwf3.
// Newer files show no box, just the conflict notice, and keep the current project.
TEST(OpenProjectFile, VersionClassesOfThePathRoad)
{
    struct Case {
        const char *name;
        const char *version;
        bool corrupt, missing;
        bool result;
        V boxes, statuses;
        int conflicts;
        bool newDefault;
        bool classifiableMark;
    } cases[] = {
        {"current", "3.0", false, false, true, {}, {230, 232}, 0, false, false},
        {"below 2.9", "2.4", false, false, true, {}, {230, 231}, 0, false, true},
        {"below 2.0", "1.5", false, false, true, {}, {230, 231}, 0, false, true},
        {"newer, loads", "3.2", false, false, false, {}, {230, 233}, 1, false, false},
        {"newer, does not load", "9.1", true, false, false, {}, {230, 233}, 1, false, false},
        {"damaged", "3.0", true, false, false, {104}, {230, 233}, 0, true, false},
        {"missing", "3.0", false, true, false, {104}, {230, 233}, 0, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.openAsCurrent(r.project("before.pwf3", "3.0"));
        const int before = r.document.current().generation;
        const QString file = r.path("p.pwf3");
        if (!c.missing)
            rig::writeProjectFile(file, c.version, "Bo", c.corrupt);

        EXPECT_EQ(r.commands.openProjectFile(file), c.result);

        EXPECT_EQ(r.messages.boxes(), c.boxes);
        EXPECT_EQ(r.messages.statuses(), c.statuses);
        EXPECT_EQ(r.dialogs.conflicts.size(), c.conflicts);
        // The mark is expected for the two older versions, 2.4 and 1.5, and it has to be made
        // while the pages are still filling.
        EXPECT_EQ(contains(r.pages.log, "mark0(filling)"), c.classifiableMark);
        EXPECT_FALSE(r.pages.filling);
        EXPECT_FALSE(r.window.busy);
        // On this road the check box is applied after the pages are filled.
        EXPECT_EQ(r.pages.fillingAtCheckbox, std::optional<bool>(false));
        if (c.result) {
            EXPECT_EQ(r.document.filePath(), file);
            EXPECT_EQ(r.recent.path(1), file);
            EXPECT_EQ(r.window.caption, "Parvel R3 - p.pwf3");
            EXPECT_EQ(r.window.userPanel, "Bo");
        } else if (c.newDefault) {
            EXPECT_FALSE(r.document.hasFile());
            EXPECT_EQ(r.messages.lastBox(104)->args, QStringList{file});
        } else {
            EXPECT_EQ(r.document.current().generation, before);
        }
    }
}

// Because the save question is answered No, the edits exist in memory alone when the 3.2 file is
// refused. The same generation, the changed flag and zero writes together prove that they survive,
// on either road.
TEST(OpenProjectFile, NewerFileFollowsTheSameRuleOnBothRoads)
{
    for (bool dialogRoad : {false, true}) {
        SCOPED_TRACE(dialogRoad ? "dialog" : "path");
        Rig r;
        r.openAsCurrent(r.project("before.pwf3", "3.0"));
        r.document.current().changed = true;
        r.messages.answer(101, common::messages::No); // keep the edits unsaved
        const int before = r.document.current().generation;
        const QString file = r.project("newer.pwf3", "3.2");
        if (dialogRoad) {
            r.dialogs.openAnswers.push_back(file);
            r.commands.fileOpen();
        } else {
            EXPECT_FALSE(r.commands.openProjectFile(file));
        }
        // One save question only, the notice, and the edited project stays.
        EXPECT_EQ(r.messages.boxes(), V{101});
        EXPECT_EQ(r.dialogs.conflicts, QStringList{"199:3.0|3.2"});
        EXPECT_EQ(r.document.current().generation, before);
        EXPECT_TRUE(r.document.changed());
        EXPECT_EQ(r.document.writes, 0);
        EXPECT_TRUE(r.recent.paths().isEmpty());
    }
}

// Cancelling is not the same as failing to open: nothing was loaded, so nothing is known against
// the file and its recent entry stays.
TEST(OpenProjectFile, CancelAtTheSaveQuestionKeepsTheEntry)
{
    Rig r;
    r.document.current().changed = true;
    r.messages.answer(100, common::messages::Cancel);
    r.recent.add(r.project("p.pwf3", "3.0"));
    r.commands.openRecentFile("file1");
    EXPECT_EQ(r.document.loads, 0);
    EXPECT_EQ(r.recent.paths().size(), 1);
}

TEST(OpenProjectFile, RecentEntryThatDoesNotOpenIsRemoved)
{
    Rig r;
    const QString good = r.project("good.pwf3", "3.0");
    const QString newer = r.project("newer.pwf3", "3.2");
    // The newest entry goes to the front, so the files are added in reverse order of the wanted
    // list.
    r.recent.add(r.path("gone.pwf3"));
    r.recent.add(newer);
    r.recent.add(good); // good, newer, gone
    // Entries count from 1, so "file2" is newer.pwf3. Its removal moves gone.pwf3 up to second
    // place, where "FILE2" then finds it; upper and lower case make no difference.
    r.commands.openRecentFile("file2");
    EXPECT_EQ(r.recent.paths(), (QStringList{good, r.path("gone.pwf3")}));
    r.commands.openRecentFile("FILE2");
    EXPECT_EQ(r.recent.paths(), QStringList{good});
    EXPECT_EQ(r.recent.caption(1), "&1 good.pwf3");
    r.commands.openRecentFile("file5"); // empty entry: nothing happens
    // The refused newer file and the missing file account for one load each. The empty fifth entry
    // adds none.
    EXPECT_EQ(r.document.loads, 2);
}

// On this road the caller learns of the failed refresh from the return value, so false has to come
// back even though the file itself could be read.
TEST(OpenProjectFile, FailedPageRefreshReportsNotOpened)
{
    Rig r;
    r.pages.refreshFails = true;
    EXPECT_FALSE(r.commands.openProjectFile(r.project("p.pwf3", "3.0")));
    EXPECT_TRUE(r.recent.paths().isEmpty());
    EXPECT_FALSE(r.document.hasFile());
    EXPECT_EQ(r.window.caption, "Parvel R3");
}

// The reason is passed as the detail of the box, apart from the path in its arguments. A damaged
// project gives the same box and the same reason on both roads, while a foreign file has box 94 to
// itself.
TEST(FileOpen, TellsWhyAFileDidNotOpenOnBothRoads)
{
    struct Case {
        const char *name;
        bool foreign;
        bool dialogRoad;
        int box;
        const char *reason;
    } cases[] = {
        {"foreign file, dialog", true, true, 94, "Not a project file."},
        {"damaged project, dialog", false, true, 104, "The project file is damaged."},
        {"damaged project, path", false, false, 104, "The project file is damaged."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString file = r.path("p.pwf3");
        if (c.foreign)
            rig::writeForeignFile(file);
        else
            rig::writeProjectFile(file, "3.0", "Bo", true);
        if (c.dialogRoad) {
            r.dialogs.openAnswers.push_back(file);
            r.commands.fileOpen();
        } else {
            r.commands.openProjectFile(file);
        }
        // The full list is compared, so a second box about the same failure would be noticed.
        EXPECT_EQ(r.messages.boxes(), V{c.box});
        EXPECT_EQ(r.messages.lastBox(c.box)->args, QStringList{file});
        EXPECT_EQ(r.messages.lastBox(c.box)->detail, c.reason);
        // The status bar no longer says "Opening ...".
        EXPECT_EQ(r.messages.statuses().back(), 233);
    }
}
