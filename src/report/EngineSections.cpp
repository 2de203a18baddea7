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

namespace rules = settings::rules;

const QString kValueFormat = QStringLiteral("<2500|>1000|<6200");
const QString kPairFormat = QStringLiteral("<3000|<7500");
const QString kSubFormat = QStringLiteral("<100|<2900|<7500");
const QString kPreStartFormat = QStringLiteral("<100|<10000");

void printSectionStart(ReportDocument &doc, int threshold, const char *heading)
{
    doc.pageTest(threshold);
    printHeading(doc, heading);
    doc.moveDown(75);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// A member's stored number and its unit as the pages show them: the member
// table's scale, decimals and unit word (the report writes the plural).
template <typename E> QStringList memberCells(const char *label, E member, double stored)
{
    const setup::MemberDesc &d = setup::describe(member);
    return {QString::fromUtf8(label), setup::shownText(d, stored), setup::unitWord(d, std::nullopt)};
}

void printPickup(ReportDocument &doc, const setup::SpeedSensorSettingsView &sensor, int pickup)
{
    const QString label = pickup == 0 ? QStringLiteral("Pickup One") : QStringLiteral("Pickup Two");
    const int source = sensor.PickupSource(pickup);
    switch (source) {
    case rules::kPickupNotUsed:
        printRow(doc, kPairFormat, {label, QStringLiteral("Not used")});
        break;
    case rules::kPickupLocal: {
        printRow(doc, kPairFormat, {label, rules::fixedSourceEntries(pickup).value(rules::kPickupLocal)});
        const int sender = sensor.Sender(pickup);
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("RPM Sender"), rules::senderEntries().value(sender - 1)});
        printRow(doc, kSubFormat,
                 {QString(), rules::pulsesLabel(sender), number(sensor.PulsesPerRevolution(pickup))});
        break;
    }
    case rules::kPickupReadJ1939:
        printRow(doc, kPairFormat, {label, QStringLiteral("Read from J1939")});
        break;
    case rules::kPickupReadJ1587:
        printRow(doc, kPairFormat, {label, QStringLiteral("Read from J1587")});
        break;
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
    const auto row = [&](const char *label, StandbyMember member, qint64 value) {
        printRow(doc, kValueFormat, memberCells(label, member, double(value)));
    };
    row("Initial Start Delay", StandbyMember::InitialStartDelay, standby.InitialStartDelay());
    row("Cranking Time", StandbyMember::CrankingTime, standby.CrankingTime());
    row("Delay Between Start Attempts", StandbyMember::StartAttemptDelay, standby.StartAttemptDelay());
    printRow(doc, kValueFormat,
             {QStringLiteral("Number of Start Attempts"), number(standby.StartAttempts())});
    doc.moveDown(50);
    row("Delay Before Disconnecting Generator Breaker", StandbyMember::GenBreakerDelay,
        standby.GenBreakerDelay());
    row("Cooling Time", StandbyMember::CoolingTime, standby.CoolingTime());
    doc.moveDown(50);
    printRow(doc, kValueFormat, "Modbus Events|");
    printRow(doc, kValueFormat, "\tIn Standby|10009|");
    printRow(doc, kValueFormat, "\tIn Local Mode|10024|");
    doc.moveDown(75);
    return common::Status::ok();
}

