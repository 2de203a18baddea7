/*
 * Exercises the registry-style getters and setters on top of a QSettings file, in both directions.
 * What a setter stores is read back through a separate store; what a getter makes of odd input is
 * tested with text from SetRegValue and with typed values from storeRaw. The fixture removes the
 * settings file around its tests, so one test's values do not reach the next. The installation
 * test uses a file of its own instead and resets the path when it is done.
 */
#include "TestEnvironment.h"

#include "common/ProgramInfo.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

using namespace registry;

namespace {

// Uses the program's own organisation and application names, so it meets the same file as the
// functions under test. Fallbacks are off to keep values from wider scopes out of the results.
std::unique_ptr<QSettings> userStore()
{
    auto store = std::make_unique<QSettings>(program::kSettingsOrganisation, program::kSettingsApplication);
    store->setFallbacksEnabled(false);
    return store;
}

// TearDown repeats SetUp, so the last test leaves no settings behind either.
class Registry : public ::testing::Test {
protected:
    // No settings file at all, as on a first start: a cleared store still
    // leaves its empty file behind.
    void SetUp() override
    {
        auto store = userStore();
        store->clear();
        // Comes before the removal, because a store with unsaved changes writes them when it is
        // destroyed and would create the file again.
        store->sync();
        QFile::remove(store->fileName());
    }
    void TearDown() override { SetUp(); }

    // Goes around SetRegValue to store numbers, raw bytes and lists with their own type.
    static void storeRaw(const QString &name, const QVariant &value)
    {
        auto store = userStore();
        store->setValue(name, value);
        store->sync();
    }
};

} // namespace

TEST_F(Registry, FirstStartGivesTheDefaults)
{
    EXPECT_EQ(GetProgramMode(), 0);
    EXPECT_EQ(GetCommPort(), 0);
    EXPECT_EQ(GetWindowPosSetting(), QPoint(0, 0));
    EXPECT_EQ(GetFileOpenLocation(), "");
    EXPECT_EQ(GetFileSaveLocation(), "");
    EXPECT_FALSE(GetFileOpenLocationAlways());
    EXPECT_FALSE(GetFileSaveLocationAlways());
    EXPECT_EQ(GetInfoTemplate(), "");
    EXPECT_EQ(GetWebSite(), "");
    EXPECT_EQ(GetPrinterDevice(), "");
    EXPECT_EQ(GetPrintState(), std::nullopt);
    // The placement is present or missing as a whole, so a first start gives no rectangle at all
    // and not an empty one.
    EXPECT_EQ(GetPrintPlacement(), std::nullopt);
    EXPECT_EQ(GetZoom(), std::nullopt);
    EXPECT_EQ(GetFileListEntries(), QStringList(kFileListSize, QString()));
    // Reading creates nothing.
    EXPECT_FALSE(QFileInfo::exists(userStore()->fileName()));
}

TEST_F(Registry, EveryValueIsStoredAsTextUnderItsName)
{
    SetProgramMode(1);
    SetCommPort(3);
    SetWindowPosSetting(1200, 900);
    SetStartedFrom("/opt/parvel/ParvelR3");
    SetFileOpenLocation("/data/open");
    SetFileSaveLocation("/data/save");
    // Has to follow SetFileOpenLocation, which no longer changes the folder once this flag is on.
    SetFileOpenLocationAlways(true);
    SetFileSaveLocationAlways(false);
    SetInfoTemplate("/data/info.txt");
    SetPrinterDevice("Office Laser");
    SetPrintState(2);
    // The four numbers are left, top, width and height, so 800 and 600 appear as given.
    SetPrintPlacement(QRect(10, 20, 800, 600));
    SetZoom(75);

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
        // The type is checked apart from the text, since a stored number would also convert to
        // "1".
        EXPECT_EQ(value.typeId(), QMetaType::QString);
        EXPECT_EQ(value.toString(), QString::fromUtf8(text));
    }
    // Catches keys that are not in the table, which the loop above cannot see.
    EXPECT_EQ(store->allKeys().size(), static_cast<qsizetype>(std::size(expected)));

    // On disk every number is plain text too.
    QFile file(store->fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray disk = file.readAll();
    // Including the line break proves that nothing follows the number, and that Zoom=75 is not the
    // start of a longer one.
    for (const char *line : {"Mode=1\n", "CommPort=3\n", "Zoom=75\n", "PrintState=2\n"})
        EXPECT_TRUE(disk.contains(line)) << line;
}

