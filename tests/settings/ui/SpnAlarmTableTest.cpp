// The SPN alarm table's rules and its file, without a window.

#include "settings/SpnAlarmTable.h"
#include "SettingsPageTesting.h"
#include "common/FileReplace.h"
#include "settings/SpnAlarmFile.h"
#include "setup/Setup.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace spn = settings::spn;
namespace spnfile = settings::spnfile;

// GoogleTest builds a new fixture for each test, so each one starts with its own project, a
// default table and no entry in use. Entries are numbered from 1 to 64.
class SpnAlarmTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An import takes only the actions the editor offers: the library's.
        ASSERT_TRUE(loadMessageTexts());
        ASSERT_TRUE(spn::writeSpnDefaults(project));
    }

    // Fills one entry through its setters and checks each result, so a value the setup refuses is
    // reported here. A failed ASSERT ends only this helper: the calling test runs on with the
    // entry half filled.
    void put(int entry, qint64 spnNumber, int fmi, const QString &text = "alarm", int action = 2,
             int delay = 0)
    {
        // The copy still stands for the entry in the project: what the setters below write is what
        // shown() and the export read back, with no extra step to store it.
        setup::SPNAlarm a = *project.spnAlarms().item(entry);
        ASSERT_TRUE(a.SetInUse(true));
        ASSERT_TRUE(a.SetSPN(spnNumber));
        ASSERT_TRUE(a.SetFMI(fmi));
        ASSERT_TRUE(a.SetText(text));
        ASSERT_TRUE(a.SetAction(action));
        ASSERT_TRUE(a.SetDelay(delay));
    }
    // "entry:SPN-FMI" of every entry in use.
    QStringList shown()
    {
        QStringList out;
        for (int n : spn::entriesInUse(project))
            out << QStringLiteral("%1:%2").arg(n).arg(spn::spnFmiText(*project.spnAlarms().item(n)));
        return out;
    }

    setup::Setup project;
};

TEST_F(SpnAlarmTable, SortsBySpnTimes32PlusFmi)
{
    // The keys are 100*32+3 = 3203, 100*32+1 = 3201 and 91*32+0 = 2912, so the three alarms must
    // come out in reverse order.
    put(1, 100, 3);
    put(2, 100, 1);
    put(3, 91, 0);
    ASSERT_TRUE(spn::sortAlarms(project));
    EXPECT_EQ(shown(), (QStringList{"1:91-0", "2:100-1", "3:100-3"}));
}

TEST_F(SpnAlarmTable, SortsEveryEntryInUseAndFreeEntriesKeepTheirPlaces)
{
    // Entries 1, 3, 5 and 64 get the keys 16000, 640, 16000 and 225. Sorting deals 225, 640,
    // 16000, 16000 out to the same four entry numbers, so alarms move while entry 2 stays free.
    put(1, 500, 0, "first 500");
    put(3, 20, 0);
    put(5, 500, 0, "second 500");
    put(64, 7, 1);
    ASSERT_TRUE(spn::sortAlarms(project));
    EXPECT_EQ(shown(), (QStringList{"1:7-1", "3:20-0", "5:500-0", "64:500-0"}));
    // Equal keys keep their order.
    EXPECT_EQ(project.spnAlarms().item(5)->Text(), "first 500");
    EXPECT_EQ(project.spnAlarms().item(64)->Text(), "second 500");
    EXPECT_EQ(spn::firstFreeEntry(project), 2);
}

TEST_F(SpnAlarmTable, ClearingAnEntryFreesItForTheNextAdd)
{
    for (int n = 1; n <= 5; ++n)
        put(n, 100 + n, 0);
    // Clearing leaves a gap: entries 3 to 5 do not move down, so the first free entry is 2 and not
    // 5.
    ASSERT_TRUE(spn::clearAlarm(*project.spnAlarms().item(2)));
    EXPECT_EQ(spn::firstFreeEntry(project), 2);
    const setup::SPNAlarm cleared = *project.spnAlarms().item(2);
    EXPECT_FALSE(cleared.InUse());
    // The action goes back to 1, as in a new entry, and not to 0; put() had set it to 2.
    EXPECT_EQ(cleared.Action(), 1);
    EXPECT_EQ(cleared.SPN(), 0);
    EXPECT_EQ(cleared.Text(), "");
}

