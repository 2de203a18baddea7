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

void printSectionStart(ReportDocument &doc, int threshold, const QString &heading)
{
    doc.pageTest(threshold);
    printHeading(doc, heading);
    doc.moveDown(75);
}

QString number(qint64 value)
{
    return QString::number(value);
}

void printPickup(ReportDocument &doc, const setup::SpeedSensorSettingsView &sensor, int pickup)
{
    const QString label = pickup == 0 ? QStringLiteral("Pickup One|") : QStringLiteral("Pickup Two|");
    const int source = sensor.PickupSource(pickup);
    switch (source) {
    case rules::kPickupNotUsed:
        printRow(doc, kPairFormat, label + QStringLiteral("Not used"));
        break;
    case rules::kPickupLocal: {
        printRow(doc, kPairFormat, label + rules::fixedSourceEntries(pickup).value(rules::kPickupLocal));
        const int sender = sensor.Sender(pickup);
        printRow(doc, kSubFormat, QStringLiteral("|RPM Sender|") + rules::senderEntries().value(sender - 1));
        printRow(doc, kSubFormat,
                 QStringLiteral("|") + rules::pulsesLabel(sender) + QLatin1Char('|') +
                     number(sensor.PulsesPerRevolution(pickup)));
        break;
    }
    case rules::kPickupReadJ1939:
        printRow(doc, kPairFormat, label + QStringLiteral("Read from J1939"));
        break;
    case rules::kPickupReadJ1587:
        printRow(doc, kPairFormat, label + QStringLiteral("Read from J1587"));
        break;
    default:
        break;
    }
}

} // namespace

common::Status printStandbyOperation(ReportDocument &doc, const ReportSources &sources)
{
    const auto standby = sources.setup->standbySettings();
    printSectionStart(doc, 3300, QStringLiteral("Standby Operation||"));
    const auto row = [&](const QString &text) { printRow(doc, kValueFormat, text); };
    row(QStringLiteral("Initial Start Delay|%1|Seconds").arg(standby.InitialStartDelay()));
    row(QStringLiteral("Cranking Time|%1|Seconds").arg(standby.CrankingTime()));
    row(QStringLiteral("Delay Between Start Attempts|%1|Seconds").arg(standby.StartAttemptDelay()));
    row(QStringLiteral("Number of Start Attempts|%1").arg(standby.StartAttempts()));
    doc.moveDown(50);
    row(QStringLiteral("Delay Before Disconnecting Generator Breaker|%1|Seconds")
            .arg(standby.GenBreakerDelay()));
    row(QStringLiteral("Cooling Time|%1|Minutes").arg(standby.CoolingTime()));
    doc.moveDown(50);
    row(QStringLiteral("Modbus Events|"));
    row(QStringLiteral("\tIn Standby|10009|"));
    row(QStringLiteral("\tIn Local Mode|10024|"));
    doc.moveDown(75);
    return common::Status::ok();
}

