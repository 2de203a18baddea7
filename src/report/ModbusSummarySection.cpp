#include "ModbusNumbers.h"
#include "ReportSections.h"
#include "SectionForms.h"

#include <QStringList>

namespace report {

namespace {

const QString kGroupFormat = QStringLiteral("<2900|<6800");

QString eventOrDash(std::optional<int> event)
{
    return event ? QString::number(*event) : QStringLiteral("-");
}

QString switchRow(int n)
{
    return QStringLiteral("%1|%2|%3")
        .arg(n)
        .arg(modbus::switchAlarmEvent(n))
        .arg(eventOrDash(modbus::switchBrokenWireEvent(n)));
}

QString analogRow(int n)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(n)
        .arg(modbus::analogAlarmEvent(n))
        .arg(eventOrDash(modbus::analogBrokenWireEvent(n)))
        .arg(modbus::analogValueRegister(n));
}

// A channel table: the column header and channel 1 open it, the other
// channels follow as rows.
void printChannelTable(ReportDocument &doc, const QString &format, const QString &columns, int channels,
                       QString (*row)(int))
{
    doc.addTable(format, columns, row(1), kGroupShade, 0);
    for (int n = 2; n <= channels; ++n)
        printRow(doc, format, row(n), kGroupShade);
}

void printNamedRows(ReportDocument &doc, const QStringList &rows)
{
    for (const QString &row : rows)
        printRow(doc, kGroupFormat, row, kGroupShade);
}

} // namespace

common::Status printModbusSummary(ReportDocument &doc, const ReportSources &sources)
{
    doc.newPage();
    doc.moveDown(100);
    printFramedHeader(doc, kGroupFormat, QStringLiteral("Modbus Summary|"), kHeadingShade, 2, true);
    doc.moveDown(75);

    const auto group = [&](const char *heading, bool first = false) {
        if (!first)
            doc.moveDown(75);
        printFramedHeader(doc, kGroupFormat, QString::fromUtf8(heading), kGroupShade, 1, false);
    };

    group("Switch|", true);
    doc.moveDown(75);
    printChannelTable(doc, QStringLiteral("<1200|<2000|<2000"), QStringLiteral("Channel|Alarm|Broken Wire"),
                      12, &switchRow);

    group("Analog|");
    doc.moveDown(150);
    printChannelTable(doc, QStringLiteral("<1200|<2000|<2000|<2000"),
                      QStringLiteral("Channel|Alarm|Broken Wire|Value"), 17, &analogRow);

    group("Additional Switch Inputs|");
    doc.moveDown(75);
    printNamedRows(doc, {QStringLiteral("61|10065|"), QStringLiteral("62|10064|")});

    group("Standby Operation|");
    doc.moveDown(75);
    printNamedRows(doc, {QStringLiteral("In Standby|10009|"), QStringLiteral("In Local Mode|10024|")});

    group("Speed Sensor|");
    doc.moveDown(75);
    printNamedRows(doc, {QStringLiteral("Actual RPM|42839|"), QStringLiteral("Overspeed|10344|"),
                         QStringLiteral("Pickup Failure|10384|")});

    group("Battery|");
    doc.moveDown(75);
    printNamedRows(
        doc, {QStringLiteral("Battery Voltage|42837|(x10)"), QStringLiteral("Low Battery Alarm|10352|")});

    group("Other|");
    doc.moveDown(75);
    printNamedRows(doc, {QStringLiteral("Engine running|10008|"), QStringLiteral("Ready to start|10145|"),
                         QStringLiteral("Common alarm (new/unack)|10019|"),
                         QStringLiteral("Common alarm (acked)|10011|")});
    doc.moveDown(200);
    printNamedRows(doc,
                   {QStringLiteral("For the complete overview|") + sources.webAddress + QLatin1Char('|')});
    return common::Status::ok();
}

} // namespace report