common::Status printPrelube(ReportDocument &doc, const ReportSources &sources)
{
    const auto standby = sources.setup->standbySettings();
    printSectionStart(doc, 3600, "Prelube||");
    if (standby.PrelubeIntervalEnabled()) {
        printRow(doc, kPairFormat, "Oscillating|Yes|");
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("On-Time"),
                  number(standby.PrelubeOnTime()) + QStringLiteral(" Minutes")});
        printRow(doc, kSubFormat,
                 {QString(), QStringLiteral("Off-Time"),
                  number(standby.PrelubeOffTime()) + QStringLiteral(" Hours")});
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
    switch (standby.PrelubeStartMode()) {
    case 0:
        preStart(QStringLiteral("Prelube %1 seconds, then start").arg(standby.PrelubeStartFixedTime()));
        break;
    case 1:
        preStart(QStringLiteral("Until Prelube Done"));
        if (standby.PrelubeOverride()) {
            preStart(QStringLiteral("Timeout %1 seconds, then Crank").arg(standby.PrelubeStartTimeout()));
            preStart(QStringLiteral("Override Allowed"));
        } else {
            preStart(QStringLiteral("Timeout %1 seconds, then Start Failure Alarm")
                         .arg(standby.PrelubeStartTimeout()));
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

    const auto row = [&](const char *label, const QString &value, const QString &unit) {
        printRow(doc, kValueFormat, {QString::fromUtf8(label), value, unit});
    };
    using setup::SpeedSensorMember;
    printRow(doc, kValueFormat,
             memberCells("Ready To Take Load", SpeedSensorMember::ReadyToTakeLoad, sensor.ReadyToTakeLoad()));
    printRow(doc, kValueFormat,
             memberCells("Nominal/Max", SpeedSensorMember::NominalSpeed, sensor.NominalSpeed()));
    const QString percent =
        rules::overspeedPercentText(double(sensor.Overspeed()), double(sensor.NominalSpeed()))
            .value_or(QString());
    const QString overspeedUnit = percent.isEmpty()
                                      ? QStringLiteral("RPM")
                                      : QStringLiteral("RPM       (") + percent + QStringLiteral("%)");
    row("Overspeed", number(sensor.Overspeed()), overspeedUnit);
    row("Overspeed Shutdown", singleText(sensor.OverspeedShutdownDelay()), QStringLiteral("Seconds"));
    doc.moveDown(50);
    printRow(doc, kValueFormat,
             memberCells("RUN Detected At", SpeedSensorMember::RunDetectedAt, sensor.RunDetectedAt()));
    printRow(
        doc, kValueFormat,
        memberCells("RUN Detect Delay", SpeedSensorMember::RunDetectionDelay, sensor.RunDetectionDelay()));
    doc.moveDown(50);
    printRow(doc, kValueFormat, "Modbus Events|");
    printRow(doc, kValueFormat, "\tActual RPM|42839|");
    printRow(doc, kValueFormat, "\tOverspeed|10344|");
    printRow(doc, kValueFormat, "\tPickup Failure|10384|");
    return common::Status::ok();
}

common::Status printSpeedRelays(ReportDocument &doc, const ReportSources &sources)
{
    const auto relays = sources.setup->speedRelays();
    bool any = false;
    for (const auto &relay : relays)
        any = any || relay.InUse();
    if (!any)
        return common::Status::ok();
    printSectionStart(doc, 3600, "Speed Relays||");
    for (const auto &relay : relays) {
        if (relay.InUse())
            printRow(doc, kPairFormat, {relay.Name(), number(relay.Speed()), QStringLiteral("RPM")});
    }
    return common::Status::ok();
}

common::Status printBattery(ReportDocument &doc, const ReportSources &sources)
{
    const auto battery = sources.setup->batterySettings();
    printSectionStart(doc, 2500, "Battery||");
    // The start battery voltage doubles as a source code; only the exact
    // codes mean a source.
    const float start = battery.StartBatteryVoltage();
    if (start == 999.0f) {
        printRow(doc, kValueFormat, "External Battery Source||");
    } else if (start == 1.0f) {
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
        default:
            break;
        }
        if (!location.isEmpty())
            printRow(doc, format, {QStringLiteral("J1939 Voltage Location"), location, QString()});
    } else if (start == 2.0f) {
        printRow(doc, QStringLiteral("<2500|<6200|<1000"), "External Battery Source|Read From J1587|");
    } else {
        printRow(doc, kValueFormat,
                 {QStringLiteral("Start Battery Voltage"), singleText(start), QStringLiteral("V")});
    }
    printRow(doc, kValueFormat,
             {QStringLiteral("Low Battery Voltage"), singleText(battery.LowBatteryVoltage()),
              QStringLiteral("V")});
    printRow(doc, kValueFormat,
             {QStringLiteral("Delay Before Alarm"), number(battery.AlarmDelay()), QStringLiteral("Seconds")});
    doc.moveDown(50);
    printRow(doc, kValueFormat, "Modbus Event||");
    printRow(doc, kValueFormat, "\tBattery Voltage|42837|(x10)");
    printRow(doc, kValueFormat, "\tLow Battery Alarm|10352|");
    return common::Status::ok();
}

} // namespace report
