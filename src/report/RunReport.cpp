/*
 * Gathers the report's sources, hands them to a print window on the stack and runs it; the window
 * is destroyed on return.
 */
#include "RunReport.h"

#include "PrintPlatform.h"
#include "PrintWindow.h"
#include "ReportSources.h"

namespace report {

void runReport(const setup::Setup &setup, const common::Catalogue *catalogue, const QString &lastKnownStatus,
               bool printDirectly, QWidget *parent)
{
    PrintWindow window(printPlatform(), parent);
    window.setReport(programSources(setup, catalogue, lastKnownStatus));
    window.run(printDirectly);
}

} // namespace report
