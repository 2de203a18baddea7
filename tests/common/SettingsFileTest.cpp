// The user's settings file is held to the rule of every file the program
// reads: only a regular file of a sane size (or none) is used. Whatever else
// stands at its path is neither read nor written, and the program runs on
// the default values.
#include "PathKinds.h"
#include "TestEnvironment.h"

#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>

using namespace common::programsettings;
using testenv::PathKind;

namespace {

// Both values differ from the default of 0 and from what useTheStore writes, so a test can tell
// which of the three it got back.
const QByteArray kStored = "[General]\nMode=1\nCommPort=3\n";

// Points the store at a path for the test's length.
class SettingsFileAt {
public:
    explicit SettingsFileAt(const QString &path) { setSettingsFile(path); }
    // The path is global to the store, so it is reset here to keep later tests from working on
    // this test's file.
    ~SettingsFileAt() { setSettingsFile(QString()); }
    // A copy would reset the path when it is destroyed, while the first object still relies on it.
    SettingsFileAt(const SettingsFileAt &) = delete;
    SettingsFileAt &operator=(const SettingsFileAt &) = delete;
};

// What the store made of its file, read and written once each.
struct StoreUse {
    // The start values are neither defaults nor stored values, so a run that never finished cannot
    // look like a refused or an accepted file.
    QString refusal = QStringLiteral("not run");
    int mode = -1;
    int commPort = -1;
    QStringList recentFiles;
};

// Reads first and writes afterwards, so the values returned come from the file as the test
// prepared it. The writes cover setting, listing and deleting, which gives a refused path several
// chances to be changed by mistake.
StoreUse useTheStore()
{
    StoreUse use;
    const common::Status check = checkSettingsFile();
    // An accepted file leaves an empty refusal, which the tests on regular files compare against.
    use.refusal = check ? QString() : check.error();
    use.mode = getProgramMode();
    use.commPort = getCommPort();
    use.recentFiles = getFileListEntries();
    setProgramMode(2);
    setWindowPosSetting(10, 20);
    setFileListEntries({QStringLiteral("/jobs/a.pwf3")});
    deleteValue(QString::fromLatin1(names::CommPort));
    return use;
}

class RefusedSettingsFile : public ::testing::TestWithParam<PathKind> {};

} // namespace

TEST_P(RefusedSettingsFile, GivesTheDefaultsAndStaysAsItWas)
{
    testenv::KindOfPath path(GetParam(), QStringLiteral("Parvel R3.conf"), kStored, kMaxSettingsFileBytes);
    if (!path.unavailable().isEmpty())
        GTEST_SKIP() << path.unavailable().toStdString();
    // Declared after the path and so destroyed before it: the store has let go of the file by the
    // time the path object is torn down.
    SettingsFileAt store(path.path());

    StoreUse use;
    // A pipe read as a settings file would wait for a writer that never comes.
    ASSERT_TRUE(testenv::endsOnItsOwn([&use] { use = useTheStore(); }, [&path] { path.release(); }))
        << "the settings file hung the program";
    // The reason must name both the file and what is wrong with it.
    EXPECT_TRUE(use.refusal.contains(QFileInfo(path.path()).fileName())) << use.refusal.toStdString();
    EXPECT_TRUE(use.refusal.contains(testenv::refusalWord(GetParam()))) << use.refusal.toStdString();
    EXPECT_EQ(use.mode, 0);
    EXPECT_EQ(use.commPort, 0);
    // With nothing read, the list still has its full length, filled with empty entries.
    EXPECT_EQ(use.recentFiles, QStringList(kFileListSize, QString()));
    // Checked after useTheStore has also tried its writes, so this covers writing as well as
    // reading.
    EXPECT_TRUE(path.unchanged()) << "the path, what it links to or its folder changed";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedSettingsFile,
                         ::testing::Values(PathKind::Fifo, PathKind::LinkToFifo, PathKind::Device,
                                           PathKind::LinkToDevice, PathKind::Folder, PathKind::LinkToFolder,
                                           PathKind::TooLarge),
                         [](const ::testing::TestParamInfo<PathKind> &info) {
                             // The name becomes part of the test's own name, where the test
                             // library takes only letters, digits and underscores.
                             return testenv::pathKindName(info.param);
                         });

TEST(SettingsFile, ALinkToNothingIsLeftAlone)
{
    const QString folder = testenv::makeTempDir();
    const QString file = folder + "/Parvel R3.conf";
    // The target's folder does not exist either. A write that followed the link would have to
    // create it, which the last check would notice.
    ASSERT_TRUE(QFile::link(folder + "/gone/target.conf", file));
    SettingsFileAt store(file);
    const StoreUse use = useTheStore();
    EXPECT_TRUE(use.refusal.contains("link to a file that does not exist")) << use.refusal.toStdString();
    // Without the System filter Qt leaves broken links out of the listing, and the link itself
    // would seem to be gone.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Parvel R3.conf"});
    EXPECT_FALSE(QFileInfo::exists(folder + "/gone"));
}

TEST(SettingsFile, ARegularFileOrALinkToOneIsUsed)
{
    for (const PathKind kind : {PathKind::Regular, PathKind::LinkToRegular}) {
        SCOPED_TRACE(testenv::pathKindName(kind));
        testenv::KindOfPath path(kind, QStringLiteral("Parvel R3.conf"), kStored);
        SettingsFileAt store(path.path());
        const StoreUse use = useTheStore();
        EXPECT_EQ(use.refusal, "");
        EXPECT_EQ(use.mode, 1);
        EXPECT_EQ(use.commPort, 3);
        // From here on the getters see what useTheStore wrote: mode 2 replaces the stored 1, and
        // the deleted port falls back to 0 instead of 3.
        EXPECT_EQ(getProgramMode(), 2);
        EXPECT_EQ(getFileListEntries().value(0), "/jobs/a.pwf3");
        EXPECT_EQ(getCommPort(), 0);
    }
}

TEST(SettingsFile, NoFileIsAFirstStart)
{
    // The folder is missing as well as the file, so the first write has to create both.
    const QString file = testenv::makeTempDir() + "/Skarvenor/Parvel R3.conf";
    SettingsFileAt store(file);
    // A missing file passes the check, unlike a link whose target is missing.
    EXPECT_TRUE(checkSettingsFile());
    EXPECT_EQ(getProgramMode(), 0);
    EXPECT_FALSE(QFileInfo::exists(file)) << "reading makes nothing";
    setProgramMode(1);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(getProgramMode(), 1);
}

TEST(SettingsFile, TheDefaultIsTheSettingsLibrarysFileInTheConfigFolder)
{
    // Holds only while no SettingsFileAt is alive, and needs XDG_CONFIG_HOME to be set for the
    // test run.
    EXPECT_EQ(settingsFile(),
              QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Skarvenor/Parvel R3.conf");
}
