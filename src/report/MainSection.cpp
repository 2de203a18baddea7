/*
 * Prints the setup's general settings as a table of labels and values. The row lambda writes each
 * line in the same two-column format, and the main lambda fetches the settings from the setup
 * again for each value. Some rows depend on others: the port, diagnostic, engine hours and status
 * rows appear only where the setting or text behind them calls for it. The setup is dereferenced
 * at once, so it must exist, which buildReport checks before it runs a section.
 */
#include "ReportSections.h"
#include "SectionForms.h"

#include "common/Catalogue.h"
#include "common/CodeWords.h"
#include "settings/MainPageLightDelay.h"
#include "setup/Setup.h"

namespace report {

namespace {

// A source other than 0, 1 or 2 gives an empty string, which printMain takes as the sign to leave
// the row out.
QString engineHoursText(int source)
{
    switch (source) {
    case 0:
        return QStringLiteral("Local");
    case 1:
        return QStringLiteral("Read from J1939");
    case 2:
        return QStringLiteral("Read from J1587");
    default:
        return QString();
    }
}

} // namespace

common::Status printMain(ReportDocument &doc, const ReportSources &sources)
{
    doc.moveDown(500);
    printHeading(doc, "Main||");
    doc.moveDown(75);

    const QString format = QStringLiteral("<3800|<6700");
    const auto row = [&](const QString &label, const QString &value) {
        printRow(doc, format, {label, value});
    };
    const auto main = [&] { return sources.setup->mainSettings(); };

    row(QStringLiteral("Operation Mode"), common::codewords::operationModeWord(int(main().OperationMode())));
    // Only whether a password is set; the password itself never goes on paper.
    row(QStringLiteral("Password Protected"), yesNo(!main().Password().isEmpty()));
    row(QStringLiteral("Language"), sources.displayLanguages.value(main().Language()));
    // The ID number is printed only while the port is used for communication; with the log printer
    // on it, the row is dropped.
    if (main().PortP3LogToPrinter()) {
        row(QStringLiteral("Port P3 Functionality"), QStringLiteral("Log To Printer"));
    } else {
        row(QStringLiteral("Port P3 Functionality"), QStringLiteral("Communication"));
        row(QStringLiteral("ID Number"), memberText(setup::MainMember::IDNumber, main().IDNumber()));
    }
    row(QStringLiteral("Classifiable Project"), yesNo(main().Classifiable()));
    row(QStringLiteral("Disable broken wire alarm on Terminal 44"), yesNo(main().DisableBrokenWireT44()));
    row(QStringLiteral("Warning Reuires Acknowledge"), yesNo(main().AckOnWarning()));
    row(QStringLiteral("Shutdown Override also overrides Overspeed"), yesNo(main().ShutdownOverride()));
    row(QStringLiteral("LCD Light Delay"), settings::lightdelay::text(int(main().LCDLightDelay())));
    row(QStringLiteral("Invert LCD On Alarm"), yesNo(main().InvertLCDOnAlarm()));
    row(QStringLiteral("Engine Manufacturer"),
        sources.catalogue ? sources.catalogue->getManufacturerFromID(main().EngineManufacturer())
                          : QStringLiteral("Unknown"));
    const QString hours = engineHoursText(main().EngineHoursSource());
    if (!hours.isEmpty())
        row(QStringLiteral("Engine Hours"), hours);
    if (main().Diagnostics()) {
        row(QStringLiteral("Diagnostic"), QStringLiteral("Yes"));
        row(QStringLiteral("Diagnostic SPN"),
            memberText(setup::MainMember::DiagnosticSPN, double(main().DiagnosticSPN())));
        row(QStringLiteral("\"Protect Lamp\" gives Warning only"), yesNo(main().ProtectLampWarning()));
        row(QStringLiteral("DM1 Interval"), memberText(setup::MainMember::DM1Interval, main().DM1Interval()));
    } else {
        row(QStringLiteral("Diagnostic"), QStringLiteral("No"));
    }
    // "Last known status: At ..." prints as its label and its value.
    const QString status = sources.lastKnownStatus;
    if (!status.isEmpty()) {
        // Only the first colon splits, so a time keeps its own: "Last known status: At 10:30"
        // gives the label "Last known status" and the value "At 10:30". A text without a colon
        // becomes the label, with an empty value.
        const qsizetype colon = status.indexOf(QLatin1Char(':'));
        const QString label = colon < 0 ? status : status.left(colon);
        const QString value = colon < 0 ? QString() : status.mid(colon + 1);
        row(label.trimmed(), value.trimmed());
    }
    return common::Status::ok();
}

} // namespace report