common::Status printPrelube(ReportDocument &doc, const ReportSources &sources)
{
    const auto standby = sources.setup->standbySettings();
    printSectionStart(doc, 3600, QStringLiteral("Prelube||"));
    if (standby.PrelubeIntervalEnabled()) {
        printRow(doc, kPairFormat, QStringLiteral("Oscillating|Yes|"));
        printRow(doc, kSubFormat, QStringLiteral("|On-Time|%1 Minutes").arg(standby.PrelubeOnTime()));
        printRow(doc, kSubFormat, QStringLiteral("|Off-Time|%1 Hours").arg(standby.PrelubeOffTime()));
    } else {
        printRow(doc, kPairFormat, QStringLiteral("Oscillating|No|"));
    }
    doc.moveDown(35);
    if (!standby.PrelubeStartEnabled()) {
        printRow(doc, kPairFormat, QStringLiteral("Pre-Start|No|"));
        return common::Status::ok();
    }
    printRow(doc, kPairFormat, QStringLiteral("Pre-Start|Yes|"));
    doc.addTable(kPreStartFormat, QString(), QString(), kHeadingShade, 0);
    switch (standby.PrelubeStartMode()) {
    case 0:
        printRow(doc, kPreStartFormat,
                 QStringLiteral("|Prelube %1 seconds, then start").arg(standby.PrelubeStartFixedTime()));
        break;
    case 1:
        printRow(doc, kPreStartFormat, QStringLiteral("|Until Prelube Done"));
        if (standby.PrelubeOverride()) {
            printRow(doc, kPreStartFormat,
                     QStringLiteral("|Timeout %1 seconds, then Crank").arg(standby.PrelubeStartTimeout()));
            printRow(doc, kPreStartFormat, QStringLiteral("|Override Allowed"));
        } else {
            printRow(doc, kPreStartFormat,
                     QStringLiteral("|Timeout %1 seconds, then Start Failure Alarm")
                         .arg(standby.PrelubeStartTimeout()));
            printRow(doc, kPreStartFormat, QStringLiteral("|Override Not Allowed"));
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
    printSectionStart(doc, 3600, QStringLiteral("Speed Sensor||"));
    printPickup(doc, sensor, 0);
    doc.moveDown(50);
    printPickup(doc, sensor, 1);
    doc.moveDown(50);

    const auto row = [&](const QString &text) { printRow(doc, kValueFormat, text); };
    row(QStringLiteral("Ready To Take Load|%1|RPM").arg(sensor.ReadyToTakeLoad()));
    row(QStringLiteral("Nominal/Max|%1|RPM").arg(sensor.NominalSpeed()));
    const QString percent =
        rules::overspeedPercentText(double(sensor.Overspeed()), double(sensor.NominalSpeed()))
            .value_or(QString());
    const QString overspeedUnit = percent.isEmpty()
                                      ? QStringLiteral("RPM")
                                      : QStringLiteral("RPM       (") + percent + QStringLiteral("%)");
    row(QStringLiteral("Overspeed|%1|").arg(sensor.Overspeed()) + overspeedUnit);
    row(QStringLiteral("Overspeed Shutdown|") + singleText(sensor.OverspeedShutdownDelay()) +
        QStringLiteral("|Seconds"));
    doc.moveDown(50);
    row(QStringLiteral("RUN Detected At|%1|RPM").arg(sensor.RunDetectedAt()));
    row(QStringLiteral("RUN Detect Delay|%1|Seconds").arg(sensor.RunDetectionDelay()));
    doc.moveDown(50);
    row(QStringLiteral("Modbus Events|"));
    row(QStringLiteral("\tActual RPM|42839|"));
    row(QStringLiteral("\tOverspeed|10344|"));
    row(QStringLiteral("\tPickup Failure|10384|"));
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
    printSectionStart(doc, 3600, QStringLiteral("Speed Relays||"));
    for (const auto &relay : relays) {
        if (relay.InUse())
            printRow(doc, kPairFormat, QStringLiteral("%1|%2|RPM").arg(relay.Name()).arg(relay.Speed()));
    }
    return common::Status::ok();
}

common::Status printBattery(ReportDocument &doc, const ReportSources &sources)
{
    const auto battery = sources.setup->batterySettings();
    printSectionStart(doc, 2500, QStringLiteral("Battery||"));
    // The start battery voltage doubles as a source code; only the exact
    // codes mean a source.
    const float start = battery.StartBatteryVoltage();
    if (start == 999.0f) {
        printRow(doc, kValueFormat, QStringLiteral("External Battery Source||"));
    } else if (start == 1.0f) {
        const QString format = QStringLiteral("<3000|<7500|<200");
        printRow(doc, format, QStringLiteral("External Battery Source|Read From J1939|"));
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
            printRow(doc, format, QStringLiteral("J1939 Voltage Location|") + location + QLatin1Char('|'));
    } else if (start == 2.0f) {
        printRow(doc, QStringLiteral("<2500|<6200|<1000"),
                 QStringLiteral("External Battery Source|Read From J1587|"));
    } else {
        printRow(doc, kValueFormat,
                 QStringLiteral("Start Battery Voltage|") + singleText(start) + QStringLiteral("|V"));
    }
    printRow(doc, kValueFormat,
             QStringLiteral("Low Battery Voltage|") + singleText(battery.LowBatteryVoltage()) +
                 QStringLiteral("|V"));
    printRow(doc, kValueFormat, QStringLiteral("Delay Before Alarm|%1|Seconds").arg(battery.AlarmDelay()));
    doc.moveDown(50);
    printRow(doc, kValueFormat, QStringLiteral("Modbus Event||"));
    printRow(doc, kValueFormat, QStringLiteral("\tBattery Voltage|42837|(x10)"));
    printRow(doc, kValueFormat, QStringLiteral("\tLow Battery Alarm|10352|"));
    return common::Status::ok();
}

} // namespace report
