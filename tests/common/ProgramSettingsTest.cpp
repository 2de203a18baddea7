/*
 * Drives the typed getters and setters of the program settings against a QSettings file and checks
 * both sides. Setters are judged by opening a separate store and looking at the stored text;
 * getters are judged on values written with setValue or, past the module, with storeRaw. The
 * fixture deletes the file before and after its tests, so they share no values. The two
 * installation tests do without the fixture: they point the module at a file of their own and have
 * to reset that path at the end, since it outlives the test.
 */
#include "PathKinds.h"
#include "TestEnvironment.h"

#include "common/ProgramInfo.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

using namespace common::programsettings;

namespace {

// Opens the store under the program's own organisation and application names. Without fallbacks it
// shows just this one file, so organisation-wide or system-wide values cannot slip into the
// checks.
std::unique_ptr<QSettings> userStore()
{
    auto store = std::make_unique<QSettings>(common::program::kSettingsOrganisation,
                                             common::program::kSettingsApplication);
    store->setFallbacksEnabled(false);
    return store;
}

// Clears the store before and after each test, so whatever it held under these names is gone after
// a run.
class ProgramSettings : public ::testing::Test {
protected:
    // No settings file at all, as on a first start: a cleared store still
    // leaves its empty file behind.
    void SetUp() override
    {
        auto store = userStore();
        store->clear();
        // The clearing has to reach the disk before the file is removed; a change still pending
        // would be written when the store is destroyed and bring the file back.
        store->sync();
        QFile::remove(store->fileName());
    }
    void TearDown() override { SetUp(); }

    // Writes without the module's conversion to text, to stand for values that other software left
    // behind.
    static void storeRaw(const QString &name, const QVariant &value)
    {
        auto store = userStore();
        store->setValue(name, value);
        store->sync();
    }
};

} // namespace

TEST_F(ProgramSettings, FirstStartGivesTheDefaults)
{
    EXPECT_EQ(getProgramMode(), 0);
    EXPECT_EQ(getCommPort(), 0);
    EXPECT_EQ(getWindowPosSetting(), QPoint(0, 0));
    EXPECT_EQ(getFileOpenLocation(), "");
    EXPECT_EQ(getFileSaveLocation(), "");
    EXPECT_FALSE(getFileOpenLocationAlways());
    EXPECT_FALSE(getFileSaveLocationAlways());
    EXPECT_EQ(getInfoTemplate(), "");
    EXPECT_EQ(getWebSite(), "");
    EXPECT_EQ(getPrinterDevice(), "");
    // Preview settings tell "not stored" apart from a value, unlike the mode and the port, whose
    // missing value is a plain 0.
    EXPECT_EQ(getPrintState(), std::nullopt);
    EXPECT_EQ(getPrintPlacement(), PrintPlacementFields{});
    EXPECT_EQ(getZoom(), std::nullopt);
    // The list has its full length even when nothing is stored, so callers can index it without
    // asking for its size.
    EXPECT_EQ(getFileListEntries(), QStringList(kFileListSize, QString()));
    // Reading creates nothing.
    EXPECT_FALSE(QFileInfo::exists(userStore()->fileName()));
}

