/*
 * Prints the configuration table in a fixed order: program version, setup file details, then who
 * printed it and when. Only the file rows vary, with the setup's name and the state of the disk.
 */
#include "ReportSections.h"
#include "SectionForms.h"

#include "common/LocaleInfo.h"
#include "setup/Setup.h"

#include <QFileInfo>

namespace report {

common::Status printConfigurationInformation(ReportDocument &doc, const ReportSources &sources)
{
    const setup::Setup &setup = *sources.setup;
    doc.moveDown(200);
    printHeading(doc, "Configuration Information|");
    doc.moveDown(75);

    const QString format = QStringLiteral("<1800|<7900");
    const auto row = [&](const char *label, const QString &value) {
        printRow(doc, format, {QString::fromUtf8(label), value});
    };
    row("Parvel Version", setup::Setup::version());
    const QString fileName = setup.fileName();
    if (!fileName.isEmpty()) {
        // Name and version come from the setup itself, so they print even when the file is gone
        // from disk.
        row("File Name", fileName);
        row("File Version", setup.savedByVersion());
        const QFileInfo file(setup.filePath());
        if (file.exists()) {
            row("File Date", common::generalDateText(file.lastModified()));
            // Also held by the setup, yet printed only while the file exists.
            const QString savedBy = setup.mainSettings().SavedBy();
            if (!savedBy.isEmpty())
                row("File Creator", savedBy);
        }
    }
    row("Printed By", sources.userName);
    row("Print Date", common::shortDateTimeText(sources.printTime));
    return common::Status::ok();
}

} // namespace report
