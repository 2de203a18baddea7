/*
 * Prints the Modbus overview on a page of its own: one framed heading, then a group for each kind
 * of input or state. The switch and analog tables are computed channel by channel through the
 * functions the input sections share, while the remaining groups are fixed text. Nothing here
 * depends on the setup; the sources supply only the web address in the last row.
 */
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

// Channel 1 gives 10199 and 10198; channel 7 gives 10247 and a dash, since it has no broken-wire
// event.
QStringList switchRow(int n)
{
    return {QString::number(n), QString::number(modbus::switchAlarmEvent(n)),
            eventOrDash(modbus::switchBrokenWireEvent(n))};
}

// Channel 12 gives event 10463, a dash and register 42864.
QStringList analogRow(int n)
{
    return {QString::number(n), QString::number(modbus::analogAlarmEvent(n)),
            eventOrDash(modbus::analogBrokenWireEvent(n)), QString::number(modbus::analogValueRegister(n))};
}

// A channel table: the column header and channel 1 open it, the other
// channels follow as rows.
void printChannelTable(ReportDocument &doc, const QString &format, const char *columns, int channels,
                       QStringList (*row)(int))
{
    // Channel 1 is passed along with the column header, so the loop starts at 2 and a table has at
    // least one channel row.
    doc.addTable(format, fixedCells(columns), row(1), kGroupShade, 0);
    for (int n = 2; n <= channels; ++n)
        printRow(doc, format, row(n), kGroupShade);
}

void printNamedRows(ReportDocument &doc, std::initializer_list<const char *> rows)
{
    for (const char *row : rows)
        printRow(doc, kGroupFormat, row, kGroupShade);
}

} // namespace

common::Status printModbusSummary(ReportDocument &doc, const ReportSources &sources)
{
    doc.newPage();
    doc.moveDown(100);
    printFramedHeader(doc, kGroupFormat, fixedCells("Modbus Summary|"), kHeadingShade, 2, true);
    doc.moveDown(75);

    // The gap belongs before a group, so the first one skips it: the space below the page heading
    // has already been made.
    const auto group = [&](const char *heading, bool first = false) {
        if (!first)
            doc.moveDown(75);
        printFramedHeader(doc, kGroupFormat, fixedCells(heading), kGroupShade, 1, false);
    };

    group("Switch|", true);
    doc.moveDown(75);
    printChannelTable(doc, QStringLiteral("<1200|<2000|<2000"), "Channel|Alarm|Broken Wire", 12, &switchRow);

    group("Analog|");
    doc.moveDown(150);
    printChannelTable(doc, QStringLiteral("<1200|<2000|<2000|<2000"), "Channel|Alarm|Broken Wire|Value", 17,
                      &analogRow);

    group("Additional Switch Inputs|");
    doc.moveDown(75);
    // These literals repeat kTerminal61Event and kTerminal62Event, so a changed number has to be
    // changed in both places.
    printNamedRows(doc, {"61|10065|", "62|10064|"});

    group("Standby Operation|");
    doc.moveDown(75);
    printNamedRows(doc, {"In Standby|10009|", "In Local Mode|10024|"});

    group("Speed Sensor|");
    doc.moveDown(75);
    printNamedRows(doc, {"Actual RPM|42839|", "Overspeed|10344|", "Pickup Failure|10384|"});

    group("Battery|");
    doc.moveDown(75);
    printNamedRows(doc, {"Battery Voltage|42837|(x10)", "Low Battery Alarm|10352|"});

    group("Other|");
    doc.moveDown(75);
    printNamedRows(doc, {"Engine running|10008|", "Ready to start|10145|", "Common alarm (new/unack)|10019|",
                         "Common alarm (acked)|10011|"});
    doc.moveDown(200);
    printRow(doc, kGroupFormat, {QStringLiteral("For the complete overview"), sources.webAddress, QString()},
             kGroupShade);
    return common::Status::ok();
}

} // namespace report
