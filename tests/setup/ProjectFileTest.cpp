// Project files: round trip, versions, damaged files, atomic saves.
#include "EndlessFiles.h"
#include "Samples.h"
#include "TestEnvironment.h"
#include "common/LocaleInfo.h"
#include "common/VersionCompare.h"
#include "setup/SaveInterruption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace setup;

using testenv::readAll;
using testenv::writeAll;

namespace {

QString dataFile(const QString &name)
{
    return testenv::dataDir() + QLatin1Char('/') + name;
}

// Values are compared member by member with a label that names the place, then the number and
// order of the items in each group. A failed assertion in here ends only this helper, and the
// calling test goes on.
void expectSameData(const SetupData &want, const SetupData &got)
{
    samples::forEachMember(want, got,
                           [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &expected,
                              const Value &actual) {
                               EXPECT_EQ(actual, expected)
                                   << memberLabel(g, n, m, i).toStdString() << ": " << samples::show(actual)
                                   << " instead of " << samples::show(expected);
                           });
    for (const GroupDesc &g : allGroups()) {
        // The counts must agree before the inner loop runs, because it uses the positions of one
        // setup to look into the other. numberAt takes a position and gives the number of the item
        // there.
        ASSERT_EQ(g.count(got), g.count(want)) << g.name;
        for (int p = 0; p < g.count(want); ++p)
            EXPECT_EQ(g.numberAt(got, p), g.numberAt(want, p)) << g.name << " order";
    }
}

} // namespace

