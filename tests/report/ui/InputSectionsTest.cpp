/*
 * Checks the rows printed for switch inputs, additional switch inputs and analog inputs, down to
 * their Modbus numbers. A test switches on the channels it needs, builds the report, cuts the
 * section out by its heading, then narrows it to one channel with block() and, where only the
 * numbers matter, to its tail with modbusRows(). Inputs not in use print nothing, so a channel has
 * to be made active before its rows can be looked for. Some tests build from a Setup of their own
 * by pointing a copy of the fixture's sources at it, and that Setup must outlive the build.
 */
#include "SectionFixture.h"

#include "common/LocaleInfo.h"

#include <QLocale>

using namespace report;
using report::testing::SectionFixture;

namespace {

using InputSectionsReport = SectionFixture;

// The rows of one channel block: from its title to the next block's title
// or the end of the section.
QStringList block(const QStringList &rows, const QString &title)
{
    // The title itself is left out, and a title that is never found gives an empty list. Other
    // titles end the block only once it has begun, so earlier channels are passed over. The
    // closing | in a title matters: "Analog Input Channel 1|" does not match the row of channel
    // 12.
    QStringList found;
    bool inside = false;
    for (const QString &row : rows) {
        if (row == title)
            inside = true;
        else if (inside &&
                 (row.startsWith("Switch Input Channel ") || row.startsWith("Analog Input Channel ")))
            break;
        else if (inside)
            found << row;
    }
    return found;
}

// The last rows of a block: its Modbus numbers.
QStringList modbusRows(const QStringList &rows)
{
    // If the row is missing, indexOf gives -1 and mid then returns the whole list, so a comparison
    // with the expected numbers fails.
    return rows.mid(rows.indexOf("Modbus Events|"));
}

} // namespace

TEST_F(InputSectionsReport, NothingInUseLeavesTheInputSectionsOutHeadingsIncluded)
{
    const QStringList dump = build();
    const QStringList printed = headings(dump);
    EXPECT_FALSE(printed.contains("Switch Input Channels||"));
    EXPECT_FALSE(printed.contains("Additional Switch Inputs||"));
    EXPECT_FALSE(printed.contains("Analog Input Channels||"));
    // With the input sections gone, Standby Operation moves up to be the third heading.
    EXPECT_EQ(printed.value(2), "Standby Operation||");
}

TEST_F(InputSectionsReport, SwitchInputsSixAndSevenEndWithTheirModbusEvents)
{
    ASSERT_TRUE(setup.switchInputs().item(6)->SetActive(true));
    ASSERT_TRUE(setup.switchInputs().item(7)->SetActive(true));
    const QStringList rows = section(build(), "Switch Input Channels||");
    // Sum events lie 8 apart from channel to channel: 10239 here, 10247 for channel 7, and 10207
    // for channel 2 further down. Where a broken wire event is printed, it is one below the sum
    // event. Channel 7 has none.
    EXPECT_EQ(modbusRows(block(rows, "Switch Input Channel 6|")),
              (QStringList{"Modbus Events|", "\\tSum Event|10239", "\\tBroken Wire|10238"}));
    EXPECT_EQ(modbusRows(block(rows, "Switch Input Channel 7|")),
              (QStringList{"Modbus Events|", "\\tSum Event|10247"}));
}

TEST_F(InputSectionsReport, ASwitchInputPrintsEveryRowInOrder)
{
    // The input is a copy, but its setters write through to the setup that build() reads.
    auto input = *setup.switchInputs().item(2);
    ASSERT_TRUE(input.SetActive(true));
    ASSERT_TRUE(input.SetDescription("Low oil level"));
    ASSERT_TRUE(input.SetAction(1));
    ASSERT_TRUE(input.SetDelay(5));
    ASSERT_TRUE(input.SetSwitchType(1));
    ASSERT_TRUE(input.SetAlarmOnRunOnly(true));
    ASSERT_TRUE(input.SetInitialDelay(20));
    // The outer spaces are there to be trimmed: the row expected below holds only "check the
    // sump".
    ASSERT_TRUE(input.SetComments("  check the sump  "));
    const QStringList rows = block(section(build(), "Switch Input Channels||"), "Switch Input Channel 2|");
    EXPECT_EQ(rows, (QStringList{"Description|Low oil level", "Input Type|Torvo Default", "Event|Warning",
                                 "Warning Delay|5 Seconds", "Switch Type|Normally Open", "On Run Only|Yes",
                                 "Initial Delay|20 Seconds", "Run Detection|No", "Broken Wire Detection|No",
                                 "Comments|check the sump", "Modbus Events|", "\\tSum Event|10207",
                                 "\\tBroken Wire|10206"}));
}

