/*
 * Writes five independent engine sections of the report, each reading its settings from the setup
 * and adding rows to the document in call order. Every section opens through the same helper, and
 * its rows then use the column formats below. Stored numbers become text through the member
 * helpers, while fixed lines are single strings with their cells parted by bars. sources.setup
 * must be set before a call. Each function returns ok, also when there are no speed relays to
 * print.
 */
#include "ReportSections.h"
#include "SectionForms.h"

#include "settings/SpeedSensorCodes.h"
#include "settings/SpeedSensorWords.h"
#include "setup/Setup.h"

#include <QStringList>

// Standby operation, prelube, speed sensor, speed relays and battery. The
// speed sensor's sender text, pulses caption and overspeed percentage come
// from the setup through the words the Speed Sensor page shows, so the
// report reads the same whatever the page shows.

namespace report {

namespace {

// Label, value and a wide last cell, which takes the unit or a remark such as the overspeed
// percentage.
const QString kValueFormat = QStringLiteral("<2500|>1000|<6200");
const QString kPairFormat = QStringLiteral("<3000|<7500");
// The narrow first column stays empty and indents the label. 100 + 2900 equals the 3000 of
// kPairFormat, so values line up under those of the pair rows; change the two formats together.
const QString kSubFormat = QStringLiteral("<100|<2900|<7500");
const QString kPreStartFormat = QStringLiteral("<100|<10000");

// The page test must come before the heading, so that a page break it causes falls ahead of the
// heading and not between the heading and its rows.
void printSectionStart(ReportDocument &doc, int threshold, const char *heading)
{
    doc.pageTest(threshold);
    printHeading(doc, heading);
    doc.moveDown(75);
}

// Index 0 gives the first label and any other index the second, so callers pass 0 or 1. Only a
// local pickup has sender and pulses rows; the other known sources take a single row.
void printPickup(ReportDocument &doc, const setup::SpeedSensorSettingsView &sensor, int pickup)
{
    const QString label = pickup == 0 ? QStringLiteral("Pickup One") : QStringLiteral("Pickup Two");
    const int source = sensor.PickupSource(pickup);
    switch (source) {
    case settings::kPickupNotUsed:
        printRow(doc, kPairFormat, {label, QStringLiteral("Not used")});
        break;
    case settings::kPickupLocal: {
        printRow(doc, kPairFormat,
                 {label, settings::fixedSourceEntries(pickup).value(settings::kPickupLocal)});
        // Sender codes count from 1 and the entries from 0, so code 1 takes entry 0. A code of 0
        // asks for entry -1, for which value() gives an empty text.
        const int sender = sensor.Sender(pickup);
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("RPM Sender"), settings::senderEntries().value(sender - 1)});
        printRow(
            doc, kSubFormat,
            {QString(), settings::pulsesLabel(sender),
             memberText(setup::SpeedSensorMember::PulsesPerRevolution, sensor.PulsesPerRevolution(pickup))});
        break;
    }
    case settings::kPickupReadJ1939:
        printRow(doc, kPairFormat, {label, QStringLiteral("Read from J1939")});
        break;
    case settings::kPickupReadJ1587:
        printRow(doc, kPairFormat, {label, QStringLiteral("Read from J1587")});
        break;
    // An unknown source code prints nothing, not even the label.
    default:
        break;
    }
}

} // namespace

common::Status printStandbyOperation(ReportDocument &doc, const ReportSources &sources)
{
    const auto standby = sources.setup->standbySettings();
    printSectionStart(doc, 3300, "Standby Operation||");
    using setup::StandbyMember;
    // The member decides how the stored number is scaled and worded, so it must belong to the same
    // setting as the value. A mismatched pair would still print, but with the wrong form.
    const auto row = [&](const char *label, StandbyMember member, qint64 value) {
        printRow(doc, kValueFormat, memberCells(QString::fromUtf8(label), member, double(value)));
    };
    row("Initial Start Delay", StandbyMember::InitialStartDelay, standby.InitialStartDelay());
    row("Cranking Time", StandbyMember::CrankingTime, standby.CrankingTime());
    row("Delay Between Start Attempts", StandbyMember::StartAttemptDelay, standby.StartAttemptDelay());
    row("Number of Start Attempts", StandbyMember::StartAttempts, standby.StartAttempts());
    doc.moveDown(50);
    row("Delay Before Disconnecting Generator Breaker", StandbyMember::GenBreakerDelay,
        standby.GenBreakerDelay());
    row("Cooling Time", StandbyMember::CoolingTime, standby.CoolingTime());
    doc.moveDown(50);
    printGroupLabel(doc, kValueFormat, "Modbus Events|");
    // The trailing bar leaves the third cell empty, to fill the three columns of kValueFormat.
    printRow(doc, kValueFormat, "\tIn Standby|10009|");
    printRow(doc, kValueFormat, "\tIn Local Mode|10024|");
    doc.moveDown(75);
    return common::Status::ok();
}

