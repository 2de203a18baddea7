/*
 * Follows a save from the first page check to the finished file, using real files in a temporary
 * folder and faked questions, dialogs and failures. saveProject(false) writes to the current file
 * and turns to the dialog when there is none or when it may not be overwritten; saveProject(true)
 * starts with the dialog. A finished save shows status 261 for the former and 234 for the latter,
 * while 260 stands for one that was given up or failed. The tests compare file contents and
 * permissions with those from before, since a save that does not succeed must leave both as they
 * were.
 */
#include "ProjectFileTestRig.h"

#include "TestEnvironment.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QSettings>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using rig::Rig;
using V = std::vector<int>;

namespace {
// Reads the owner's permission bit and does not try to open the file. A new QFileInfo is made on
// each call, so a change made by the save in between is seen.
bool ownerCanWrite(const QString &path)
{
    return QFileInfo(path).permissions() & QFileDevice::WriteOwner;
}
// Replaces the whole set of permissions, so the write bits of owner, group and others all go at
// once.
void makeReadOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}
// Has to match what the rig writes for a version 3.0 project, because the tests compare whole file
// contents with it.
const QString kOriginal = "PWF 3.0\nsavedby=Ann\n";
} // namespace

// Without a file, saveProject(false) opens the dialog but still counts as a plain save: the title
// lacks "As" and the status is 261, not 234.
TEST(SaveProject, NewProjectGoesThroughTheSaveDialog)
{
    Rig r;
    r.locations.setSaveLocation(r.dir);
    const QString file = r.path("new.pwf3");
    r.dialogs.saveAnswers.push_back(file);
    EXPECT_TRUE(r.commands.saveProject(false));
    ASSERT_EQ(r.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(r.dialogs.saveRequests[0].title, "Save Parvel R3 File");
    EXPECT_EQ(r.dialogs.saveRequests[0].initialFolder, r.dir);
    // The dialog lets a missing folder through, because the command itself offers to create it
    // afterwards.
    EXPECT_FALSE(r.dialogs.saveRequests[0].folderMustExist);
    EXPECT_EQ(r.document.filePath(), file);
    EXPECT_EQ(r.window.caption, "Parvel R3 - new.pwf3");
    EXPECT_EQ(r.messages.statuses(), V{261});
    EXPECT_EQ(r.messages.lastStatus(261)->args, QStringList{"new.pwf3"});
    EXPECT_EQ(r.recent.path(1), file);
    EXPECT_EQ(r.window.userPanel, "Tester");
    EXPECT_TRUE(r.messages.boxes().empty());
}

// The first built-in text is the question; a second one appears when the folder cannot be created.
// After that second text no write is tried, so the write count stays 0. After No there is no
// further text, and the save ends with status 260 because the folder is still missing.
TEST(SaveProject, MissingFolderOfANewProject)
{
    struct Case {
        const char *name;
        int answer;
        bool failCreate;
        bool result;
        int builtInTexts;
        bool folderMade;
    } cases[] = {
        {"yes creates it", common::messages::Yes, false, true, 1, true},
        {"no still tries the write", common::messages::No, false, false, 1, false},
        {"cannot create", common::messages::Yes, true, false, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString folder = r.path("sub");
        const QString file = folder + "/new.pwf3";
        r.dialogs.saveAnswers.push_back(file);
        // Built-in texts have no message number, so their answer is queued under 0.
        r.messages.answer(0, c.answer);
        r.files.failCreateFolder = c.failCreate;
        EXPECT_EQ(r.commands.saveProject(false), c.result);
        int builtIn = 0;
        for (const auto &s : r.messages.shown)
            builtIn += s.kind == rig::Shown::BuiltIn;
        EXPECT_EQ(builtIn, c.builtInTexts);
        EXPECT_EQ(r.messages.shown.front().text,
                  "Folder " + folder + " does not ecists. Do you want to create it?");
        EXPECT_EQ(r.messages.shown.front().style, common::messages::YesNo | common::messages::Question);
        if (c.failCreate) {
            EXPECT_EQ(r.messages.shown[1].text, "Unable to create folder " + folder + "!");
            EXPECT_EQ(r.document.writes, 0);
        }
        EXPECT_EQ(QFileInfo(folder).isDir(), c.folderMade);
        EXPECT_EQ(r.messages.statuses(), c.result ? V{261} : V{260});
    }
}

TEST(SaveProject, OlderFileIsAnnouncedAndOldFormatAsked)
{
    struct Case {
        const char *name;
        const char *version;
        bool shift, expert;
        int answer196, answer106;
        V boxes, statuses;
        bool writtenInPlace, saveAsOffered;
    } cases[] = {
        {"1.5 yes",
         "1.5",
         false,
         false,
         common::messages::Ok,
         common::messages::Yes,
         {196, 106},
         {261},
         true,
         false},
        {"1.5 no",
         "1.5",
         false,
         false,
         common::messages::Ok,
         common::messages::No,
         {196, 106},
         {260},
         false,
         true},
        {"1.5 cancel",
         "1.5",
         false,
         false,
         common::messages::Ok,
         common::messages::Cancel,
         {196, 106},
         {260},
         false,
         false},
        {"1.5 shift", "1.5", true, false, common::messages::Ok, 0, {196}, {261}, true, false},
        {"1.5 expert", "1.5", false, true, common::messages::Ok, 0, {196}, {261}, true, false},
        {"2.4 cancel", "2.4", false, false, common::messages::Cancel, 0, {196}, {}, false, false},
        {"2.4 ok", "2.4", false, false, common::messages::Ok, 0, {196}, {261}, true, false},
        {"current", "3.0", false, false, 0, 0, {}, {261}, true, false},
        {"no number", "x", false, false, 0, common::messages::Yes, {106}, {261}, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString file = r.project("old.pwf3", c.version);
        r.openAsCurrent(file);
        r.window.shift = c.shift;
        r.window.expert = c.expert;
        r.messages.answer(196, c.answer196);
        r.messages.answer(106, c.answer106);
        // Queued in every row but taken just by "1.5 no", whose status 260 comes from this
        // cancelled dialog.
        r.dialogs.saveAnswers.push_back(std::nullopt); // Save As cancelled

        r.commands.saveProject(false);

        EXPECT_EQ(r.messages.boxes(), c.boxes);
        EXPECT_EQ(r.messages.statuses(), c.statuses);
        // A write is recognised by its contents: whatever differs from the text the rig put there
        // counts as written in place.
        EXPECT_EQ(rig::readFile(file) != "PWF " + QString(c.version) + "\nsavedby=Ann\n", c.writtenInPlace);
        EXPECT_EQ(r.dialogs.saveRequests.size(), c.saveAsOffered ? 1u : 0u);
        if (c.saveAsOffered) {
            // Save As starts from the current file, so the user can keep the folder and change the
            // name.
            EXPECT_EQ(r.dialogs.saveRequests[0].fileName, file);
            EXPECT_EQ(r.dialogs.saveRequests[0].title, "Save Parvel R3 File As");
        }
        if (!c.boxes.empty() && c.boxes.front() == 196) {
            EXPECT_EQ(r.messages.lastBox(196)->args, QStringList{c.version});
        }
        EXPECT_EQ(r.messages.unanswered, 0);
    }
}

// The questions come in the order 196, 189, 106. In the last row the user first allows the write
// and then cancels at the format question, and the file must still be read-only afterwards:
// permission given at 189 may not outlast a save that does not happen.
TEST(SaveProject, ReadOnlyCurrentFile)
{
    struct Case {
        const char *name;
        const char *version;
        int answer189;
        bool written;
        bool stillReadOnly;
        V boxes;
    } cases[] = {
        {"yes", "3.0", common::messages::Yes, true, false, {189}},
        {"no goes to save as", "3.0", common::messages::No, false, true, {189}},
        // No is final: the format question that follows for an old file
        // cannot turn it into a write on the read-only file.
        {"no, old format", "1.5", common::messages::No, false, true, {196, 189}},
        {"yes, then cancel the format", "1.5", common::messages::Yes, false, true, {196, 189, 106}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString file = r.project("ro.pwf3", c.version);
        // Taken from the disk because the rows use different versions, so kOriginal would not fit
        // the 1.5 files.
        const QString before = rig::readFile(file);
        r.openAsCurrent(file);
        makeReadOnly(file);
        r.messages.answer(196, common::messages::Ok);
        r.messages.answer(189, c.answer189);
        r.messages.answer(106, common::messages::Cancel);
        r.dialogs.saveAnswers.push_back(std::nullopt);

        EXPECT_EQ(r.commands.saveProject(false), c.written);

        EXPECT_EQ(r.messages.boxes(), c.boxes);
        EXPECT_EQ(r.messages.lastBox(189)->args, QStringList{"ro.pwf3"});
        // The second button is No, so pressing Enter without reading does not overwrite a
        // protected file.
        EXPECT_EQ(r.messages.lastBox(189)->style,
                  common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2);
        EXPECT_EQ(rig::readFile(file) != before, c.written);
        EXPECT_EQ(!ownerCanWrite(file), c.stillReadOnly);
        // No at box 189 leads to Save As once, even for the old format; Yes never opens the
        // dialog, not even when the format question is cancelled later.
        EXPECT_EQ(r.dialogs.saveRequests.size(), c.answer189 == common::messages::No ? 1u : 0u);
    }
}

// The protected file is here the target picked in the dialog and not the current project, so the
// question names it with its folder. Yes leaves it rewritten and writable; No leaves contents and
// permission untouched and ends in 260.
TEST(SaveProject, SaveAsOntoAReadOnlyFile)
{
    for (int answer : {common::messages::Yes, common::messages::No}) {
        Rig r;
        const QString target = r.project("target.pwf3", "3.0");
        makeReadOnly(target);
        r.dialogs.saveAnswers.push_back(target);
        r.messages.answer(189, answer);
        const bool saved = r.commands.saveProject(true);
        EXPECT_EQ(saved, answer == common::messages::Yes);
        EXPECT_EQ(r.messages.lastBox(189)->args, QStringList{target}); // the full path
        EXPECT_EQ(r.messages.statuses(), saved ? V{234} : V{260});
        EXPECT_EQ(rig::readFile(target) == kOriginal, !saved);
        EXPECT_EQ(ownerCanWrite(target), saved);
    }
}

// The list starts as a, b. Saving as b.pwf3 gives b, a: the entry that was already there moves to
// the front and is not listed twice.
TEST(SaveProject, SaveAsMovesTheFileToTheTopOfTheRecentList)
{
    Rig r;
    const QString file = r.project("a.pwf3", "3.0");
    r.openAsCurrent(file);
    const QString other = r.project("b.pwf3", "3.0");
    r.recent.add(other);
    r.recent.add(file);
    r.dialogs.saveAnswers.push_back(other);
    EXPECT_TRUE(r.commands.saveProject(true));
    EXPECT_EQ(r.recent.paths(), (QStringList{other, file}));
    EXPECT_EQ(r.messages.lastStatus(234)->args, QStringList{"b.pwf3"});
    EXPECT_EQ(r.window.caption, "Parvel R3 - b.pwf3");
    EXPECT_EQ(r.locations.saveLocation(), r.dir);
    EXPECT_EQ(r.dialogs.saveRequests[0].fileName, file);
}

// Whatever step fails, the old file has to stay whole: same contents, same permission, and still
// loadable. The caption and the recent list must not claim a save that did not happen.
TEST(SaveProject, FailedWriteKeepsThePreviousFileAsItWas)
{
    struct Case {
        const char *name;
        bool saveAs, readOnly, failTouch;
    } cases[] = {
        {"save, library write fails", false, false, false},
        {"save, read-only file made writable", false, true, false},
        {"save as over an existing read-only file", true, true, false},
        {"file cannot be opened for writing", false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString file = r.project("keep.pwf3", "3.0");
        r.openAsCurrent(file);
        r.commands.updateWindowCaption("keep.pwf3");
        // Sits at the top so that a failed save which still moved keep.pwf3 to the front would be
        // noticed.
        r.recent.add(r.path("other.pwf3"));
        if (c.readOnly)
            makeReadOnly(file);
        // A row has exactly one cause of failure: either the file cannot be opened for writing, or
        // the library's write fails. The first is found before the library is called, hence 0
        // writes there and 1 in the other rows.
        r.document.failWrites = !c.failTouch;
        r.files.failTouch = c.failTouch;
        r.messages.answer(189, common::messages::Yes);
        if (c.saveAs)
            r.dialogs.saveAnswers.push_back(file);

        EXPECT_FALSE(r.commands.saveProject(c.saveAs));

        EXPECT_EQ(r.messages.statuses(), V{260});
        EXPECT_EQ(rig::readFile(file), kOriginal);
        EXPECT_EQ(ownerCanWrite(file), !c.readOnly); // permission put back
        EXPECT_EQ(r.window.caption, "Parvel R3 - keep.pwf3");
        EXPECT_EQ(r.recent.path(1), r.path("other.pwf3"));
        EXPECT_EQ(r.document.writes, c.failTouch ? 0 : 1);
        // The fake loads what is on disk: the previous file still opens.
        EXPECT_TRUE(r.document.loadCandidate(file).loaded);
    }
}

// The two refusals differ in what they show: an invalid page gives no message at all, while a
// standby that does not fit gives status 260 but no box.
TEST(SaveProject, PageOrStandbyRefusalStopsBeforeAnyQuestion)
{
    Rig r;
    // Version 1.5 would bring up box 196, so a page check that ran too late would be noticed.
    r.openAsCurrent(r.project("p.pwf3", "1.5"));
    r.pages.validPage = false;
    EXPECT_FALSE(r.commands.saveProject(false));
    EXPECT_TRUE(r.messages.shown.empty());

    r.pages.validPage = true;
    r.pages.standbyFits = false;
    EXPECT_FALSE(r.commands.saveProject(true));
    EXPECT_EQ(r.messages.statuses(), V{260});
    EXPECT_TRUE(r.messages.boxes().empty());
    EXPECT_EQ(r.document.writes, 0);
}

// Even after Yes at the save question, a 3.2 file is not written by a 3.0 program: the save goes
// to the dialog instead. As that is cancelled, querySave returns false and the caller stops, with
// the file on disk unchanged.
TEST(SaveProject, FileOfANewerVersionIsNeverOverwrittenInPlace)
{
    Rig r;
    const QString file = r.project("newer.pwf3", "3.2");
    r.openAsCurrent(file); // as if some other road had put it here
    r.document.current().changed = true;
    r.messages.answer(101, common::messages::Yes);
    r.dialogs.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(r.commands.querySave());
    EXPECT_EQ(r.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(r.document.writes, 0);
    EXPECT_EQ(rig::readFile(file), "PWF 3.2\nsavedby=Ann\n");
}

// With this setting at "1" the remembered folder stays fixed although the file is saved in r.dir.
// Without it the folder follows the saved file, as the Save As test with the recent list shows.
TEST(SaveProject, RememberedSaveFolderFollowsTheSettingsRules)
{
    Rig r;
    const QString fixed = testenv::makeTempDir();
    r.locations.setSaveLocation(fixed);
    // The temporary QSettings object ends with this statement and hands its value over, so the
    // setting is in place before the save reads it.
    QSettings(QString::fromUtf8(common::program::kSettingsOrganisation),
              QString::fromUtf8(common::program::kSettingsApplication))
        .setValue("FileSaveLocationAlways", "1");
    r.dialogs.saveAnswers.push_back(r.path("x.pwf3"));
    EXPECT_TRUE(r.commands.saveProject(true));
    EXPECT_EQ(r.locations.saveLocation(), fixed);
}

// Two causes of failure get different treatment. A failed write is reported in box 260 with its
// reason, while a vanished folder leads to a question, because saving to the same place again
// could not succeed.
TEST(SaveProject, AFailedWriteTellsWhyAndAVanishedFolderOffersSaveAs)
{
    struct Case {
        const char *name;
        bool removeFolder;
        int answer;
        bool result;
    } cases[] = {
        {"write fails", false, common::messages::Ok, false},
        {"folder gone, save elsewhere", true, common::messages::Yes, true},
        {"folder gone, no", true, common::messages::No, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString folder = r.path("gone");
        QDir().mkpath(folder);
        const QString file = folder + "/keep.pwf3";
        rig::writeProjectFile(file, "3.0");
        r.openAsCurrent(file);
        const QString elsewhere = r.path("elsewhere.pwf3");
        // The folder goes after the project was made current, so the document holds a path that
        // was good when it was opened.
        if (c.removeFolder)
            QDir(folder).removeRecursively();
        else
            r.document.failWrites = true;
        r.messages.answer(0, c.answer);
        r.dialogs.saveAnswers.push_back(elsewhere);

        EXPECT_EQ(r.commands.saveProject(false), c.result);

        // Stops the test here if nothing was shown, since front() on an empty vector is undefined.
        ASSERT_FALSE(r.messages.shown.empty());
        const rig::Shown &told = r.messages.shown.front();
        if (c.removeFolder) {
            EXPECT_EQ(told.kind, rig::Shown::BuiltIn);
            EXPECT_EQ(told.text, "The folder " + folder +
                                     " no longer exists, so the project was not saved.\n"
                                     "Do you want to save it under another name?");
            EXPECT_EQ(told.style, common::messages::YesNo | common::messages::Exclamation);
            EXPECT_FALSE(told.detail.isEmpty());
        } else {
            EXPECT_EQ(told.kind, rig::Shown::Box);
            EXPECT_EQ(told.id, 260);
            EXPECT_EQ(told.detail, "The disk is full.");
        }
        // The rescued save shows 261 alone, so the first attempt may not leave a 260 behind before
        // the second one succeeds.
        EXPECT_EQ(r.messages.statuses(), c.result ? V{261} : V{260});
        // The document takes the new path once the save has succeeded; after No it keeps the old
        // one, even though that folder is gone.
        EXPECT_EQ(r.document.filePath(), c.result ? elsewhere : file);
        EXPECT_EQ(QFileInfo::exists(elsewhere), c.result);
    }
}