// The switch page leaves Shutdown out of its list for channels above 6 in
// a Classifiable project; the report reads the code, so whatever channel
// the page showed last, a Shutdown input prints its event.
TEST_F(InputSectionsReport, AClassifiableShutdownPrintsItsEventWhateverThePageShowed)
{
    ASSERT_TRUE(setup.mainSettings().SetClassifiable(true));
    // One channel on each side of 6, so both must print the same event and delay rows.
    for (int channel : {2, 9}) {
        auto input = *setup.switchInputs().item(channel);
        ASSERT_TRUE(input.SetActive(true));
        ASSERT_TRUE(input.SetAction(3));
        ASSERT_TRUE(input.SetDelay(2));
        ASSERT_TRUE(input.SetBrokenWireDetection(true));
    }
    const QStringList rows = section(build(), "Switch Input Channels||");
    for (const char *title : {"Switch Input Channel 2|", "Switch Input Channel 9|"}) {
        const QStringList channel = block(rows, title);
        EXPECT_TRUE(channel.contains("Event|Shutdown")) << title << channel.join('\n').toStdString();
        EXPECT_TRUE(channel.contains("Shutdown Delay|2 Seconds")) << title;
    }
    EXPECT_TRUE(block(rows, "Switch Input Channel 2|").contains("Broken Wire Detection|Yes"));
}

TEST_F(InputSectionsReport, EngineBusSignalsPrintTheirMessageGroupBytesAndTimeout)
{
    struct Case {
        quint8 position;
        const char *bytesRow;
    };
    // The high digit of the position gives the number of bytes and the low digit the first one,
    // counted from 0. So 0x23 is two bytes from index 3, printed as 4, 5, and 0x13 is byte 4
    // alone, with the singular label.
    for (const Case &c : {Case{0x23, "\\tBytes|4, 5"}, Case{0x13, "\\tByte|4"}}) {
        // A new Setup for each case keeps the signal of one from showing up in the next.
        setup::Setup project;
        auto input = *project.switchInputs().item(1);
        ASSERT_TRUE(input.SetActive(true));
        ASSERT_TRUE(input.SetInputType(4));
        setup::SignalRecord signal;
        signal.IdHigh = 0x18;
        signal.IdLow = 0xFEEE;
        signal.Position = c.position;
        signal.Timeout = 3;
        ASSERT_TRUE(input.SetSignal(signal));
        ReportSources s = sources();
        s.setup = &project;
        const QStringList rows =
            block(section(build(s), "Switch Input Channels||"), "Switch Input Channel 1|");
        ASSERT_GE(rows.size(), 5);
        // Row 0 is the description, so the four rows wanted start at 1. The message group joins
        // both halves of the id as four hex digits each: 0x18 and 0xFEEE give 0018FEEE.
        EXPECT_EQ(rows.mid(1, 4), (QStringList{"Input Type|J1939", "\\tMessage Group|0018FEEE", c.bytesRow,
                                               "\\tTimeout|3 Seconds"}));
    }
}

TEST_F(InputSectionsReport, OnlyEnabledAdditionalInputsPrintAndBothModbusRowsFollow)
{
    // The inputs are looked up by terminal number, not by position, and the copy kept here still
    // writes to the setup. The check after the loop stops the test before an empty optional is
    // used.
    std::optional<setup::AdditionalSwitchInput> terminal62;
    for (auto input : setup.additionalSwitchInputs()) {
        if (input.Terminal() == 62)
            terminal62 = input;
    }
    ASSERT_TRUE(terminal62);
    ASSERT_TRUE(terminal62->SetEnabled(true));
    ASSERT_TRUE(terminal62->SetText("Start Disabled"));
    // Terminal 61 is not enabled and has no text row, yet its Modbus row is printed. The numbers
    // run against the terminals: 61 has the higher one.
    EXPECT_EQ(section(build(), "Additional Switch Inputs||"),
              (QStringList{"Terminal 62|Start Disabled", "Modbus Events|", "\\t61|10065|", "\\t62|10064|"}));
}