TEST_F(Registry, ValuesReadBack)
{
    SetProgramMode(5);
    SetCommPort(12);
    SetWindowPosSetting(-1680, 25);
    SetInfoTemplate("/t/info a.txt");
    SetPrinterDevice("PDF");
    SetPrintState(1);
    SetPrintPlacement(QRect(-5, 6, 700, 500));
    SetZoom(150);
    EXPECT_EQ(GetProgramMode(), 5);
    EXPECT_EQ(GetCommPort(), 12);
    EXPECT_EQ(GetWindowPosSetting(), QPoint(-1680, 25));
    EXPECT_EQ(GetInfoTemplate(), "/t/info a.txt");
    EXPECT_EQ(GetPrinterDevice(), "PDF");
    EXPECT_EQ(GetPrintState(), 1);
    // The rectangle comes back with its negative left edge and its size unchanged.
    EXPECT_EQ(GetPrintPlacement(), QRect(-5, 6, 700, 500));
    EXPECT_EQ(GetZoom(), 150);
}

TEST_F(Registry, CommPortThatIsNotAPortNumberReadsAsNotConfigured)
{
    // The number at the start decides, after blanks: " 7" gives 7 and "4 (USB)" gives 4. Outside
    // the port range the answer is 0, so 255 passes and 256 does not. The twenty-digit number
    // overflows and also gives 0, not some wrapped value.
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
        SetRegValue("CommPort", c.stored);
        EXPECT_EQ(GetCommPort(), c.expected);
    }
}

TEST_F(Registry, ModeAndPosReadTheirLeadingNumbers)
{
    SetRegValue("Mode", "2 expert");
    EXPECT_EQ(GetProgramMode(), 2);
    SetRegValue("Mode", "99999999999"); // beyond 32 bits
    // The number does not fit into 32 bits and reads as 0, the same as a missing mode.
    EXPECT_EQ(GetProgramMode(), 0);
    SetRegValue("Mode", "normal");
    EXPECT_EQ(GetProgramMode(), 0);

    // A position needs a comma to count at all. After that the parts stand alone: in "x,900" the x
    // becomes 0 and the 900 stays, and "1200,900,5" ignores its third part.
    SetRegValue("Pos", "1200"); // no comma
    EXPECT_EQ(GetWindowPosSetting(), QPoint(0, 0));
    SetRegValue("Pos", "x,900");
    EXPECT_EQ(GetWindowPosSetting(), QPoint(0, 900));
    SetRegValue("Pos", "1200,900,5");
    EXPECT_EQ(GetWindowPosSetting(), QPoint(1200, 900));
}

TEST_F(Registry, ValuesOfOtherKindsWrittenByOtherSoftware)
{
    // A number kept as a number reads as that number.
    storeRaw("Mode", 7);
    EXPECT_EQ(GetProgramMode(), 7);
    // Raw bytes read as missing.
    storeRaw("Mode", QByteArray("\x01\x02", 2));
    // Bytes are not turned into text, so the name looks as if it had no value and the mode falls
    // back to 0.
    EXPECT_EQ(QueryRegValue("Mode"), std::nullopt);
    EXPECT_EQ(GetProgramMode(), 0);
    // An unquoted list in a hand-edited file reads as the text it was.
    storeRaw("Pos", QStringList{"300", "400"});
    // QSettings reads an unquoted comma as a list separator, so "300,400" arrives as two texts
    // that have to be joined again.
    EXPECT_EQ(GetWindowPosSetting(), QPoint(300, 400));
}

TEST_F(Registry, PreviewValuesThatAreNotNumbersLeaveTheWindowAlone)
{
    SetRegValue("PrintState", "maximized");
    SetRegValue("Zoom", "");
    // Three of four fields do not make a rectangle, so the whole placement is refused instead of
    // being filled up.
    SetRegValue("Print", "1,2,3");
    EXPECT_EQ(GetPrintState(), std::nullopt);
    EXPECT_EQ(GetZoom(), std::nullopt);
    EXPECT_EQ(GetPrintPlacement(), std::nullopt);
    SetRegValue("Print", "1,2,x,4");
    // One wrong field is enough to refuse the other three.
    EXPECT_EQ(GetPrintPlacement(), std::nullopt);
}

TEST_F(Registry, AlwaysFlagsKeepTheFixedFolders)
{
    // Existing folders are needed, since a folder that is gone would make the getters fall back.
    const QString fixed = testenv::makeTempDir();
    const QString other = testenv::makeTempDir();

    SetFileOpenLocation(fixed);
    SetFileOpenLocationAlways(true);
    SetFileOpenLocation(other); // opening a file leaves the fixed folder
    EXPECT_EQ(GetFileOpenLocation(), fixed);

    SetFileSaveLocationAlways(false);
    SetFileSaveLocation(other); // saving records the folder
    EXPECT_EQ(GetFileSaveLocation(), other);

    // A flag counts by its leading number.
    SetRegValue("FileSaveLocationAlways", "0 off");
    EXPECT_FALSE(GetFileSaveLocationAlways());
    SetRegValue("FileSaveLocationAlways", "2");
    EXPECT_TRUE(GetFileSaveLocationAlways());
    SetFileSaveLocation(fixed);
    // The folder offered last was not recorded, because the flag had been switched on just before.
    EXPECT_EQ(GetFileSaveLocation(), other);
}