common::Status printPrelube(ReportDocument &doc, const ReportSources &sources)
{
    const auto standby = sources.setup->standbySettings();
    printSectionStart(doc, 3600, "Prelube||");
    using setup::StandbyMember;
    // Oscillating and Pre-Start are separate settings: either can be on without the other, and
    // each prints its own Yes or No.
    if (standby.PrelubeIntervalEnabled()) {
        printRow(doc, kPairFormat, "Oscillating|Yes|");
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("On-Time"),
                  memberTextWithUnit(StandbyMember::PrelubeOnTime, standby.PrelubeOnTime())});
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("Off-Time"),
                  memberTextWithUnit(StandbyMember::PrelubeOffTime, standby.PrelubeOffTime())});
    } else {
        printRow(doc, kPairFormat, "Oscillating|No|");
    }
    doc.moveDown(35);
    if (!standby.PrelubeStartEnabled()) {
        printRow(doc, kPairFormat, "Pre-Start|No|");
        return common::Status::ok();
    }
    printRow(doc, kPairFormat, "Pre-Start|Yes|");
    doc.addTable(kPreStartFormat, {}, {}, kHeadingShade, 0);
    const auto preStart = [&](const QString &text) { printRow(doc, kPreStartFormat, {QString(), text}); };
    // The times go into sentences of their own, which name the unit.
    const QString fixedTime =
        memberText(StandbyMember::PrelubeStartFixedTime, standby.PrelubeStartFixedTime());
    const QString timeout = memberText(StandbyMember::PrelubeStartTimeout, standby.PrelubeStartTimeout());
    // Mode 0 uses only the fixed time and mode 1 only the timeout. Any other mode leaves the Yes
    // row without a sentence.
    switch (standby.PrelubeStartMode()) {
    case 0:
        preStart(QStringLiteral("Prelube %1 seconds, then start").arg(fixedTime));
        break;
    case 1:
        preStart(QStringLiteral("Until Prelube Done"));
        // The override decides what follows the timeout: with a timeout text of 30 the line reads
        // "Timeout 30 seconds, then Crank" if it is allowed, and ends in the start failure alarm
        // if not.
        if (standby.PrelubeOverride()) {
            preStart(QStringLiteral("Timeout %1 seconds, then Crank").arg(timeout));
            preStart(QStringLiteral("Override Allowed"));
        } else {
            preStart(QStringLiteral("Timeout %1 seconds, then Start Failure Alarm").arg(timeout));
            preStart(QStringLiteral("Override Not Allowed"));
        }
        break;
    default:
        break;
    }
    return common::Status::ok();
}

common::Status printSpeedSensor(ReportDocument &doc, const ReportSources &sources)
{
    const auto sensor = sources.setup->speedSensorSettings();
    printSectionStart(doc, 3600, "Speed Sensor||");
    printPickup(doc, sensor, 0);
    doc.moveDown(50);
    printPickup(doc, sensor, 1);
    doc.moveDown(50);

    using setup::SpeedSensorMember;
    const auto row = [&](const char *label, SpeedSensorMember member, double value,
                         setup::NumberForm form = setup::NumberForm::Decimals) {
        printRow(doc, kValueFormat, memberCells(QString::fromUtf8(label), member, value, form));
    };
    row("Ready To Take Load", SpeedSensorMember::ReadyToTakeLoad, sensor.ReadyToTakeLoad());
    row("Nominal/Max", SpeedSensorMember::NominalSpeed, sensor.NominalSpeed());
    // When no percentage can be given, the empty text makes the row below leave out the brackets.
    const QString percent =
        settings::overspeedPercentText(double(sensor.Overspeed()), double(sensor.NominalSpeed()))
            .value_or(QString());
    // Built outside row() because the last cell is extended before printing: a percentage text of
    // 15 adds "(15%)" after what memberCells put there.
    QStringList overspeed =
        memberCells(QStringLiteral("Overspeed"), SpeedSensorMember::Overspeed, double(sensor.Overspeed()));
    if (!percent.isEmpty())
        overspeed.last() += QStringLiteral("       (") + percent + QStringLiteral("%)");
    printRow(doc, kValueFormat, overspeed);
    // The one row here that asks for the General number form; the others take the Decimals
    // default.
    row("Overspeed Shutdown", SpeedSensorMember::OverspeedShutdownDelay, sensor.OverspeedShutdownDelay(),
        setup::NumberForm::General);
    doc.moveDown(50);
    row("RUN Detected At", SpeedSensorMember::RunDetectedAt, sensor.RunDetectedAt());
    row("RUN Detect Delay", SpeedSensorMember::RunDetectionDelay, sensor.RunDetectionDelay());
    doc.moveDown(50);
    printGroupLabel(doc, kValueFormat, "Modbus Events|");
    printRow(doc, kValueFormat, "\tActual RPM|42839|");
    printRow(doc, kValueFormat, "\tOverspeed|10344|");
    printRow(doc, kValueFormat, "\tPickup Failure|10384|");
    return common::Status::ok();
}