TEST_F(SpnAlarmTable, AFullTableHasNoFreeEntry)
{
    for (int n = 1; n <= 64; ++n)
        put(n, n, 0);
    // Entries count from 1, which leaves 0 to mean that none is free. A caller has to test for it
    // before using the result as an entry number.
    EXPECT_EQ(spn::firstFreeEntry(project), 0);
}

TEST_F(SpnAlarmTable, AnAlarmWithoutSpnShowsNoSpnFmi)
{
    // SPN 0 counts as no SPN, and then the FMI of 4 is not shown alone either.
    put(1, 0, 4);
    EXPECT_EQ(spn::spnFmiText(*project.spnAlarms().item(1)), "");
}

TEST_F(SpnAlarmTable, ExportWritesTheFileByteForByte)
{
    // The & and < have to be escaped in the file. The expected bytes also pin the tabs, the CRLF
    // line ends and the inner spn element, which has the same name as the alarm element around it.
    put(1, 190, 0, "A & B<", 2, 5);
    EXPECT_EQ(
        spnfile::exportBytes(project),
        QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<spns>\r\n\t<spn>\r\n\t\t<spn>190</"
                   "spn>\r\n\t\t<fmi>0</fmi>\r\n\t\t<text>A &amp; B&lt;</text>\r\n\t\t<action>2</"
                   "action>\r\n\t\t<delay>5</delay>\r\n\t</spn>\r\n</spns>\r\n"));
}