TEST(ProjectFile, EveryMemberSurvivesSaveAndLoad)
{
    const SetupData want = samples::populatedData();
    setup::Setup s = samples::setupFromData(want);
    const QString path = testenv::makeTempDir() + "/every member.pwf3";
    ASSERT_TRUE(s.saveFile(path));
    // A successful save ties the setup to the file: it clears the changed flag, keeps the absolute
    // path and puts the current user into SavedBy.
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(s.filePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(s.fileName(), "every member.pwf3");
    EXPECT_EQ(s.mainSettings().SavedBy(), common::userName());

    setup::Setup loaded;
    ASSERT_TRUE(loaded.loadFile(path)) << loaded.loadFile(path).error().toStdString();
    EXPECT_TRUE(loaded.hasFile());
    EXPECT_FALSE(loaded.changed());
    EXPECT_EQ(loaded.formatTag(), "PWF");
    EXPECT_EQ(loaded.savedByVersion(), setup::Setup::fileVersion());
    // The save replaced the sample's SavedBy with the current user, so the expectation is changed
    // in that one member. Everything else must come back as it was set.
    SetupData savedWant = want;
    savedWant.main.SavedBy = common::userName();
    expectSameData(savedWant, loaded.data());

    // The document is UTF-8 XML with the format tag and version at its root.
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(bytes.contains("<PWF version=\"" + setup::Setup::fileVersion().toUtf8() + "\">"));
}

TEST(ProjectFile, VersionFixturesLoadByTheOpenAndSaveRules)
{
    struct Case {
        const char *file;
        const char *savedBy;
        bool loads;
    };
    const Case cases[] = {
        {"version-1.5.pwf3", "1.5", true},  // written before 2.0
        {"version-2.5.pwf3", "2.5", true},  // written before 2.9
        {"version-3.1.pwf3", "3.1", true},  // a newer minor version: its new elements are passed over
        {"version-4.0.pwf3", "4.0", false}, // a newer major version
    };
    // The newer fixtures must stay newer than the version this program writes.
    ASSERT_LT(common::compareVersion(setup::Setup::fileVersion(), "3.1"), 0)
        << "raise the versions of version-3.1.pwf3 and version-4.0.pwf3";
    for (const Case &c : cases) {
        setup::Setup s;
        const common::Status st = s.loadFile(dataFile(c.file));
        EXPECT_EQ(st.isOk(), c.loads) << c.file << " " << st.error().toStdString();
        // The format tag and version are known even after a refusal, so a caller can still say
        // what kind of file it was and which version wrote it. The path, in contrast, is taken
        // over only when the load succeeds.
        EXPECT_EQ(s.formatTag(), "PWF") << c.file;
        EXPECT_EQ(s.savedByVersion(), c.savedBy) << c.file;
        if (!c.loads) {
            EXPECT_TRUE(st.error().contains("4.0")) << st.error().toStdString();
            EXPECT_FALSE(s.hasFile());
            continue;
        }
        // The fixtures hold a few members; the rest stay blank.
        EXPECT_EQ(s.mainSettings().OperationMode(), 2) << c.file;
        EXPECT_EQ(s.mainSettings().ProjectName(), "Harbour tug") << c.file;
        EXPECT_EQ(s.analogInputs().item(3)->Description(), "Lube oil") << c.file;
        EXPECT_EQ(s.analogInputs().item(3)->SensorMax(), 1000) << c.file;
        EXPECT_EQ(s.switchInputs().item(1)->Terminal(), "7") << c.file;
        EXPECT_EQ(s.analogInputs().item(4)->Description(), "") << c.file;
    }
}

TEST(ProjectFile, CurrentFixtureHoldsEveryMember)
{
    // Written by this version from the sample values: files of this version
    // keep loading as long as this passes.
    const QString path = dataFile("version-current.pwf3");
    // Setting this variable rewrites the fixture before it is read, so the comparison below is
    // then made with bytes just written. The form tests take the same file as their expected
    // bytes, so a rewrite also changes what they accept. saveBytes leaves SavedBy at the sample's
    // value, which keeps the file independent of who runs this.
    if (qEnvironmentVariableIsSet("PARVEL_WRITE_FIXTURES")) {
        ASSERT_TRUE(writeAll(path, samples::setupFromData(samples::populatedData()).saveBytes()));
    }
    setup::Setup s;
    ASSERT_TRUE(s.loadFile(path)) << s.loadFile(path).error().toStdString();
    EXPECT_EQ(s.savedByVersion(), "3.0");
    expectSameData(samples::populatedData(), s.data());
}

TEST(ProjectFile, BadFilesFailClearlyAndLeaveTheSetupAsItWas)
{
    // Each damaged file below is this sound one with a single edit. An edit whose search text is
    // not found leaves the file sound, and its case then fails because the load succeeds.
    const QByteArray good = samples::setupFromData(samples::populatedData()).saveBytes();
    QByteArray outOfRange = good;
    // The digits go in front of the value already there, so a 5 would become 30005.
    outOfRange.replace(QByteArray("<Language>"), QByteArray("<Language>3000"));
    QByteArray duplicate = good;
    // Relay 4 is already in the file, so renumbering relay 3 gives two of them.
    duplicate.replace(QByteArray("<SpeedRelay number=\"3\">"), QByteArray("<SpeedRelay number=\"4\">"));
    // A member or a settings object given twice: the second would win unnoticed.
    QByteArray twiceIndexed = good;
    twiceIndexed.replace(QByteArray("<PickupSource index=\"1\">"), QByteArray("<PickupSource index=\"0\">"));
    QByteArray twiceObject = good;
    twiceObject.replace(QByteArray("<StandbySettings>"), QByteArray("<MainSettings/><StandbySettings>"));
    QByteArray unknown = good;
    // An unknown element is an error only because the file says it has the current version. In a
    // file of a newer minor version it would be passed over, as version-3.1.pwf3 shows.
    unknown.replace(QByteArray("<Language>"), QByteArray("<Colour>red</Colour><Language>"));
    QByteArray noVersion = good;
    noVersion.replace(QByteArray("<PWF version=\"3.0\">"), QByteArray("<PWF>"));
    QByteArray badNumber = good;
    badNumber.replace(QByteArray("<AnalogInput number=\"5\">"), QByteArray("<AnalogInput number=\"18\">"));
    QByteArray badSignal = good;
    badSignal.replace(QByteArray("Resolution=\"0.125\""), QByteArray("Resolution=\"x\""));
    // The file with its project name element replaced by other markup.
    const auto withName = [&good](const QByteArray &element) {
        // The search text has no closing bracket, so it also finds the element when it has an
        // encoding attribute. The end lies behind the closing tag, so the whole element is
        // replaced, and the work is done on a copy because all cases share the sound file.
        const qsizetype from = good.indexOf("<ProjectName");
        const qsizetype to = good.indexOf("</ProjectName>") + qsizetype(strlen("</ProjectName>"));
        return QByteArray(good).replace(from, to - from, element);
    };

    struct Case {
        const char *what;
        QByteArray bytes;
        // These two columns hold what the setup reports about the refused file, which depends on
        // how far it could be read: nothing without a root element, the tag alone without a
        // version, and both when the damage lies further in.
        const char *formatTag;
        const char *savedBy;
        const char *reason;
    };
    // Contents with a NUL need an explicit length, or the literal would end at it: the raw NUL
    // element has 13 bytes of opening tag, 3 of text and 14 of closing tag, 30 in all. 616 is
    // refused for its odd number of digits. 61eda08062 has good digits but holds an encoded
    // surrogate between two letters. The last case is one character over the limit.
    const Case cases[] = {
        {"empty", QByteArray(), "", "", "empty"},
        {"blanks only", QByteArray("  \r\n "), "", "", "empty"},
        {"not XML", QByteArray("hello"), "", "", "not a project file"},
        {"binary", QByteArray("\x00\x01\xff\xfe\x89PNG", 8), "", "", "not a project file"},
        {"another kind", QByteArray("<?xml version=\"1.0\"?><spns><spn/></spns>"), "spns", "",
         "not a project file"},
        {"truncated", good.left(good.size() / 2), "PWF", "3.0", "damaged at line"},
        {"cut after the root tag", good.left(good.indexOf("<Setup>")), "PWF", "3.0", "damaged"},
        {"value out of range", outOfRange, "PWF", "3.0", "MainSettings.Language"},
        {"duplicate item", duplicate, "PWF", "3.0", "SpeedRelay 4 appears twice"},
        {"member twice", withName("<ProjectName>a</ProjectName><ProjectName>b</ProjectName>"), "PWF", "3.0",
         "MainSettings.ProjectName appears twice"},
        {"indexed member twice", twiceIndexed, "PWF", "3.0", "PickupSource(0) appears twice"},
        {"settings object twice", twiceObject, "PWF", "3.0", "MainSettings appears twice"},
        {"unknown element of this version", unknown, "PWF", "3.0", "Colour"},
        {"no version", noVersion, "PWF", "", "no valid version"},
        {"item number out of range", badNumber, "PWF", "3.0", "AnalogInput needs a number"},
        {"signal field", badSignal, "PWF", "3.0", "Resolution"},
        {"newer major version", readAll(dataFile("version-4.0.pwf3")), "PWF", "4.0", "newer version 4.0"},
        // Nothing may change a text on its way in, and a file with no body is no project.
        {"broken UTF-8", withName("<ProjectName>a\xff\xfe b</ProjectName>"), "PWF", "3.0", "not valid UTF-8"},
        {"lone surrogate", withName("<ProjectName>a&#xD800;b</ProjectName>"), "PWF", "3.0",
         "ProjectName holds a broken character"},
        {"broken UTF-8 in hex", withName("<ProjectName encoding=\"hex\">61ff62</ProjectName>"), "PWF", "3.0",
         "ProjectName holds a broken character"},
        {"surrogate in hex", withName("<ProjectName encoding=\"hex\">61eda08062</ProjectName>"), "PWF", "3.0",
         "ProjectName holds a broken character"},
        {"odd hex digit", withName("<ProjectName encoding=\"hex\">616</ProjectName>"), "PWF", "3.0",
         "ProjectName holds broken hexadecimal text"},
        {"no hex digit", withName("<ProjectName encoding=\"hex\">61zz</ProjectName>"), "PWF", "3.0",
         "ProjectName holds broken hexadecimal text"},
        {"blank inside hex", withName("<ProjectName encoding=\"hex\">61 62</ProjectName>"), "PWF", "3.0",
         "ProjectName holds broken hexadecimal text"},
        {"NUL reference", withName("<ProjectName>a&#0;b</ProjectName>"), "PWF", "3.0", "NUL"},
        {"NUL hex reference", withName("<ProjectName>a&#x00;b</ProjectName>"), "PWF", "3.0", "NUL"},
        {"raw NUL", withName(QByteArray("<ProjectName>a\0b</ProjectName>", 30)), "PWF", "3.0", "NUL"},
        {"NUL in hex", withName("<ProjectName encoding=\"hex\">610062</ProjectName>"), "PWF", "3.0", "NUL"},
        {"comment inside a text", withName("<ProjectName>a<!-- c -->b</ProjectName>"), "PWF", "3.0",
         "more than plain text"},
        {"element inside a text", withName("<ProjectName>a<b/>c</ProjectName>"), "PWF", "3.0",
         "more than plain text"},
        {"no body", QByteArray("<PWF version=\"3.0\"/>"), "PWF", "3.0", "holds no setup"},
        {"bytes after the end", good + "junk", "PWF", "3.0", "follows the end"},
        {"a second root", good + "<PWF version=\"3.0\"/>", "PWF", "3.0", "follows the end"},
        {"huge file-only text",
         withName("<ProjectName>" + QByteArray(kFileTextMaxLength + 1, 'n') + "</ProjectName>"), "PWF", "3.0",
         "at most 32767"},
    };
    const SetupData before = samples::populatedData();
    for (const Case &c : cases) {
        // Each case starts from a setup that has a file and an unsaved edit, so that a failed load
        // has something to lose: the path, the changed flag and the data.
        setup::Setup s = samples::setupFromData(before);
        const QString kept = testenv::makeTempDir() + "/kept.pwf3";
        ASSERT_TRUE(s.saveFile(kept));
        ASSERT_TRUE(s.mainSettings().SetProjectName("edited, unsaved"));
        // The copy is taken after the save and the edit, as both change the data: the save sets
        // SavedBy and the edit sets the project name.
        SetupData current = s.data();

        const QString path = testenv::makeTempDir() + "/bad.pwf3";
        ASSERT_TRUE(writeAll(path, c.bytes));
        const common::Status st = s.loadFile(path);
        EXPECT_FALSE(st.isOk()) << c.what;
        EXPECT_TRUE(st.error().contains(QLatin1String(c.reason)))
            << c.what << ": " << st.error().toStdString();
        // The tag and version now describe the refused file, while the path, the changed flag and
        // the data still belong to the setup that was open before.
        EXPECT_EQ(s.formatTag(), c.formatTag) << c.what;
        EXPECT_EQ(s.savedByVersion(), c.savedBy) << c.what;
        EXPECT_EQ(s.filePath(), QFileInfo(kept).absoluteFilePath()) << c.what;
        EXPECT_TRUE(s.changed()) << c.what;
        expectSameData(current, s.data());

        // The same from bytes.
        EXPECT_FALSE(s.loadBytes(c.bytes).isOk()) << c.what;
        expectSameData(current, s.data());
    }

    setup::Setup s;
    const common::Status missing = s.loadFile(testenv::makeTempDir() + "/no such file.pwf3");
    EXPECT_FALSE(missing.isOk());
    EXPECT_TRUE(missing.error().contains("no such file.pwf3")) << missing.error().toStdString();
}

TEST(ProjectFile, HexadecimalTextsReadInEveryFormTheFileMayHold)
{
    const QByteArray good = samples::setupFromData(samples::populatedData()).saveBytes();
    // The cut runs from the opening tag, whatever attributes it has, to just behind the closing
    // one, so each case puts in an element of its own.
    const qsizetype from = good.indexOf("<ProjectName");
    const qsizetype to = good.indexOf("</ProjectName>") + qsizetype(strlen("</ProjectName>"));
    // 4a is J and 6f is o, in either case of the digits. The two bytes c3a4 make one character, so
    // the digits are decoded as UTF-8 and not byte by byte. Blanks around the digits are ignored,
    // and no digits at all give an empty name.
    const struct {
        const char *element;
        QString name;
    } cases[] = {
        {"<ProjectName encoding=\"hex\">4a6f</ProjectName>", QStringLiteral("Jo")},
        {"<ProjectName encoding=\"hex\"> 4A6F\r\n</ProjectName>", QStringLiteral("Jo")},
        {"<ProjectName encoding=\"hex\">c3a46e</ProjectName>", QStringLiteral("\u00e4n")},
        {"<ProjectName encoding=\"hex\"></ProjectName>", QString()},
        // A blank the parser keeps as a character reference beyond ASCII.
        {"<ProjectName encoding=\"hex\">4a6f&#xA0;</ProjectName>", QStringLiteral("Jo")},
    };
    for (const auto &c : cases) {
        setup::Setup s;
        ASSERT_TRUE(s.loadBytes(QByteArray(good).replace(from, to - from, c.element))) << c.element;
        EXPECT_EQ(s.mainSettings().ProjectName(), c.name) << c.element;
    }
}

TEST(ProjectFile, SavedByNamesTheUserWithoutTheEnvironment)
{
    // Each object notes a variable's state when it is created and puts it back when the test ends,
    // even if an assertion ends it early. The name must stay the first member, because the
    // initializers of the other two read it.
    struct Unset {
        const char *name;
        bool was = qEnvironmentVariableIsSet(name);
        QByteArray value = qgetenv(name);
        ~Unset()
        {
            // A variable that was not set before is left unset, as putting back an empty value
            // would not be the same.
            if (was)
                qputenv(name, value);
        }
    } user{"USER"}, username{"USERNAME"};
    // The objects above must exist before these calls, or they would note the variables as already
    // unset.
    qunsetenv("USER");
    qunsetenv("USERNAME");
    setup::Setup s;
    const common::Status saved = s.saveFile(testenv::makeTempDir() + "/author.pwf3");
    ASSERT_TRUE(saved);
    // Without this check the comparison below would also pass if both names were empty.
    EXPECT_FALSE(s.mainSettings().SavedBy().isEmpty());
    EXPECT_EQ(s.mainSettings().SavedBy(), common::userName());
}

TEST(ProjectFile, FileOnlyTextsHaveALimit)
{
    setup::Setup s;
    // The limit itself is allowed and one character more is not. The refused call leaves the
    // earlier text in place, and that text is what gets saved and must come back at full length.
    EXPECT_TRUE(s.mainSettings().SetProjectName(QString(kFileTextMaxLength, u'n')));
    EXPECT_FALSE(s.mainSettings().SetProjectName(QString(kFileTextMaxLength + 1, u'n')));
    const QString path = testenv::makeTempDir() + "/long.pwf3";
    ASSERT_TRUE(s.saveFile(path));
    setup::Setup loaded;
    ASSERT_TRUE(loaded.loadFile(path));
    EXPECT_EQ(loaded.mainSettings().ProjectName().size(), kFileTextMaxLength);
}

TEST(ProjectFile, FilesThatNeverEndAreRefusedAtOnce)
{
    const SetupData before = samples::populatedData();
    setup::Setup s = samples::setupFromData(before);
    testenv::HeldFifo fifo(testenv::makeTempDir() + "/pipe.pwf3");
    ASSERT_TRUE(fifo.isValid());
    // A folder is tried beside the pipe, since it too can be named by a path but holds no content
    // to load.
    for (const QString &path : {fifo.path(), testenv::makeTempDir()}) {
        // The status starts as ok, so if the load never stored its own result, the check for a
        // failure below would catch it.
        common::Status st = common::Status::ok();
        // Reading a pipe that delivers nothing can wait without end, which would hang the whole
        // test run. The load therefore runs under a helper that is also given a way to release the
        // pipe, and it must finish without that.
        EXPECT_TRUE(testenv::endsOnItsOwn([&] { st = s.loadFile(path); }, [&] { fifo.release(); }))
            << path.toStdString();
        EXPECT_FALSE(st.isOk());
        EXPECT_TRUE(st.error().contains("not a regular file")) << st.error().toStdString();
        expectSameData(before, s.data());
    }
}

TEST(ProjectFile, AFailedOrInterruptedSaveLeavesThePreviousFile)
{
    const QString dir = testenv::makeTempDir();
    const QString path = dir + "/project.pwf3";
    setup::Setup s = samples::setupFromData(samples::populatedData());
    ASSERT_TRUE(s.saveFile(path));
    const QByteArray previous = readAll(path);
    // The edit makes the new content differ from the file, so an interrupted save that touched it
    // would show in the comparison of bytes.
    ASSERT_TRUE(s.mainSettings().SetProjectName("second version"));

    // The numbers say how many bytes are written before the save is cut off: none, 100, or all but
    // the last, for which -1 stands because the size is known only inside the hook. Of 5000 bytes
    // that would be 4999.
    for (const qint64 written : {qint64(0), qint64(100), qint64(-1)}) {
        // The lambda limits the hook's life to this one save. The guard goes out of scope on
        // return, so later saves run uninterrupted.
        const common::Status st = [&] {
            const common::SeamGuard cut = setup::testhooks::saveInterruptionSeam().install(
                [written](qint64 total) { return written < 0 ? total - 1 : written; });
            return s.saveFile();
        }();
        EXPECT_FALSE(st.isOk()) << written;
        EXPECT_TRUE(st.error().contains("interrupted")) << st.error().toStdString();
        EXPECT_TRUE(s.changed());
        EXPECT_EQ(readAll(path), previous);
        // A separate setup reads the file back, so the one under test keeps its unsaved edit for
        // the next round.
        setup::Setup reloaded;
        EXPECT_TRUE(reloaded.loadFile(path));
        // A failed save must not leave a visible second file beside the project.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"project.pwf3"});
    }

    // A folder that does not exist: the reason names the file, the setup keeps its own.
    const common::Status noFolder = s.saveFile(dir + "/missing/project.pwf3");
    EXPECT_FALSE(noFolder.isOk());
    EXPECT_TRUE(noFolder.error().contains("missing/project.pwf3")) << noFolder.error().toStdString();
    EXPECT_EQ(s.filePath(), QFileInfo(path).absoluteFilePath());

    // A setup without a file needs a path.
    setup::Setup fresh;
    EXPECT_FALSE(fresh.saveFile().isOk());

    // After all the failures a save without a path still goes to the first file and writes the
    // edit made before them, so neither was lost on the way.
    ASSERT_TRUE(s.saveFile());
    setup::Setup reloaded;
    ASSERT_TRUE(reloaded.loadFile(path));
    EXPECT_EQ(reloaded.mainSettings().ProjectName(), "second version");
}

TEST(ProjectFile, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    const QString dir = testenv::makeTempDir();
    const QString path = dir + "/project.pwf3";
    setup::Setup s = samples::setupFromData(samples::populatedData());
    ASSERT_TRUE(s.saveFile(path));

    // What a save has beside the project while it writes is what a kill at
    // that moment leaves behind.
    QStringList during;
    {
        // The hook runs in the middle of a save. Returning the full size lets the save finish, so
        // here it serves only to look into the folder at that moment.
        const common::SeamGuard looking = setup::testhooks::saveInterruptionSeam().install([&](qint64 total) {
            during = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            return total;
        });
        ASSERT_TRUE(s.saveFile());
    }
    // With the project taken out of the list, exactly one name must remain: that of the temporary
    // file, which is read from the folder so that the test needn't know how it is formed.
    during.removeAll("project.pwf3");
    ASSERT_EQ(during.size(), 1);
    const QString temporary = during.front();
    EXPECT_TRUE(temporary.startsWith('.')) << "a user sees " << temporary.toStdString();

    // A kill can't be staged within the test, so its leftover is made by hand under the name that
    // a real save used. The next save has to recognise it by that name.
    ASSERT_TRUE(writeAll(dir + "/" + temporary, readAll(path)));
    ASSERT_TRUE(s.saveFile());
    // Hidden files must be listed here, since the temporary name begins with a dot and a leftover
    // would otherwise go unseen.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"project.pwf3"});
}
