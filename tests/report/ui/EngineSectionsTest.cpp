/*
 * Checks, row by row, what the report prints for standby, prelube, speed sensor, battery and speed
 * relays. The tests change the fixture's setup through its setters, build the report and pick one
 * section out of the text dump by its heading row. A dump is a plain list of strings that later
 * setter calls don't touch, so the settings have to be in place before the build. Cells are parted
 * by |, and a row that begins with | has an empty first cell.
 */
#include "SectionFixture.h"

using namespace report;

using EngineSectionsReport = report::testing::DefaultSetupFixture;

TEST_F(EngineSectionsReport, DefaultsPrintStandbyPrelubeSpeedSensorAndBattery)
{
    const QStringList dump = build();
    EXPECT_EQ(
        section(dump, "Standby Operation||"),
        (QStringList{"Initial Start Delay|1|Seconds", "Cranking Time|7|Seconds",
                     "Delay Between Start Attempts|7|Seconds", "Number of Start Attempts|3",
                     "Delay Before Disconnecting Generator Breaker|180|Seconds", "Cooling Time|3|Minutes",
                     "Modbus Events|", "\\tIn Standby|10009|", "\\tIn Local Mode|10024|"}));
    EXPECT_EQ(section(dump, "Prelube||"), (QStringList{"Oscillating|No|", "Pre-Start|No|"}));
    // The percentage is the distance above nominal: (1725 - 1500) / 1500 = 15.0%.
    EXPECT_EQ(section(dump, "Speed Sensor||"),
              (QStringList{"Pickup One|Local at Terminal 5, 6", "|RPM Sender|Pickup At Flywheel",
                           "|Pulses/Revolution|150", "Pickup Two|Not used", "Ready To Take Load|1410|RPM",
                           "Nominal/Max|1500|RPM", "Overspeed|1725|RPM       (15.0%)",
                           "Overspeed Shutdown|0.1|Seconds", "RUN Detected At|400|RPM",
                           "RUN Detect Delay|60|Seconds", "Modbus Events|", "\\tActual RPM|42839|",
                           "\\tOverspeed|10344|", "\\tPickup Failure|10384|"}));
    // The alarm delay is read from the setup, so this row follows whatever default the setup
    // holds, while the others pin theirs.
    EXPECT_EQ(section(dump, "Battery||"),
              (QStringList{
                  "Start Battery Voltage|24|V", "Low Battery Voltage|25.5|V",
                  "Delay Before Alarm|" + QString::number(setup.batterySettings().AlarmDelay()) + "|Seconds",
                  "Modbus Event||", "\\tBattery Voltage|42837|(x10)", "\\tLow Battery Alarm|10352|"}));
}

struct BatteryCase {
    const char *name;
    float start;
    int location;
    QStringList sourceRows;
};

void PrintTo(const BatteryCase &c, std::ostream *os)
{
    *os << c.name;
}

class BatterySourceRows : public EngineSectionsReport, public ::testing::WithParamInterface<BatteryCase> {};

// The start voltage doubles as a source code, compared exactly.
TEST_P(BatterySourceRows, PrintTheSourceInPlaceOfTheStartVoltage)
{
    // The location is set in every case, even where the source makes no use of it, so a location
    // row printed for the wrong source would push Low Battery Voltage down and fail the last
    // check. With two source rows that check looks at index 2; value() gives an empty string past
    // the end, which fails instead of crashing.
    const BatteryCase &c = GetParam();
    ASSERT_TRUE(setup.batterySettings().SetStartBatteryVoltage(c.start));
    ASSERT_TRUE(setup.batterySettings().SetJ1939VoltageLocation(c.location));
    const QStringList rows = section(build(), "Battery||");
    EXPECT_EQ(rows.mid(0, c.sourceRows.size()), c.sourceRows);
    EXPECT_TRUE(rows.value(c.sourceRows.size()).startsWith("Low Battery Voltage|"));
}

// Location 34 has a name and 40 has none, so the latter drops the location row but keeps the
// source row. 1.01 is close to code 1 but not equal, so it prints as an ordinary voltage.
INSTANTIATE_TEST_SUITE_P(
    Sources, BatterySourceRows,
    ::testing::Values(BatteryCase{"External", 999.0f, 34, {"External Battery Source||"}},
                      BatteryCase{"J1939Alternator",
                                  1.0f,
                                  34,
                                  {"External Battery Source|Read From J1939|",
                                   "J1939 Voltage Location|Alternator Voltage|"}},
                      BatteryCase{
                          "J1939UnknownLocation", 1.0f, 40, {"External Battery Source|Read From J1939|"}},
                      BatteryCase{"J1587", 2.0f, 38, {"External Battery Source|Read From J1587|"}},
                      BatteryCase{"NearlyOne", 1.01f, 38, {"Start Battery Voltage|1.01|V"}}),
    report::testing::CaseName());

