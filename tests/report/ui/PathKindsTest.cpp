// A PDF report is written only over a regular file, whatever the user
// points the print dialog at.
#include "report/ReportBuilder.h"
#include "report/ui/ReportRenderer.h"

#include "PathKinds.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

class PdfFileWrites : public ::testing::TestWithParam<testenv::WriteCase> {};

// One report of a new setup, built once for every case.
const report::ReportDocument &newSetupReport()
{
    static const setup::Setup project;
    static const report::ReportDocument doc = [] {
        report::ReportSources sources;
        sources.setup = &project;
        sources.displayLanguages = {"English"};
        sources.printTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        report::ReportDocument built;
        EXPECT_TRUE(report::buildReport(built, sources));
        return built;
    }();
    return doc;
}

std::vector<testenv::FileWriter> pdfWriters()
{
    return {{"Pdf", "report.pdf",
             [](const QString &path) { return report::ui::writePdf(newSetupReport(), path).error(); }}};
}

TEST_P(PdfFileWrites, OnlyARegularFileIsReplaced)
{
    testenv::checkWrite(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PdfFileWrites,
                         ::testing::Combine(::testing::ValuesIn(pdfWriters()),
                                            ::testing::ValuesIn(testenv::kindsWritersMeet())),
                         testenv::writeCaseName);

} // namespace
