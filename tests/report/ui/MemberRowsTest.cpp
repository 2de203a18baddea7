// Every report row that prints a member's number writes it as the member
// function does (the member table's scale, decimals and unit word, in the
// form the row's section prints), also for values a page would not offer.
#include "SectionFixture.h"

#include "setup/MemberTable.h"

using namespace report;
using namespace setup;

namespace {

// One row of the table below. The test calls prepare with stored, builds the report, and looks
// under heading for row once its placeholders are filled from member, stored and form. The same
// stored value therefore drives both the setup and the expected text, so the two can't drift
// apart.
struct MemberRow {
    const char *name;
    // The heading exactly as the text dump writes it, including the bars that stand for its empty
    // columns.
    const char *heading;
    // It has to be the complete printed row, bars included, because the test looks for an equal
    // string and not for a part of one.
    const char *row; // %1 the member's number, %2 its unit word
    const MemberDesc &member;
    // A double holds the int, float, double and qint64 members alike; prepare casts it back to the
    // type its setter takes. Float members are entered as double(0.35f) and the like, so that the
    // cast back to float gives exactly the same value.
    double stored;
    NumberForm form;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // setup and the number as arguments. An ASSERT that fails inside one leaves only that lambda:
    // the test is marked failed but still goes on to build the report.
    void (*prepare)(setup::Setup &, double stored);
};

// The fuel section prints in Propulsion with the measuring on.
void measureFuel(setup::Setup &s)
{
    // Without this step the section is absent, whatever the fuel settings say, and each fuel row
    // would fail for want of its heading.
    ASSERT_TRUE(s.mainSettings().SetOperationMode(2));
    auto fuel = s.fuelConsumptionSettings();
    ASSERT_TRUE(fuel.SetFirmwareFormat648(true));
    ASSERT_TRUE(fuel.SetEnabled(true));
    // Type 0 would leave the section out even with measuring enabled, so a type other than 0 is
    // set here.
    ASSERT_TRUE(fuel.SetMeasuringType(1));
}

using ReportMemberRows = report::testing::DefaultSetupFixture;

// Runs each table entry on its own new setup and compares the printed row with text made by
// shownText and unitWord. A section that formats a number by its own means, with other decimals,
// another separator or another unit word, fails here under the entry's name.
TEST_F(ReportMemberRows, PrintEveryNumberAndUnitAsTheMemberFunctionWritesThem)
{
    const auto plain = NumberForm::Decimals;
    const auto general = NumberForm::General;
    const auto grouped = NumberForm::GroupedDecimals;
    // Several entries store 1 (cooling time, prelube on-time, battery delay, switch delay). The
    // expected unit word is asked for without the stored number, so these rows must print the same
    // word as for larger values.
    const MemberRow rows[] = {
        {"Cranking", "Standby Operation||", "Cranking Time|%1|%2", describe(StandbyMember::CrankingTime), 12,
         plain, [](setup::Setup &s, double v) { ASSERT_TRUE(s.standbySettings().SetCrankingTime(int(v))); }},
        {"StartAttempts", "Standby Operation||", "Number of Start Attempts|%1",
         describe(StandbyMember::StartAttempts), 5, plain,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.standbySettings().SetStartAttempts(int(v))); }},
        {"CoolingOne", "Standby Operation||", "Cooling Time|%1|%2", describe(StandbyMember::CoolingTime), 1,
         plain, [](setup::Setup &s, double v) { ASSERT_TRUE(s.standbySettings().SetCoolingTime(int(v))); }},
        {"PrelubeOn", "Prelube||", "|On-Time|%1 %2", describe(StandbyMember::PrelubeOnTime), 1, plain,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.standbySettings().SetPrelubeIntervalEnabled(true));
             ASSERT_TRUE(s.standbySettings().SetPrelubeOnTime(int(v)));
         }},
        {"PrelubeOff", "Prelube||", "|Off-Time|%1 %2", describe(StandbyMember::PrelubeOffTime), 194, plain,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.standbySettings().SetPrelubeIntervalEnabled(true));
             ASSERT_TRUE(s.standbySettings().SetPrelubeOffTime(int(v)));
         }},
        {"PreStartFixed", "Prelube||", "|Prelube %1 seconds, then start",
         describe(StandbyMember::PrelubeStartFixedTime), 45, plain,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.standbySettings().SetPrelubeStartEnabled(true));
             ASSERT_TRUE(s.standbySettings().SetPrelubeStartFixedTime(int(v)));
         }},
        {"PreStartTimeout", "Prelube||", "|Timeout %1 seconds, then Crank",
         describe(StandbyMember::PrelubeStartTimeout), 90, plain,
         [](setup::Setup &s, double v) {
             // One settings object serves all four calls here, where other entries fetch a new one
             // for each call. Both work because the setters write through to the setup that the
             // report is later built from.
             auto standby = s.standbySettings();
             ASSERT_TRUE(standby.SetPrelubeStartEnabled(true));
             // The fixed-time entry above leaves the start mode alone. This one needs mode 1 and
             // the override as well, since its expected row ends in a crank after the timeout.
             ASSERT_TRUE(standby.SetPrelubeStartMode(1));
             ASSERT_TRUE(standby.SetPrelubeOverride(true));
             ASSERT_TRUE(standby.SetPrelubeStartTimeout(int(v)));
         }},
        {"Pulses", "Speed Sensor||", "|Pulses/Revolution|%1",
         describe(SpeedSensorMember::PulsesPerRevolution), 60, plain,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.speedSensorSettings().SetPulsesPerRevolution(0, int(v))); }},
        {"ReadyToTakeLoad", "Speed Sensor||", "Ready To Take Load|%1|%2",
         describe(SpeedSensorMember::ReadyToTakeLoad), 1200, plain,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.speedSensorSettings().SetReadyToTakeLoad(int(v))); }},
        {"OverspeedBelowNominal", "Speed Sensor||", "Overspeed|%1|%2", describe(SpeedSensorMember::Overspeed),
         1400, plain, [](setup::Setup &s, double v) { ASSERT_TRUE(s.speedSensorSettings().SetOverspeed(int(v))); }},
        {"OverspeedShutdown", "Speed Sensor||", "Overspeed Shutdown|%1|%2",
         describe(SpeedSensorMember::OverspeedShutdownDelay), double(0.35f), general,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.speedSensorSettings().SetOverspeedShutdownDelay(float(v)));
         }},
        {"RunDetectDelay", "Speed Sensor||", "RUN Detect Delay|%1|%2",
         describe(SpeedSensorMember::RunDetectionDelay), 254, plain,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.speedSensorSettings().SetRunDetectionDelay(int(v))); }},
        {"SpeedRelayFromAFile", "Speed Relays||", "Speed Relay 1|%1|%2", describe(SpeedRelayMember::Speed),
         7000, plain,
         [](setup::Setup &s, double v) {
             auto relay = s.speedRelays().item(1);
             // Checked before the relay is dereferenced below; a missing item ends this lambda
             // instead of being read through.
             ASSERT_TRUE(relay);
             ASSERT_TRUE(relay->SetInUse(true));
             ASSERT_TRUE(relay->SetSpeed(int(v)));
         }},
        {"SpeedRelayFunction", "Relays - Optional Relay Card XR-4, XR-9|", "1|Speed Relay 1, %1 %2",
         describe(SpeedRelayMember::Speed), 6500, plain,
         [](setup::Setup &s, double v) {
             // The same member as in the entry before, but printed by another section and in
             // another form: here number and unit share one column behind the relay's name. Relay
             // 1 carries the speed, and card relay 1 merely refers to it.
             auto relay = s.speedRelays().item(1);
             ASSERT_TRUE(relay->SetInUse(true));
             ASSERT_TRUE(relay->SetSpeed(int(v)));
             auto entry = s.relayCardRelays().item(1);
             // With this function code the card relay's row names speed relay 1 and repeats its
             // speed, so 6500 has to appear although it is stored in the speed relay and not in
             // the card entry.
             ASSERT_TRUE(entry->SetFunctionCode(74));
             ASSERT_TRUE(entry->SetInUse(true));
         }},
        {"StartBattery", "Battery||", "Start Battery Voltage|%1|V",
         describe(BatteryMember::StartBatteryVoltage), double(12.5f), general,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.batterySettings().SetStartBatteryVoltage(float(v))); }},
        {"LowBattery", "Battery||", "Low Battery Voltage|%1|V", describe(BatteryMember::LowBatteryVoltage),
         double(24.25f), general,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.batterySettings().SetLowBatteryVoltage(float(v))); }},
        {"BatteryDelayOne", "Battery||", "Delay Before Alarm|%1|%2", describe(BatteryMember::AlarmDelay), 1,
         plain, [](setup::Setup &s, double v) { ASSERT_TRUE(s.batterySettings().SetAlarmDelay(int(v))); }},
        {"ServiceInterval", "Service||", "Next service every %1 hours", describe(ServiceMember::Interval),
         65500, plain,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.serviceSettings().SetEnabled(2, true));
             // The index must be the one enabled in the line above, as an interval that is not
             // enabled prints no row.
             ASSERT_TRUE(s.serviceSettings().SetInterval(2, qint64(v)));
         }},
        {"FuelConsumption", "Fuel Consumption||", "Nominal Fuel Consumption|%1|%2",
         describe(FuelMember::NominalFuelConsumption), double(1234.5f), grouped,
         [](setup::Setup &s, double v) {
             // Called first in each fuel entry, so that the section prints at all; the entry then
             // changes just the one number it checks.
             measureFuel(s);
             ASSERT_TRUE(s.fuelConsumptionSettings().SetNominalFuelConsumption(float(v)));
         }},
        {"AirInletPressure", "Fuel Consumption||", "Nominal Air Inlet Pressure|%1|%2",
         describe(FuelMember::NominalAirInletPressure), double(1.5f), grouped,
         [](setup::Setup &s, double v) {
             measureFuel(s);
             ASSERT_TRUE(s.fuelConsumptionSettings().SetNominalAirInletPressure(float(v)));
         }},
        {"FuelRpm", "Fuel Consumption||", "Nominal RPM|%1|%2", describe(FuelMember::NominalRPM), 2300, plain,
         [](setup::Setup &s, double v) {
             measureFuel(s);
             ASSERT_TRUE(s.fuelConsumptionSettings().SetNominalRPM(int(v)));
         }},
        {"IdleConstant", "Fuel Consumption||", "Idle constant|%1", describe(FuelMember::IdleConstant), 0.005,
         grouped,
         [](setup::Setup &s, double v) {
             measureFuel(s);
             // This setter takes the double as it is, so 0.005 goes in without a detour through
             // float.
             ASSERT_TRUE(s.fuelConsumptionSettings().SetIdleConstant(v));
         }},
        {"IdNumber", "Main||", "ID Number|%1", describe(MainMember::IDNumber), 17, plain,
         [](setup::Setup &s, double v) { ASSERT_TRUE(s.mainSettings().SetIDNumber(int(v))); }},
        {"DiagnosticSpn", "Main||", "Diagnostic SPN|%1", describe(MainMember::DiagnosticSPN), 65000, plain,
         [](setup::Setup &s, double v) {
             ASSERT_TRUE(s.mainSettings().SetDiagnostics(true));
             ASSERT_TRUE(s.mainSettings().SetDiagnosticSPN(qint64(v)));
         }},
        {"SwitchDelay", "Switch Input Channels||", "Alarm Delay|%1 %2", describe(SwitchInputMember::Delay), 1,
         plain,
         [](setup::Setup &s, double v) {
             auto input = s.switchInputs().item(1);
             ASSERT_TRUE(input->SetActive(true));
             ASSERT_TRUE(input->SetAction(2));
             ASSERT_TRUE(input->SetDelay(int(v)));
         }},
        {"SwitchInitialDelay", "Switch Input Channels||", "Initial Delay|%1 %2",
         describe(SwitchInputMember::InitialDelay), 30, plain,
         [](setup::Setup &s, double v) {
             auto input = s.switchInputs().item(1);
             ASSERT_TRUE(input->SetActive(true));
             ASSERT_TRUE(input->SetAlarmOnRunOnly(true));
             ASSERT_TRUE(input->SetInitialDelay(int(v)));
         }},
        {"SensorMaxInTenths", "Analog Input Channels||", "Sensor Max|%1 bar",
         describe(AnalogInputMember::SensorMax), 12345, plain,
         [](setup::Setup &s, double v) {
             auto input = s.analogInputs().item(1);
             ASSERT_TRUE(input->SetActive(true));
             // The unit is free text of the input and not a word from the member table, which is
             // why the expected row spells out "bar" and has no %2.
             ASSERT_TRUE(input->SetUnits(QStringLiteral("bar")));
             ASSERT_TRUE(input->SetSensorMax(qint64(v)));
         }},
        {"NegativeLimitInTenths", "Analog Input Channels||", "Alarm Limit|%1 bar",
         describe(AnalogInputMember::Limit), -25, plain,
         [](setup::Setup &s, double v) {
             auto input = s.analogInputs().item(1);
             ASSERT_TRUE(input->SetActive(true));
             ASSERT_TRUE(input->SetUnits(QStringLiteral("bar")));
             ASSERT_TRUE(input->SetAction(2));
             // The first argument picks the limit, the second is its value. A negative number
             // shows that the sign survives the scaling by the member's decimals.
             ASSERT_TRUE(input->SetLimit(0, qint64(v)));
         }},
        {"AnalogDelay", "Analog Input Channels||", "Alarm Delay|%1 %2",
         describe(AnalogInputMember::AlarmDelay), 200, plain,
         [](setup::Setup &s, double v) {
             auto input = s.analogInputs().item(1);
             ASSERT_TRUE(input->SetActive(true));
             ASSERT_TRUE(input->SetAction(2));
             ASSERT_TRUE(input->SetAlarmDelay(int(v)));
         }},
    };
    // Separators that differ from the C locale's show which function wrote a number.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a comma before the decimals and a dot between thousands, so 12.5 becomes 12,5.
    // An entry such as 12 has neither sign and looks the same in both locales; the fractional and
    // grouped entries are the ones that tell the functions apart.
    for (const MemberRow &c : rows) {
        // Starting from the defaults each time keeps the relays, inputs and modes set by one entry
        // from adding or changing rows in the next.
        setup = setup::Setup::newWithDefaults();
        c.prepare(setup, c.stored);
        ReportDocument report;
        report.setPageSize(11906, 16838);
        // A report that can't be built ends the whole test, so the entries after it are not tried;
        // the name says which one stopped it.
        ASSERT_TRUE(buildReport(report, sources()).isOk()) << c.name;
        // "Cranking Time|%1|%2" with 12 stored becomes "Cranking Time|12|" followed by the
        // member's unit word. Rows without %2 pass through the second replacement unchanged, so
        // entries with and without a unit share this code.
        const QString expected = QString::fromUtf8(c.row)
                                     .replace(QStringLiteral("%1"), shownText(c.member, c.stored, c.form))
                                     .replace(QStringLiteral("%2"), unitWord(c.member, std::nullopt));
        // Looking in one section matters because texts recur: "Alarm Delay" is a row of both the
        // switch and the analog inputs, and would otherwise be found in the wrong place.
        const QStringList printed = section(report.textDump().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                                            QString::fromUtf8(c.heading));
        // An EXPECT, so a wrong row doesn't hide the entries after it. The message lists what the
        // section did print, which usually shows the differing separator or unit at once.
        EXPECT_TRUE(printed.contains(expected)) << c.name << ": no row " << expected.toStdString() << " in\n"
                                                << printed.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