TEST_F(InputSectionsReport, AnalogInputsSixAndTwelvePrintTheSummarysNumbers)
{
    ASSERT_TRUE(setup.analogInputs().item(6)->SetActive(true));
    const QStringList six = section(build(), "Analog Input Channels||");
    EXPECT_EQ(modbusRows(block(six, "Analog Input Channel 6|")),
              (QStringList{"Modbus Events|", "\\tSum Event|10415", "\\tValue|42848"}));

    // A separate Setup leaves channel 6 out, so the section holds channel 12 alone.
    setup::Setup alone;
    ASSERT_TRUE(alone.analogInputs().item(12)->SetActive(true));
    ReportSources s = sources();
    s.setup = &alone;
    ReportDocument second;
    second.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(second, s).isOk());
    const QStringList twelve =
        section(second.textDump().split('\n', Qt::SkipEmptyParts), "Analog Input Channels||");
    // Six channels on from 6, the sum event is 48 higher, 8 for each channel. The value register
    // is only 16 higher, which no whole step per channel gives, so it can't be worked out the same
    // way.
    EXPECT_EQ(modbusRows(block(twelve, "Analog Input Channel 12|")),
              (QStringList{"Modbus Events|", "\\tSum Event|10463", "\\tValue|42864"}));
}

TEST_F(InputSectionsReport, AnAnalogInputPrintsRangeInTenthsWithItsUnit)
{
    auto input = *setup.analogInputs().item(1);
    ASSERT_TRUE(input.SetActive(true));
    ASSERT_TRUE(input.SetUnits("Bar"));
    // Sensor range and limits are stored in tenths: -25 prints as -2.5, 100 as 10.0 and the limit
    // of 45 as 4.5.
    ASSERT_TRUE(input.SetSensorMin(-25));
    ASSERT_TRUE(input.SetSensorMax(100));
    ASSERT_TRUE(input.SetAction(2));
    ASSERT_TRUE(input.SetLimit(0, 45));
    ASSERT_TRUE(input.SetAlarmDelay(2));
    // The separator follows the locale, so the expected rows are put together with it instead of a
    // fixed point.
    const QString sep = common::decimalSeparator();
    const QStringList rows = block(section(build(), "Analog Input Channels||"), "Analog Input Channel 1|");
    EXPECT_EQ(rows.mid(0, 8),
              (QStringList{"Description|", "Input Type|4..20mA", "Sensor Min|-2" + sep + "5 Bar",
                           "Sensor Max|10" + sep + "0 Bar", "Double Scale|No", "Event|Alarm when above limit",
                           "Alarm Limit|4" + sep + "5 Bar", "Alarm Delay|2 Seconds"}));
}

// The rows field lists just what the action decides; the rows around it are the same whichever
// action is set.
struct ActionCase {
    const char *name;
    int action;
    int direction;
    QStringList rows; // from the event row to the delay row
};