common::Status printSpeedRelays(ReportDocument &doc, const ReportSources &sources)
{
    const auto relays = sources.setup->speedRelays();
    // A first pass looks for a relay in use, so that a setup without one gets neither a heading
    // nor a page test.
    bool any = false;
    for (const auto &relay : relays)
        any = any || relay.InUse();
    if (!any)
        return common::Status::ok();
    printSectionStart(doc, 3600, "Speed Relays||");
    for (const auto &relay : relays) {
        if (relay.InUse())
            printRow(doc, kPairFormat,
                     memberCells(relay.Name(), setup::SpeedRelayMember::Speed, relay.Speed()));
    }
    return common::Status::ok();
}

common::Status printBattery(ReportDocument &doc, const ReportSources &sources)
{
    const auto battery = sources.setup->batterySettings();
    using setup::BatteryMember;
    // The report writes the volt as its symbol where the page has the word.
    const QString voltSymbol = QStringLiteral("V");
    printSectionStart(doc, 2500, "Battery||");
    // The start battery voltage doubles as a source code; only the exact
    // codes mean a source.
    const float start = battery.StartBatteryVoltage();
    // 999, 1 and 2 are held exactly in a float, so comparing with == is reliable. A stored 24.5
    // matches none of them and prints as a voltage in the last branch.
    if (start == 999.0f) {
        printRow(doc, kValueFormat, "External Battery Source||");
    } else if (start == 1.0f) {
        // Shared with the location row below so that both line up; the last column stays empty in
        // each.
        const QString format = QStringLiteral("<3000|<7500|<200");
        printRow(doc, format, "External Battery Source|Read From J1939|");
        QString location;
        switch (battery.J1939VoltageLocation()) {
        case 34:
            location = QStringLiteral("Alternator Voltage");
            break;
        case 36:
            location = QStringLiteral("Electrical Voltage");
            break;
        case 38:
            location = QStringLiteral("Battery Voltage");
            break;
        // An unknown location code leaves the text empty, and the location row is then dropped.
        default:
            break;
        }
        if (!location.isEmpty())
            printRow(doc, format, {QStringLiteral("J1939 Voltage Location"), location, QString()});
    } else if (start == 2.0f) {
        // The widths of kValueFormat with the last two swapped, so the long source text gets the
        // 6200 column instead of the 1000 one.
        printRow(doc, QStringLiteral("<2500|<6200|<1000"), "External Battery Source|Read From J1587|");
    } else {
        printRow(doc, kValueFormat,
                 {QStringLiteral("Start Battery Voltage"),
                  memberText(BatteryMember::StartBatteryVoltage, start, setup::NumberForm::General),
                  voltSymbol});
    }
    // The low voltage limit and the alarm delay print whichever source was found above.
    printRow(doc, kValueFormat,
             {QStringLiteral("Low Battery Voltage"),
              memberText(BatteryMember::LowBatteryVoltage, battery.LowBatteryVoltage(),
                         setup::NumberForm::General),
              voltSymbol});
    printRow(
        doc, kValueFormat,
        memberCells(QStringLiteral("Delay Before Alarm"), BatteryMember::AlarmDelay, battery.AlarmDelay()));
    doc.moveDown(50);
    printGroupLabel(doc, kValueFormat, "Modbus Event||");
    printRow(doc, kValueFormat, "\tBattery Voltage|42837|(x10)");
    printRow(doc, kValueFormat, "\tLow Battery Alarm|10352|");
    return common::Status::ok();
}

} // namespace report
