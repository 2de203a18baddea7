#include "ReportBuilder.h"

#include "ReportSections.h"

#include "common/ProgramInfo.h"
#include "setup/Setup.h"

namespace report {

const QList<SectionRoutine> &reportSections()
{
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
    const ReportFont documentFont = doc.font();

    QString header = QStringLiteral("Torvo 60 R3 Configuration");
    const QString project = sources.setup->mainSettings().ProjectName();
    if (!project.isEmpty())
        header += QStringLiteral(" - ") + project;
    doc.setFont({QStringLiteral("Times Roman"), 14, true});
    doc.setHeaderText(header);
    doc.setFont(documentFont);

    const int right = doc.pageWidth() - doc.marginRight();
    doc.drawLine(doc.marginLeft(), doc.marginTop(), right, doc.marginTop());

    QString left = sources.ownerName;
    if (!sources.companyName.isEmpty())
        left += QStringLiteral("\r\n") + sources.companyName;
    doc.setFontSize(9);
    doc.setFontBold(false);
    doc.setFooterText(left + QStringLiteral("||Page %d"));
    doc.setFont(documentFont);

    const int bottom = doc.pageHeight() - doc.marginBottom();
    doc.drawLine(doc.marginLeft(), bottom, right, bottom);
}

common::Status buildReport(ReportDocument &doc, const ReportSources &sources)
{
    doc.setDocumentName(reportDocumentName(sources));
    doc.setMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    doc.setFont(ReportFont{});
    doc.setNewPageHandler([&doc, &sources] {
        printPageFrame(doc, sources);
        doc.moveDown(100);
    });
    const common::Status started = doc.startDoc();
    if (started) {
        printPageFrame(doc, sources);
        for (SectionRoutine section : reportSections())
            section(doc, sources);
        doc.endDoc();
    }
    // The handler refers to the sources, which the caller may drop now.
    doc.setNewPageHandler({});
    return started;
}

} // namespace report