void PrintTo(const ActionCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnalogActionRows : public SectionFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(AnalogActionRows, PrintTheEventLimitAndDelayRowsOfTheAction)
{
    // The expected rows are literals with a decimal point, so the build has to run under a locale
    // that prints one.
    QLocale::setDefault(QLocale::c());
    const ActionCase &c = GetParam();
    auto input = *setup.analogInputs().item(3);
    ASSERT_TRUE(input.SetActive(true));
    ASSERT_TRUE(input.SetAction(c.action));
    ASSERT_TRUE(input.SetActionDirection(c.direction));
    // Every limit gets its own value in all cases, so the printed number shows which one the
    // action picked. Limit 0 is the alarm or shutdown limit (90.0) and limit 1 the warning limit
    // (80.0), while the RPM limits give the lower and upper one (5.0 and 7.0).
    ASSERT_TRUE(input.SetLimit(0, 900));
    ASSERT_TRUE(input.SetLimit(1, 800));
    ASSERT_TRUE(input.SetRPMLimit(0, 50));
    ASSERT_TRUE(input.SetRPMLimit(1, 70));
    ASSERT_TRUE(input.SetUnits("C"));
    ASSERT_TRUE(input.SetAlarmDelay(2));
    const QStringList rows = block(section(build(), "Analog Input Channels||"), "Analog Input Channel 3|");
    QLocale::setDefault(QLocale::system());
    // Description, input type, sensor minimum, sensor maximum and double scale take up indexes 0
    // to 4, so the event row is at 5.
    const qsizetype first = 5;
    // This row comes right after the delay and is not part of the slice. If it is missing the
    // index is -1, and the check below ends the test.
    const qsizetype last = rows.indexOf("On Run Only|No");
    ASSERT_GT(last, first);
    EXPECT_EQ(rows.mid(first, last - first), c.rows);
}

// Direction 0 prints as above and 1 as below. Action 0 prints neither limit nor delay, though both
// are set. The doubled backslash stands for a backslash and an n in the dump, so a cell with two
// lines stays one row when the dump is split at line ends.
INSTANTIATE_TEST_SUITE_P(
    Actions, AnalogActionRows,
    ::testing::Values(
        ActionCase{"None", 0, 0, {"Event|None"}},
        ActionCase{"WarningBelow",
                   1,
                   1,
                   {"Event|Warning when below limit", "Warning Limit|80.0 C", "Warning Delay|2 Seconds"}},
        ActionCase{"WarningAndAlarm",
                   4,
                   0,
                   {"Events|Warning when above Warning limit\\nAlarm when above Alarm limit",
                    "Warning Limit|80.0 C", "Alarm Limit|90.0 C", "Warning and Alarm Delay|2 Seconds"}},
        ActionCase{"WarningAndShutdown",
                   5,
                   1,
                   {"Events|Warning when below Warning limit\\nShutdown when below Shutdown limit",
                    "Warning Limit|80.0 C", "Shutdown Limit|90.0 C", "Warning and Shutdown Delay|2 Seconds"}},
        ActionCase{"RpmDependentWarningBelow",
                   7,
                   1,
                   {"Event|RPM Dependent Warning when below limits", "Lower Limit|5.0 C", "Upper Limit|7.0 C",
                    "Alarm Delay|2 Seconds"}}),
    report::testing::CaseName());

// Input type 3 reads its signal from J1587; a type with no name prints an
// empty cell and the build goes on.
TEST_F(InputSectionsReport, InputTypesPrintTheirNamesAndAnUnnamedOneAnEmptyCell)
{
    struct Case {
        bool analog;
        qint64 type;
        const char *row;
    };
    // The same code can differ between the two kinds: type 1 has a name for an analog input and
    // none for a switch input. Type 9 is unnamed for both.
    const Case cases[] = {
        {false, 0, "Input Type|Torvo Default"},
        {false, 3, "Input Type|J1587"},
        {false, 4, "Input Type|J1939"},
        {false, 1, "Input Type|"},
        {false, 9, "Input Type|"},
        {true, 0, "Input Type|4..20mA"},
        {true, 1, "Input Type|0..20mA / 0..5V"},
        {true, 2, "Input Type|0..10V"},
        {true, 3, "Input Type|J1587"},
        {true, 4, "Input Type|J1939"},
        {true, 9, "Input Type|"},
    };
    for (const Case &c : cases) {
        // Several cases expect the same text, so a failure shows the row but not always which type
        // it came from.
        SCOPED_TRACE(c.row);
        setup::Setup project;
        if (c.analog) {
            ASSERT_TRUE(project.analogInputs().item(1)->SetActive(true));
            ASSERT_TRUE(project.analogInputs().item(1)->SetInputType(c.type));
        } else {
            ASSERT_TRUE(project.switchInputs().item(1)->SetActive(true));
            ASSERT_TRUE(project.switchInputs().item(1)->SetInputType(c.type));
        }
        ReportSources s = sources();
        s.setup = &project;
        ReportDocument d;
        ASSERT_TRUE(buildReport(d, s).isOk());
        const QString heading = c.analog ? "Analog Input Channels||" : "Switch Input Channels||";
        const QString title = c.analog ? "Analog Input Channel 1|" : "Switch Input Channel 1|";
        const QStringList rows = block(section(d.textDump().split('\n', Qt::SkipEmptyParts), heading), title);
        // Index 1 follows the description row. A block that is missing or too short gives an empty
        // string here, which doesn't equal even the row with the empty cell.
        EXPECT_EQ(rows.value(1), c.row);
    }
}
