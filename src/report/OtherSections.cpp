/*
 * Prints the sections from the information text to the list of components. The information, relay,
 * service and fuel routines first decide from the setup whether there is anything to show and
 * return ok before touching the document if not; the backup system and components sections print
 * for every setup. Sections share the document's current font, so a routine that changes it puts
 * it back. Only printRelays reports a failure of its own, which ends the report in buildReport.
 */
#include "ReportSections.h"
#include "SectionForms.h"

#include "common/TextFields.h"
#include "relays/RelayRowBuilder.h"
#include "settings/BackupSwitches.h"
#include "settings/LastKnownStatus.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

#include <QStringList>

// Information, service, fuel, backup system and components. A section
// without anything in use prints nothing, heading included.

namespace report {

namespace {

// Intervals are indexed from 0, so the valid indexes are 0 to 3.
constexpr int kServiceIntervals = 4;
constexpr int kPropulsion = 2;
// The backup system and components sections need this much room.
constexpr int kSmallSectionThreshold = 2800;
// Analog inputs above this channel sit on the expansion card.
constexpr int kBaseUnitAnalogChannels = 5;
// Relay-card entries from this number on exist only on the larger card.
constexpr int kFirstLargeCardRelay = 7;

} // namespace

common::Status printInformation(ReportDocument &doc, const ReportSources &sources)
{
    const QString text = sources.setup->infoText().Text();
    // A text of nothing but blanks and line breaks counts as empty.
    if (text.trimmed().isEmpty())
        return common::Status::ok();
    // Room is estimated from the typed breaks: two "\r\n" make three lines, which ask for 2500 on
    // top of the bottom margin. Lines that wrap within the cell are not counted.
    const int lines = int(text.count(QStringLiteral("\r\n"))) + 1;
    doc.pageTest(doc.marginBottom() + 500 * lines + 1000);
    printHeading(doc, "Information||");
    doc.moveDown(75);
    // A copy, taken before the font changes; the name and size are restored from it so that the
    // following sections do not print in the small monospaced face.
    const ReportFont kept = doc.font();
    // The unit's window has fixed-width characters; the renderer falls back
    // to another monospaced face where this one is missing.
    doc.setFontName(QStringLiteral("Courier New"));
    doc.setFontSize(10);
    // The text is one cell, printed as typed: a "|" in it is no column.
    doc.addTable(QStringLiteral("<8700|<1000"), {}, {text}, kHeadingShade, 0, true);
    doc.setFontName(kept.name);
    doc.setFontSize(kept.size);
    return common::Status::ok();
}

common::Status printRelays(ReportDocument &doc, const ReportSources &sources)
{
    using relays::Card;
    const setup::Setup &project = *sources.setup;
    const auto inUse = [&](Card card) {
        int count = 0;
        for (const auto &entry : relays::entriesOf(project, card))
            count += entry.InUse() ? 1 : 0;
        return count;
    };
    // The two cards are counted together because the section is left out only when neither has a
    // relay in use.
    const int both = inUse(Card::TerminalCard) + inUse(Card::RelayCard);
    if (both == 0)
        return common::Status::ok();
    // A card's table: the rows exactly as the Relays page shows them. A
    // relay in use without its row would leave a gap in the table, so the
    // report is not made rather than printed without it.
    const auto printCard = [&](Card card, int count, const char *heading) -> common::Status {
        // The count serves only to reserve room: five relays ask for 3200. The rows themselves
        // come from the entries in use.
        doc.pageTest(400 * count + 1200);
        printHeading(doc, heading);
        doc.moveDown(75);
        QList<relays::RelayRow> rows = relays::rowsAsShown(project, card);
        bool marked = false;
        for (const auto &entry : relays::entriesOf(project, card)) {
            if (!entry.InUse())
                continue;
            // Rows are looked up by their label, an asterisk and the relay's number, so relay 3 is
            // found as "*3".
            const relays::RelayRow *row = relays::findRow(rows, QStringLiteral("*%1").arg(entry.Number()));
            // The heading's closing "|" is a cell separator and is chopped off for the message.
            // Rows already printed stay in the document; the failure stops the report, not the
            // drawing done so far.
            if (!row)
                return common::Status::fail(QStringLiteral("The relay list has no row for relay %1 (%2).")
                                                .arg(entry.Number())
                                                .arg(QString::fromUtf8(heading).chopped(1)));
            // A row with a tag gets an asterisk, and one such row is enough to print the footnote
            // below the table.
            const bool unsupported = !row->tag.isEmpty();
            marked = marked || unsupported;
            printRow(doc, QStringLiteral("<800|<8900"),
                     {row->text + (unsupported ? QStringLiteral("  *") : QString()), row->function});
        }
        if (marked) {
            // The size is read here rather than assumed, so the footnote is one point smaller than
            // whatever the table used and the next table starts at the old size.
            const double size = doc.font().size;
            doc.setFontSize(size - 1);
            doc.moveDown(100);
            doc.textAt(QStringLiteral("  * = Not supported by Control Unit"));
            doc.setFontSize(size);
        }
        return common::Status::ok();
    };
    // The terminal card is given the count of both cards, so its page test reserves room for the
    // two tables together: three and two relays ask for 3200. Its heading also appears when only
    // the relay card has relays in use.
    const common::Status terminalCard = printCard(Card::TerminalCard, both, "Relays - Terminal Card QT-33|");
    const int relayCard = inUse(Card::RelayCard);
    // A failed first table is passed on before the second card is tried.
    if (!terminalCard || relayCard == 0)
        return terminalCard;
    return printCard(Card::RelayCard, relayCard, "Relays - Optional Relay Card XR-4, XR-9|");
}

common::Status printService(ReportDocument &doc, const ReportSources &sources)
{
    const auto service = sources.setup->serviceSettings();
    bool any = false;
    for (int i = 0; i < kServiceIntervals; ++i)
        any = any || service.Enabled(i);
    // Checked before any drawing, so a setup without an enabled interval leaves neither a heading
    // nor a gap.
    if (!any)
        return common::Status::ok();
    doc.moveDown(500);
    printHeading(doc, "Service||");
    doc.moveDown(75);
    bool first = true;
    for (int i = 0; i < kServiceIntervals; ++i) {
        if (!service.Enabled(i))
            continue;
        // The gap goes between printed intervals only. Testing the index instead would put one
        // above the first row whenever interval 0 is disabled.
        if (!first)
            doc.moveDown(100);
        first = false;
        const QString wide = QStringLiteral("<9700");
        printRow(doc, wide,
                 {QStringLiteral("Next service every %1 hours")
                      .arg(memberText(setup::ServiceMember::Interval, double(service.Interval(i))))});
        // The typed text is appended, not passed through the placeholder, so a "%1" in it prints
        // as it stands.
        printRow(doc, wide, {QStringLiteral("Service notification text: ") + service.Text(i)});
        printRow(doc, QStringLiteral("<1800|<7900"),
                 {QStringLiteral("Pre-Warning"), yesNo(service.PreWarning(i))});
    }
    return common::Status::ok();
}

common::Status printFuelConsumption(ReportDocument &doc, const ReportSources &sources)
{
    const auto fuel = sources.setup->fuelConsumptionSettings();
    // All four conditions must hold: operation mode 2, the firmware format flag, the function
    // enabled, and a measuring type other than 0.
    if (sources.setup->mainSettings().OperationMode() != kPropulsion || !fuel.FirmwareFormat648() ||
        !fuel.Enabled() || fuel.MeasuringType() == 0)
        return common::Status::ok();
    doc.moveDown(500);
    printHeading(doc, "Fuel Consumption||");
    doc.moveDown(75);
    const QString format = QStringLiteral("<2500|>1000|<6200");
    // The answer is a fixed "Yes" because the check above has already returned for setups without
    // the firmware format flag.
    printRow(doc, format,
             {QStringLiteral("FW version %1 support")
                  .arg(setup::firmware::firstWith(setup::firmware::Feature::FuelEstimation)),
              QStringLiteral("Yes")});
    // Numbers with decimal places in the user's whole number format.
    using setup::FuelMember;
    const auto grouped = setup::NumberForm::GroupedDecimals;
    printRow(doc, format,
             memberCells(QStringLiteral("Nominal Fuel Consumption"), FuelMember::NominalFuelConsumption,
                         double(fuel.NominalFuelConsumption()), grouped));
    printRow(doc, format,
             memberCells(QStringLiteral("Nominal Air Inlet Pressure"), FuelMember::NominalAirInletPressure,
                         double(fuel.NominalAirInletPressure()), grouped));
    // The one value here passed without the grouped form; memberCells uses its default for it.
    printRow(doc, format,
             memberCells(QStringLiteral("Nominal RPM"), FuelMember::NominalRPM, fuel.NominalRPM()));
    printRow(
        doc, format,
        memberCells(QStringLiteral("Idle constant"), FuelMember::IdleConstant, fuel.IdleConstant(), grouped));
    return common::Status::ok();
}

common::Status printBackupSystemSettings(ReportDocument &doc, const ReportSources &sources)
{
    // The same switch settings the backup system overview shows.
    const settings::BackupSwitches switches = settings::backupSwitches(*sources.setup);
    QString levers;
    // One digit per lever in stored order, the first at the left: on, off, on gives "101".
    for (bool on : switches.s4)
        levers += on ? QLatin1Char('1') : QLatin1Char('0');
    doc.pageTest(kSmallSectionThreshold);
    printHeading(doc, "Backup System Settings|");
    doc.moveDown(75);
    const QString format = QStringLiteral("<800|<8900");
    printRow(doc, format, {QStringLiteral("S1"), switches.s1});
    printRow(doc, format, {QStringLiteral("S2"), switches.s2});
    printRow(doc, format, {QStringLiteral("S3"), switches.s3});
    printRow(doc, format, {QStringLiteral("S4"), levers});
    return common::Status::ok();
}

common::Status printComponentsUsed(ReportDocument &doc, const ReportSources &sources)
{
    const setup::Setup &project = *sources.setup;
    // The generation follows the Main page's rule on the whole version, so a
    // 5.x unit reads R2 and a 10.x unit R3.
    const QString version = common::stripAtNul(project.mainSettings().LastFirmwareVersion(), false).trimmed();
    // Both texts are set in every branch below, so the unit and terminal card rows always have
    // something to print.
    QString generation;
    QString terminalCard;
    if (version.isEmpty()) {
        generation = QStringLiteral(" (version unknown)");
        terminalCard = QStringLiteral("QT-30 or QT-33 R3");
    } else {
        switch (settings::unitGeneration(version)) {
        case 1:
            generation = QStringLiteral(" R1");
            terminalCard = QStringLiteral("QT-30");
            break;
        case 2:
            generation = QStringLiteral(" R2");
            terminalCard = QStringLiteral("QT-33 R2");
            break;
        // Takes generation 3 and also any other number that is neither 1 nor 2.
        default:
            generation = QStringLiteral(" R3");
            terminalCard = QStringLiteral("QT-33 R3");
            break;
        }
    }
    bool expansionCard = false;
    // The input must be active as well as above channel 5: an active channel 6 lists the expansion
    // card, an inactive one does not.
    for (const auto &input : project.analogInputs())
        expansionCard = expansionCard || (input.Active() && input.traceChannel() > kBaseUnitAnalogChannels);
    QString relayCard;
    for (const auto &relay : project.relayCardRelays()) {
        if (!relay.InUse())
            continue;
        // A relay from 7 up settles the card, so the search ends. A lower one only suggests the
        // smaller card and the search goes on: with relays 2 and 8 in use, XR-4 is replaced by
        // XR-9. With none in use the name stays empty and its row is left out.
        if (relay.Number() >= kFirstLargeCardRelay) {
            relayCard = QStringLiteral("XR-9");
            break;
        }
        relayCard = QStringLiteral("XR-4");
    }

    doc.pageTest(kSmallSectionThreshold);
    printHeading(doc, "Components used|");
    doc.moveDown(75);
    const QString format = QStringLiteral("<9700");
    printRow(doc, format, {QStringLiteral("Torvo 60 A") + generation, QString()});
    printRow(doc, format, {terminalCard, QString()});
    if (expansionCard)
        printRow(doc, format, "ZL-2|");
    if (!relayCard.isEmpty())
        printRow(doc, format, {relayCard, QString()});
    return common::Status::ok();
}

} // namespace report