TEST_F(EngineSectionsReport, OverspeedBelowOrAtNominalAndUnnamedSenders)
{
    auto sensor = setup.speedSensorSettings();
    // 1400 lies under the nominal 1500, and the row then ends at RPM with no percentage.
    ASSERT_TRUE(sensor.SetOverspeed(1400));
    // Pickups are indexed from 0 here, so index 1 on the next line is the one printed as Pickup
    // Two.
    ASSERT_TRUE(sensor.SetSender(0, 3));
    ASSERT_TRUE(sensor.SetPickupSource(1, 2));
    QStringList rows = section(build(), "Speed Sensor||");
    EXPECT_TRUE(rows.contains("Overspeed|1400|RPM"));
    EXPECT_TRUE(rows.contains("|RPM Sender|")); // a sender outside the list names nothing
    EXPECT_TRUE(rows.contains("Pickup Two|Read from J1939"));
}

TEST_F(EngineSectionsReport, OverspeedEqualToNominalIsZeroPercent)
{
    // Equality still counts as having a percentage: (1500 - 1500) / 1500 gives 0.0%, unlike a
    // value below nominal.
    ASSERT_TRUE(setup.speedSensorSettings().SetOverspeed(1500));
    EXPECT_TRUE(section(build(), "Speed Sensor||").contains("Overspeed|1500|RPM       (0.0%)"));
}

// Codes the page lists have no entry for print no row; the rest of the
// section follows as usual.
TEST_F(EngineSectionsReport, AnUnknownPickupSourceOrStartModePrintsNoRow)
{
    // An unlisted source takes the sender and pulses rows of Pickup One with it, which is why the
    // section opens with Pickup Two.
    ASSERT_TRUE(setup.speedSensorSettings().SetPickupSource(0, 4));
    auto standby = setup.standbySettings();
    // Pre-Start has to be on for the mode to matter, since when off it prints just its No row.
    ASSERT_TRUE(standby.SetPrelubeStartEnabled(true));
    ASSERT_TRUE(standby.SetPrelubeStartMode(2));
    const QStringList dump = build();
    const QStringList sensor = section(dump, "Speed Sensor||");
    EXPECT_EQ(sensor.mid(0, 2), (QStringList{"Pickup Two|Not used", "Ready To Take Load|1410|RPM"}));
    EXPECT_EQ(section(dump, "Prelube||"), (QStringList{"Oscillating|No|", "Pre-Start|Yes|"}));
}

TEST_F(EngineSectionsReport, PrelubeRowsFollowTheStartMode)
{
    // auto takes a copy, yet its setters still reach the fixture's setup, as the rows expected
    // below show.
    auto standby = setup.standbySettings();
    ASSERT_TRUE(standby.SetPrelubeIntervalEnabled(true));
    ASSERT_TRUE(standby.SetPrelubeOnTime(2));
    ASSERT_TRUE(standby.SetPrelubeOffTime(4));
    ASSERT_TRUE(standby.SetPrelubeStartEnabled(true));
    ASSERT_TRUE(standby.SetPrelubeStartMode(1));
    ASSERT_TRUE(standby.SetPrelubeStartTimeout(30));
    EXPECT_EQ(section(build(), "Prelube||"),
              (QStringList{"Oscillating|Yes|", "|On-Time|2 Minutes", "|Off-Time|4 Hours", "Pre-Start|Yes|",
                           "|Until Prelube Done", "|Timeout 30 seconds, then Start Failure Alarm",
                           "|Override Not Allowed"}));
}

TEST_F(EngineSectionsReport, SpeedRelaysPrintOnlyThoseInUse)
{
    EXPECT_FALSE(headings(build()).contains("Speed Relays||"));
    auto relays = setup.speedRelays();
    int n = 0;
    QStringList expected;
    // n counts from 1 and goes up before the skip, so the odd relays are put in use at 100, 300,
    // 500 and so on. The expected rows are gathered in the same order, which pins the print order
    // too.
    for (auto relay : relays) {
        if (++n % 2 == 0)
            continue;
        ASSERT_TRUE(relay.SetInUse(true));
        ASSERT_TRUE(relay.SetSpeed(100 * n));
        expected << QStringLiteral("%1|%2|RPM").arg(relay.Name()).arg(100 * n);
    }
    // The relays changed after the first build, so a new document takes the second one.
    ReportDocument second;
    second.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(second, sources()).isOk());
    EXPECT_EQ(section(second.textDump().split('\n', Qt::SkipEmptyParts), "Speed Relays||"), expected);
}