TEST_F(Registry, DeletedFoldersFallBack)
{
    const QString open = testenv::makeTempDir();
    const QString save = testenv::makeTempDir();
    SetFileOpenLocation(open);
    SetFileSaveLocation(save);
    EXPECT_EQ(GetFileSaveLocation(), save);

    QDir(save).removeRecursively();
    // The open folder steps in for the deleted save folder.
    EXPECT_EQ(GetFileSaveLocation(), open);

    QDir(open).removeRecursively();
    // Nothing is left to fall back to, so both getters return an empty text and not a path that is
    // gone.
    EXPECT_EQ(GetFileSaveLocation(), "");
    EXPECT_EQ(GetFileOpenLocation(), "");
}

TEST_F(Registry, StartedFromDefaultsToTheRunningProgram)
{
    SetStartedFrom();
    EXPECT_EQ(QueryRegValue("StartedFrom"), QCoreApplication::applicationFilePath());
}

TEST_F(Registry, FileListIsAGroupWrittenAnew)
{
    // Nine paths against a list of eight places, so the last one has to fall away.
    QStringList nine;
    for (int i = 1; i <= 9; ++i)
        nine << QStringLiteral("/p/file %1.pwf3").arg(i);
    SetFileListEntries(nine);

    const auto store = userStore();
    EXPECT_EQ(store->childGroups(), QStringList{"FileList"});
    // Inside the group the keys are plain numbers counted from 1.
    store->beginGroup("FileList");
    EXPECT_EQ(store->childKeys().size(), 8);
    EXPECT_EQ(store->value("1").toString(), "/p/file 1.pwf3");
    EXPECT_EQ(store->value("8").toString(), "/p/file 8.pwf3");
    store->endGroup();
    EXPECT_EQ(GetFileListEntries(), nine.mid(0, 8));

    // Writing stops at the first empty path; older values are gone.
    SetFileListEntries({"/a.pwf3", "/b.pwf3", "", "/d.pwf3"});
    // The shorter list replaces the longer one completely: places 3 to 8 no longer show the old
    // paths, and the path behind the empty one is not stored.
    EXPECT_EQ(GetFileListEntries(), (QStringList{"/a.pwf3", "/b.pwf3", "", "", "", "", "", ""}));

    // An empty list leaves no group.
    SetFileListEntries({});
    EXPECT_TRUE(userStore()->childGroups().isEmpty());
}

// The keys are written directly because SetFileListEntries ends at an empty path and cannot leave
// a gap. Key 3 still belongs to index 2, so the entries do not move up.
TEST_F(Registry, FileListWithAGapKeepsTheLaterEntries)
{
    storeRaw("FileList/1", " /a.pwf3");
    storeRaw("FileList/3", "/c.pwf3");
    const QStringList entries = GetFileListEntries();
    EXPECT_EQ(entries.at(0), " /a.pwf3"); // as read, untrimmed
    EXPECT_EQ(entries.at(1), "");
    EXPECT_EQ(entries.at(2), "/c.pwf3");
}

TEST_F(Registry, GenericValuesOfOtherOwners)
{
    SetRegValue("PrinterDevice", "A");
    EXPECT_EQ(QueryRegValue("PrinterDevice"), "A");
    DeleteRegValue("PrinterDevice");
    // A deleted value reads as missing, not as an empty text.
    EXPECT_EQ(QueryRegValue("PrinterDevice"), std::nullopt);
    // The name does not exist, and the call simply has to return.
    DeleteRegValue("NeverThere");
}

// Runs without the fixture because it does not touch the user's settings file.
TEST(RegistryInstallation, OwnerAndCompanyComeFromTheInstallationFile)
{
    const QString folder = testenv::makeTempDir();
    const QString file = folder + "/installation.conf";
    setInstallationInfoFile(file);

    EXPECT_EQ(GetOwnerName(), "");
    EXPECT_EQ(GetCompanyName(), "");
    EXPECT_FALSE(QFileInfo::exists(file)); // reading never creates it

    {
        // The store lives just for this block, so its destructor has written the file by the time
        // the getters look at it.
        QSettings installation(file, QSettings::IniFormat);
        installation.setValue("RegOwner", "Ann Example");
        installation.setValue("RegCompany", "Example Marine, Ltd.");
    }
    EXPECT_EQ(GetOwnerName(), "Ann Example");
    EXPECT_EQ(GetCompanyName(), "Example Marine, Ltd.");

    // The path outlives the test, so it is put back; an empty text selects the default file
    // checked next.
    setInstallationInfoFile(QString());
    EXPECT_TRUE(installationInfoFile().endsWith("Skarvenor/Parvel R3.conf"))
        << installationInfoFile().toStdString();
}