TEST_F(ProgramSettings, EveryValueIsStoredAsTextUnderItsName)
{
    setProgramMode(1);
    setCommPort(3);
    setWindowPosSetting(1200, 900);
    setStartedFrom("/opt/parvel/ParvelR3");
    setFileOpenLocation("/data/open");
    setFileSaveLocation("/data/save");
    // Set after the folder, because with this flag on setFileOpenLocation leaves the stored folder
    // alone.
    setFileOpenLocationAlways(true);
    setFileSaveLocationAlways(false);
    setInfoTemplate("/data/info.txt");
    setPrinterDevice("Office Laser");
    setPrintState(2);
    // Stored as x, y, width and height. The right and bottom edges, 809 and 619 for a QRect, do
    // not appear.
    setPrintPlacement(QRect(10, 20, 800, 600));
    setZoom(75);

    const auto store = userStore();
    const std::pair<const char *, const char *> expected[] = {
        {"Mode", "1"},
        {"CommPort", "3"},
        {"Pos", "1200,900"},
        {"StartedFrom", "/opt/parvel/ParvelR3"},
        {"FileOpenLocation", "/data/open"},
        {"FileSaveLocation", "/data/save"},
        {"FileOpenLocationAlways", "1"},
        {"FileSaveLocationAlways", "0"},
        {"InfoTemplate", "/data/info.txt"},
        {"PrinterDevice", "Office Laser"},
        {"PrintState", "2"},
        {"Print", "10,20,800,600"},
        {"Zoom", "75"},
    };
    for (const auto &[name, text] : expected) {
        SCOPED_TRACE(name);
        const QVariant value = store->value(name);
        EXPECT_EQ(value.typeId(), QMetaType::QString);
        EXPECT_EQ(value.toString(), QString::fromUtf8(text));
    }
    // With the number of keys equal to the table, a setter that stores something extra is caught
    // as well.
    EXPECT_EQ(store->allKeys().size(), static_cast<qsizetype>(std::size(expected)));

    // On disk every number is plain text too.
    QFile file(store->fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray disk = file.readAll();
    // The line break right behind the number rules out quotes or a type wrapper around it.
    for (const char *line : {"Mode=1\n", "CommPort=3\n", "Zoom=75\n", "PrintState=2\n"})
        EXPECT_TRUE(disk.contains(line)) << line;
}

TEST_F(ProgramSettings, ValuesReadBack)
{
    setProgramMode(5);
    setCommPort(12);
    // A negative coordinate has to keep its sign on the way through the text.
    setWindowPosSetting(-1680, 25);
    setInfoTemplate("/t/info a.txt");
    setPrinterDevice("PDF");
    setPrintState(1);
    setPrintPlacement(QRect(-5, 6, 700, 500));
    setZoom(150);
    EXPECT_EQ(getProgramMode(), 5);
    EXPECT_EQ(getCommPort(), 12);
    EXPECT_EQ(getWindowPosSetting(), QPoint(-1680, 25));
    EXPECT_EQ(getInfoTemplate(), "/t/info a.txt");
    EXPECT_EQ(getPrinterDevice(), "PDF");
    EXPECT_EQ(getPrintState(), 1);
    EXPECT_EQ(getPrintPlacement(), (PrintPlacementFields{-5, 6, 700, 500}));
    EXPECT_EQ(getZoom(), 150);
}

TEST_F(ProgramSettings, CommPortThatIsNotAPortNumberReadsAsNotConfigured)
{
    // Blanks in front are skipped and the leading number counts, so "4 (USB)" gives 4 while "COM3"
    // starts with a letter and gives 0. The highest port accepted is 255. Larger, negative and
    // overflowing numbers give 0 and are not clamped to the nearest valid port.
    struct Case {
        const char *stored;
        int expected;
    } const cases[] = {
        {"3", 3},   {" 7", 7},    {"4 (USB)", 4}, {"COM3", 0},  {"", 0},
        {"-2", 0},  {"255", 255}, {"256", 0},     {"70000", 0}, {"99999999999999999999", 0},
        {"abc", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // setValue takes the text as it is, which setCommPort with its number could not store.
        setValue("CommPort", c.stored);
        EXPECT_EQ(getCommPort(), c.expected);
    }
}

TEST_F(ProgramSettings, ModeAndPosReadTheirLeadingNumbers)
{
    setValue("Mode", "2 expert");
    EXPECT_EQ(getProgramMode(), 2);
    setValue("Mode", "99999999999"); // beyond 32 bits
    EXPECT_EQ(getProgramMode(), 0);
    setValue("Mode", "normal");
    EXPECT_EQ(getProgramMode(), 0);

    // Without a comma the whole value is dropped, 1200 included. With one, each part is read for
    // itself, so "x,900" loses just its x, and a third part is ignored.
    setValue("Pos", "1200"); // no comma
    EXPECT_EQ(getWindowPosSetting(), QPoint(0, 0));
    setValue("Pos", "x,900");
    EXPECT_EQ(getWindowPosSetting(), QPoint(0, 900));
    setValue("Pos", "1200,900,5");
    EXPECT_EQ(getWindowPosSetting(), QPoint(1200, 900));
}

TEST_F(ProgramSettings, ValuesOfOtherKindsWrittenByOtherSoftware)
{
    // A number kept as a number reads as that number.
    storeRaw("Mode", 7);
    EXPECT_EQ(getProgramMode(), 7);
    // Raw bytes read as missing.
    storeRaw("Mode", QByteArray("\x01\x02", 2));
    // Missing here means no value at all, not an empty text, so the typed getter falls back to its
    // default.
    EXPECT_EQ(queryValue("Mode"), std::nullopt);
    EXPECT_EQ(getProgramMode(), 0);
    // An unquoted list in a hand-edited file reads as the text it was.
    storeRaw("Pos", QStringList{"300", "400"});
    // QSettings splits an unquoted Pos=300,400 at the comma and returns a list, so the parts have
    // to be joined again before the position can be read.
    EXPECT_EQ(getWindowPosSetting(), QPoint(300, 400));
}

TEST_F(ProgramSettings, PreviewValuesThatAreNotNumbersLeaveTheWindowAlone)
{
    setValue("PrintState", "maximized");
    setValue("Zoom", "");
    // Neither a word nor an empty text turns into 0 here, as it would for the mode; a 0 would pass
    // for a stored state or zoom.
    EXPECT_EQ(getPrintState(), std::nullopt);
    EXPECT_EQ(getZoom(), std::nullopt);
}

TEST_F(ProgramSettings, PreviewPlacementFieldsAreReadOneByOne)
{
    // An empty field and a wrong one differ: "10,20,,400" skips the third field and still reads
    // the 400, while "1,2,x,4" gives up at the x and loses the 4. Blanks around a number do not
    // matter, and a fifth field is ignored.
    struct Case {
        const char *stored;
        PrintPlacementFields expected;
    };
    const Case cases[] = {
        {"1,2,3", {1, 2, 3, std::nullopt}},
        {"10,20,,400", {10, 20, std::nullopt, 400}},
        {" 5 , -6 ,7,8,9", {5, -6, 7, 8}},
        // A field that is no number ends the reading there.
        {"1,2,x,4", {1, 2, std::nullopt, std::nullopt}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        setValue("Print", c.stored);
        EXPECT_EQ(getPrintPlacement(), c.expected);
    }
}

TEST_F(ProgramSettings, AlwaysFlagsKeepTheFixedFolders)
{
    // The folders have to exist, because the getters fall back when a stored folder is gone.
    const QString fixed = testenv::makeTempDir();
    const QString other = testenv::makeTempDir();

    setFileOpenLocation(fixed);
    setFileOpenLocationAlways(true);
    setFileOpenLocation(other); // opening a file leaves the fixed folder
    EXPECT_EQ(getFileOpenLocation(), fixed);

    setFileSaveLocationAlways(false);
    setFileSaveLocation(other); // saving records the folder
    EXPECT_EQ(getFileSaveLocation(), other);

    // A flag counts by its leading number.
    setValue("FileSaveLocationAlways", "0 off");
    EXPECT_FALSE(getFileSaveLocationAlways());
    setValue("FileSaveLocationAlways", "2");
    EXPECT_TRUE(getFileSaveLocationAlways());
    setFileSaveLocation(fixed);
    // The flag "2" was in force when fixed was offered, so the folder recorded earlier stays.
    EXPECT_EQ(getFileSaveLocation(), other);
}

TEST_F(ProgramSettings, DeletedFoldersFallBack)
{
    const QString open = testenv::makeTempDir();
    const QString save = testenv::makeTempDir();
    setFileOpenLocation(open);
    setFileSaveLocation(save);
    EXPECT_EQ(getFileSaveLocation(), save);

    QDir(save).removeRecursively();
    // A missing save folder is replaced by the open folder as long as that one exists.
    EXPECT_EQ(getFileSaveLocation(), open);

    QDir(open).removeRecursively();
    // With both folders gone the chain ends in an empty text.
    EXPECT_EQ(getFileSaveLocation(), "");
    EXPECT_EQ(getFileOpenLocation(), "");
}

TEST_F(ProgramSettings, StartedFromDefaultsToTheRunningProgram)
{
    setStartedFrom();
    EXPECT_EQ(queryValue("StartedFrom"), QCoreApplication::applicationFilePath());
}

TEST_F(ProgramSettings, AValueThatAlreadyStandsIsNotWrittenAgain)
{
    // Every start stores the program's path; the file is rewritten (and
    // synced to the disk) only when a value changes, which the note in the
    // file, lost on any rewrite, shows.
    setStartedFrom("/opt/parvel/ParvelR3");
    const QString path = userStore()->fileName();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("; kept while nothing changes\n");
    // Closing flushes the note to the disk, so the next setter meets a file that already contains
    // it. It also allows the same QFile to be opened again for reading.
    file.close();

    setStartedFrom("/opt/parvel/ParvelR3");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("; kept while nothing changes"));
    file.close();

    setStartedFrom("/usr/bin/ParvelR3");
    // A different path is still stored, so the comparison does not block real changes.
    EXPECT_EQ(queryValue("StartedFrom"), "/usr/bin/ParvelR3");
}

TEST_F(ProgramSettings, FileListIsAGroupWrittenAnew)
{
    // One path more than the list keeps, to show that the ninth is dropped and not the first.
    QStringList nine;
    for (int i = 1; i <= 9; ++i)
        nine << QStringLiteral("/p/file %1.pwf3").arg(i);
    setFileListEntries(nine);

    const auto store = userStore();
    EXPECT_EQ(store->childGroups(), QStringList{"FileList"});
    store->beginGroup("FileList");
    // The keys run from "1" to "8", one ahead of the list index.
    EXPECT_EQ(store->childKeys().size(), 8);
    EXPECT_EQ(store->value("1").toString(), "/p/file 1.pwf3");
    EXPECT_EQ(store->value("8").toString(), "/p/file 8.pwf3");
    store->endGroup();
    EXPECT_EQ(getFileListEntries(), nine.mid(0, 8));

    // Writing stops at the first empty path; older values are gone.
    setFileListEntries({"/a.pwf3", "/b.pwf3", "", "/d.pwf3"});
    // Entries 3 to 8 of the longer list are gone, so the group is emptied before the new paths go
    // in. "/d.pwf3" stands behind the gap and is not stored.
    EXPECT_EQ(getFileListEntries(), (QStringList{"/a.pwf3", "/b.pwf3", "", "", "", "", "", ""}));

    // An empty list leaves no group.
    setFileListEntries({});
    EXPECT_TRUE(userStore()->childGroups().isEmpty());
}

// The setter stops at an empty path, so a gap can only be made by writing the keys directly. The
// slash in the name separates group and key. Reading keeps positions: key 3 lands at index 2, and
// the missing key 2 gives an empty text.
TEST_F(ProgramSettings, FileListWithAGapKeepsTheLaterEntries)
{
    storeRaw("FileList/1", " /a.pwf3");
    storeRaw("FileList/3", "/c.pwf3");
    const QStringList entries = getFileListEntries();
    EXPECT_EQ(entries.at(0), " /a.pwf3"); // as read, untrimmed
    EXPECT_EQ(entries.at(1), "");
    EXPECT_EQ(entries.at(2), "/c.pwf3");
}

TEST_F(ProgramSettings, GenericValuesOfOtherOwners)
{
    setValue("PrinterDevice", "A");
    EXPECT_EQ(queryValue("PrinterDevice"), "A");
    deleteValue("PrinterDevice");
    EXPECT_EQ(queryValue("PrinterDevice"), std::nullopt);
    // Deleting a name that does not exist has to pass quietly; there is no result to check.
    deleteValue("NeverThere");
}

// Opening a pipe for reading normally waits until somebody opens it for writing, so a plain open
// could hang the program here. The regular file runs through the same steps to show that the setup
// itself works.
TEST(ProgramSettingsInstallation, APipeInPlaceOfTheInstallationFileIsPassedOverAtOnce)
{
    using testenv::PathKind;
    for (const PathKind kind :
         {PathKind::Regular, PathKind::Fifo, PathKind::LinkToFifo, PathKind::SwappedForFifo}) {
        SCOPED_TRACE(testenv::pathKindName(kind));
        testenv::KindOfPath path(kind, "installation.conf", "[General]\nRegOwner=Ann Example\n");
        setInstallationInfoFile(path.path());
        // A start value that the file does not contain, so a read that did not finish differs from
        // one that found no owner.
        QString owner = "unread";
        EXPECT_TRUE(testenv::endsOnItsOwn([&] { owner = getOwnerName(); }, [&] { path.release(); }));
        EXPECT_EQ(owner, kind == PathKind::Regular ? "Ann Example" : "");
    }
    // An empty path brings back the default location, so later tests do not read from this test's
    // file.
    setInstallationInfoFile(QString());
}

TEST(ProgramSettingsInstallation, OwnerAndCompanyComeFromTheInstallationFile)
{
    const QString folder = testenv::makeTempDir();
    const QString file = folder + "/installation.conf";
    setInstallationInfoFile(file);

    EXPECT_EQ(getOwnerName(), "");
    EXPECT_EQ(getCompanyName(), "");
    EXPECT_FALSE(QFileInfo::exists(file)); // reading never creates it

    {
        // The block ends the life of this store, and its destructor writes the file before the
        // getters read it.
        QSettings installation(file, QSettings::IniFormat);
        installation.setValue("RegOwner", "Ann Example");
        // The comma makes QSettings quote the text in the file, so it returns as one text and not
        // as a list.
        installation.setValue("RegCompany", "Example Marine, Ltd.");
    }
    EXPECT_EQ(getOwnerName(), "Ann Example");
    EXPECT_EQ(getCompanyName(), "Example Marine, Ltd.");

    setInstallationInfoFile(QString());
    EXPECT_TRUE(installationInfoFile().endsWith("Skarvenor/Parvel R3.conf"))
        << installationInfoFile().toStdString();
}
