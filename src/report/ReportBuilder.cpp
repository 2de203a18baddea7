/*
 * Runs a report from start to end: it prepares the document, draws the frame of the first page,
 * calls the section routines in list order and closes the document. Sections share the document
 * and its current position, so their order is the order on paper. The first routine to fail ends
 * the run, and its status is what the caller gets.
 */
#include "ReportBuilder.h"

#include "common/ProgramInfo.h"
#include "setup/Setup.h"

namespace report {

const QList<SectionRoutine> &reportSections()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<SectionRoutine> sections{
        &printConfigurationInformation,
        &printMain,
        &printSwitchInputs,
        &printAdditionalSwitchInputs,
        &printAnalogInputs,
        &printStandbyOperation,
        &printPrelube,
        &printSpeedSensor,
        &printSpeedRelays,
        &printBattery,
        &printInformation,
        &printRelays,
        &printService,
        &printFuelConsumption,
        &printBackupSystemSettings,
        &printComponentsUsed,
        &printModbusSummary,
    };
    return sections;
}

QString reportDocumentName(const ReportSources &sources)
{
    const QString fileName = sources.setup->fileName();
    if (!fileName.isEmpty())
        return fileName;
    return QString::fromLatin1(common::program::kTitle) + QStringLiteral(" Configuration");
}

void printPageFrame(ReportDocument &doc, const ReportSources &sources)
{
    // The frame can be drawn in the middle of a section when a page fills up, so the font in use
    // is saved and put back after the header and again after the footer.
    const ReportFont documentFont = doc.font();

    // The project, owner and company names print as typed: the page number
    // goes into the footer's right part by itself, never by a placeholder
    // that a name could hold too.
    QString header = QStringLiteral("Torvo 60 R3 Configuration");
    const QString project = sources.setup->mainSettings().ProjectName();
    if (!project.isEmpty())
        header += QStringLiteral(" - ") + project;
    doc.setFont({QStringLiteral("Times Roman"), 14, true});
    doc.setHeaderText({{header}});
    doc.setFont(documentFont);

    // Margins are distances from the page edges, so the right and bottom ones are subtracted from
    // the page size to get coordinates.
    const int right = doc.pageWidth() - doc.marginRight();
    doc.drawLine(doc.marginLeft(), doc.marginTop(), right, doc.marginTop());

    QString left = sources.ownerName;
    if (!sources.companyName.isEmpty())
        left += QStringLiteral("\r\n") + sources.companyName;
    doc.setFontSize(9);
    doc.setFontBold(false);
    doc.setFooterText({{left, QString(), QStringLiteral("Page ")}, 2});
    doc.setFont(documentFont);

    const int bottom = doc.pageHeight() - doc.marginBottom();
    doc.drawLine(doc.marginLeft(), bottom, right, bottom);
}

common::Status buildReport(ReportDocument &doc, const ReportSources &sources)
{
    return buildReport(doc, sources, reportSections());
}

common::Status buildReport(ReportDocument &doc, const ReportSources &sources,
                           const QList<SectionRoutine> &sections)
{
    // The frame, the document name and the sections dereference the setup, so this test comes
    // before all of them.
    if (!sources.setup)
        return common::Status::fail(QStringLiteral("There is no setup to print."));
    doc.setDocumentName(reportDocumentName(sources));
    doc.setMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    doc.setFont(ReportFont{});
    // Captured by reference, so the handler is valid only during this call. It leaves a small gap
    // below the top line before a section continues.
    doc.setNewPageHandler([&doc, &sources] {
        printPageFrame(doc, sources);
        doc.moveDown(100);
    });
    common::Status built = doc.startDoc();
    if (built) {
        // The first page gets its frame here, without the extra gap the handler adds.
        printPageFrame(doc, sources);
        for (SectionRoutine section : sections) {
            built = section(doc, sources);
            if (!built)
                break;
        }
        // Reached after a failed section too, so a document that was started is also ended; when
        // startDoc fails there is nothing to end.
        doc.endDoc();
    }
    // The handler refers to the sources, which the caller may drop now.
    doc.setNewPageHandler({});
    return built;
}

} // namespace report