TEST_F(SpnAlarmTable, AnEmptyListExportsThreeLines)
{
    EXPECT_EQ(spnfile::exportBytes(project),
              QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<spns>\r\n</spns>\r\n"));
}

TEST_F(SpnAlarmTable, TextsSurviveExportAndImport)
{
    put(1, 190, 0, QString::fromUtf8("Öl & <Wasser> ä"), 1, 250);
    put(2, 100, 31, QString::fromUtf8("Druck \u0192"), 3, 0);
    // The import sorts as well, so the source must be sorted for the two exports to match: 100-31
    // (key 3231) moves ahead of 190-0 (key 6080).
    ASSERT_TRUE(spn::sortAlarms(project));
    const spnfile::ImportRead read = spnfile::readImport(spnfile::exportBytes(project));
    ASSERT_FALSE(read.failure) << read.failure->description.toStdString();
    setup::Setup other;
    ASSERT_TRUE(spn::writeSpnDefaults(other));
    ASSERT_TRUE(spnfile::applyImport(other, read.alarms));
    EXPECT_EQ(spnfile::exportBytes(other).toStdString(), spnfile::exportBytes(project).toStdString());
}

TEST_F(SpnAlarmTable, ACharacterBeyondIso88591IsWrittenAsACharacterReference)
{
    // U+0192 is 402 in decimal, which is the form the reference takes.
    put(1, 5, 0, QString::fromUtf8("5\u0192"));
    EXPECT_TRUE(spnfile::exportBytes(project).contains("<text>5&#402;</text>"));
}

TEST_F(SpnAlarmTable, AnImportTakesAnyRootNoFaultCodeAndSorts)
{
    // The delay " 4x" is read as 4: the leading space and whatever follows the digits are dropped.
    // The faultcode element may be absent, and where present it moves with its alarm, here to
    // entry 1.
    const QByteArray file =
        "<list>\n"
        " <spn><spn>100</spn><fmi>3</fmi><text>third</text><action>2</action><delay> 4x</delay></spn>\n"
        " <spn><spn>91</spn><fmi>0</fmi><text>first</text><action>1</action><delay>0</delay>"
        "<faultcode>FC-1</faultcode></spn>\n"
        "</list>";
    const spnfile::ImportRead read = spnfile::readImport(file);
    ASSERT_FALSE(read.failure);
    ASSERT_TRUE(spnfile::applyImport(project, read.alarms));
    EXPECT_EQ(shown(), (QStringList{"1:91-0", "2:100-3"}));
    EXPECT_EQ(project.spnAlarms().item(2)->Delay(), 4);
    EXPECT_EQ(project.spnAlarms().item(1)->FaultCode(), "FC-1");
}

// The described text is only a part of the expected failure description. The name becomes part of
// the test's name, so it may hold letters and digits but no spaces.
struct BadImport {
    const char *name;
    QByteArray file;
    const char *described;
};

// Needs no project: reading gives either a failure or a list of alarms, and a setup comes into
// play only with applyImport.
class SpnImportRefused : public ::testing::TestWithParam<BadImport> {
protected:
    void SetUp() override { ASSERT_TRUE(loadMessageTexts()); }
};

QByteArray alarmElements(int count)
{
    QByteArray out = "<spns>";
    // The SPNs run from 1 to count and each alarm is valid by itself, so with 65 of them only
    // their number can cause the refusal.
    for (int i = 0; i < count; ++i)
        out += "<spn><spn>" + QByteArray::number(i + 1) +
               "</spn><fmi>0</fmi><text>t</text><action>1</action>"
               "<delay>0</delay></spn>";
    return out + "</spns>";
}

TEST_P(SpnImportRefused, TheWholeFileIsCheckedFirst)
{
    const spnfile::ImportRead read = spnfile::readImport(GetParam().file);
    ASSERT_TRUE(read.failure);
    EXPECT_TRUE(read.failure->description.contains(QLatin1String(GetParam().described)))
        << read.failure->description.toStdString();
}

// 4294967296 is 2 to the power of 32: cut to 32 bits it would turn into 0 and pass as a valid SPN,
// so the range has to be checked on the full number.
INSTANTIATE_TEST_SUITE_P(
    Files, SpnImportRefused,
    ::testing::Values(
        BadImport{"FmiOf300",
                  "<spns><spn><spn>1</spn><fmi>300</fmi><text>t</text><action>1</action><delay>0</delay>"
                  "</spn></spns>",
                  "fmi \"300\" lies outside 0..31"},
        BadImport{"MissingDelay",
                  "<spns><spn><spn>1</spn><fmi>3</fmi><text>t</text><action>1</action></spn></spns>",
                  "no delay element"},
        BadImport{
            "SpnBeyond32Bits",
            "<spns><spn><spn>4294967296</spn><fmi>3</fmi><text>t</text><action>1</action><delay>0</delay>"
            "</spn></spns>",
            "lies outside"},
        BadImport{"TextTooLongForTheUnit",
                  "<spns><spn><spn>1</spn><fmi>3</fmi><text>" + QByteArray(31, 'x') +
                      "</text><action>1</action><delay>0</delay></spn></spns>",
                  "Alarm 1:"},
        BadImport{"SixtyFiveAlarms", alarmElements(65), "more than 64"},
        BadImport{"NoXml", "this is not xml <", "no XML document"},
        BadImport{"EmptyFile", "", "no XML document"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SpnAlarmTable, AnEntityOfTheFilesOwnIsNeverExpanded)
{
    const spnfile::ImportRead read = spnfile::readImport(
        "<!DOCTYPE spns [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><spns><spn><spn>1</spn><fmi>2</fmi>"
        "<text>&e;</text><action>1</action><delay>0</delay></spn></spns>");
    ASSERT_FALSE(read.failure);
    ASSERT_EQ(read.alarms.size(), 1);
    // The reference stays in the text as the three characters &e; instead of being replaced by the
    // content of the file that the entity names.
    EXPECT_EQ(read.alarms.first().text, "&e;");
}

TEST_F(SpnAlarmTable, SixtyFourAlarmsImport)
{
    const spnfile::ImportRead read = spnfile::readImport(alarmElements(64));
    ASSERT_FALSE(read.failure);
    EXPECT_EQ(read.alarms.size(), 64);
}

TEST_F(SpnAlarmTable, AnInterruptedExportLeavesThePreviousFileByteForByte)
{
    const QByteArray previous = "previous file\r\nkept\r\n";
    const QString path = settingstest::writeFile("alarms.xml", previous);
    put(1, 190, 0);
    // The guard lives only inside the lambda. While it does, the write stops after half of the
    // bytes; leaving the lambda lifts it, so the second export below runs to its end.
    const common::Status written = [&] {
        const common::SeamGuard halfWritten =
            common::testing::writeInterruptionSeam().install([](qint64 total) { return total / 2; });
        return spnfile::exportFile(path, project);
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(settingstest::readFile(path), previous);
    ASSERT_TRUE(spnfile::exportFile(path, project));
    EXPECT_EQ(settingstest::readFile(path), spnfile::exportBytes(project));
}

TEST(SpnAlarmFile, FailureTextNamesNumberAndDescription)
{
    EXPECT_EQ(spnfile::failureText({6, "Overflow"}), "Error number: 6\nError description: Overflow");
}

} // namespace
