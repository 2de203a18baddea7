/*
 * Takes a report from a setup to a PDF in a temporary folder and judges it by what ends up there.
 * Each test builds a ReportDocument from fixtureSources and hands it to writePdf, so buildReport
 * has to succeed first. Two tests read the file back with testenv::readPdf and compare its page
 * texts with the document and with expected headings. The third writes one document to two bad
 * paths and a good one and checks the status and the files.
 */
#include "report/ReportBuilder.h"
#include "report/ui/ReportRenderer.h"

#include "PdfTools.h"
#include "PopulatedSetup.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "setup/Setup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;
using namespace report::ui;

namespace {

// The result holds a pointer to the setup, so the setup must outlive it. The print time is fixed
// to keep the clock out of the report, and the owner name is looked for on the printed pages.
ReportSources fixtureSources(const setup::Setup &setup)
{
    ReportSources s;
    s.setup = &setup;
    s.displayLanguages = {"English"};
    s.userName = "tester";
    s.ownerName = "Ann Example";
    s.printTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    s.webAddress = "https://www.skarvenor.com/";
    return s;
}

} // namespace

TEST(ReportPdf, FixtureProjectWritesAPagedPdf)
{
    setup::Setup setup;
    ASSERT_TRUE(setup.loadFile(PARVEL_SOURCE_DIR "/tests/setup/data/version-current.pwf3").isOk());
    // Set after the load, so that the header checked below carries this name whatever the file
    // holds.
    setup.mainSettings().SetProjectName("Office fixture");
    RenderedTextMetrics metrics;
    ReportDocument doc(&metrics);
    doc.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(doc, fixtureSources(setup)).isOk());

    const QString path = testenv::makeTempDir() + "/report.pdf";
    ASSERT_TRUE(writePdf(doc, path).isOk());
    QString error;
    const auto pdf = testenv::readPdf(path, &error);
    ASSERT_TRUE(pdf) << error.toStdString();
    EXPECT_EQ(pdf->pages, doc.pageCount());
    // The expected title is the loaded file's name without its folder, not the project name set
    // above.
    EXPECT_EQ(pdf->title, "version-current.pwf3");
    ASSERT_EQ(pdf->pageTexts.size(), doc.pageCount());
    for (int p = 0; p < pdf->pageTexts.size(); ++p) {
        const QString &text = pdf->pageTexts.at(p);
        EXPECT_TRUE(text.contains("Torvo 60 R3 Configuration - Office fixture")) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(p + 1))) << p;
        EXPECT_TRUE(text.contains("Ann Example")) << p;
    }
    EXPECT_TRUE(pdf->pageTexts.first().contains("Configuration Information"));
    // The word boundaries keep a longer word that merely contains these letters from passing.
    EXPECT_TRUE(pdf->pageTexts.first().contains(QRegularExpression("\\bMain\\b")));
    EXPECT_TRUE(pdf->pageTexts.first().contains("Warning Reuires Acknowledge"));
    const QString &last = pdf->pageTexts.last();
    EXPECT_TRUE(last.contains("Modbus Summary"));
    EXPECT_TRUE(last.contains("For the complete overview"));
    EXPECT_FALSE(last.contains("Configuration Information"));
    EXPECT_FALSE(last.contains("Main"));
    for (int p = 0; p + 1 < pdf->pageTexts.size(); ++p)
        EXPECT_FALSE(pdf->pageTexts.at(p).contains("Modbus Summary")) << p;
}

TEST(ReportPdf, APopulatedSetupPrintsEverySectionInOrderAndTheSummaryAlone)
{
    ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
    const setup::Setup setup = report::testing::populatedSetup();
    RenderedTextMetrics metrics;
    ReportDocument doc(&metrics);
    doc.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(doc, fixtureSources(setup)).isOk());
    const QString path = testenv::makeTempDir() + "/populated.pdf";
    ASSERT_TRUE(writePdf(doc, path).isOk());
    QString error;
    const auto pdf = testenv::readPdf(path, &error);
    ASSERT_TRUE(pdf) << error.toStdString();
    ASSERT_GE(pdf->pageTexts.size(), 2);

    // Joined with a newline so that the first line of a page stays a line of its own; run on to
    // the page before, a heading there would not match.
    const QString all = pdf->pageTexts.mid(0, pdf->pageTexts.size() - 1).join('\n');
    const QString &last = pdf->pageTexts.last();
    // A heading stands alone on its line of the layout text.
    const auto headingLine = [](const char *heading) {
        // Matching the whole line keeps "Information" from being found inside "Configuration
        // Information", which would upset the order check. Multiline mode lets ^ and $ match at
        // each line, not just at the ends of the text.
        return QRegularExpression(QStringLiteral("^\\s*") + QRegularExpression::escape(heading) + "\\s*$",
                                  QRegularExpression::MultilineOption);
    };
    // Moves only forward: a heading printed before the previous one is not found from here, and
    // indexOf gives -1, which is below any position. After such a failure it stays put, so the
    // remaining headings are still checked.
    qsizetype at = 0;
    for (const char *heading :
         {"Configuration Information", "Main", "Switch Input Channels", "Additional Switch Inputs",
          "Analog Input Channels", "Standby Operation", "Prelube", "Speed Sensor", "Speed Relays", "Battery",
          "Information", "Relays - Terminal Card QT-33", "Relays - Optional Relay Card XR-4, XR-9", "Service",
          "Fuel Consumption", "Backup System Settings", "Components used"}) {
        const qsizetype found = all.indexOf(headingLine(heading), at);
        EXPECT_GE(found, at) << heading << " missing or out of order";
        if (found >= at)
            at = found;
    }
    // Alone on the last page: right below the page header (the summary's
    // own groups share some section names, so the page's order tells).
    QStringList lines = last.split('\n', Qt::SkipEmptyParts);
    // SkipEmptyParts drops only lines of no length; lines of blanks would still shift the two
    // positions checked below.
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains("Torvo 60 R3 Configuration")) << lines.at(0).toStdString();
    EXPECT_EQ(lines.at(1).trimmed(), "Modbus Summary");
    EXPECT_FALSE(last.contains("Components used"));
    EXPECT_FALSE(all.contains("Modbus Summary"));
}

TEST(ReportPdf, AFailedWriteNamesThePathAndAGoodOneReplacesTheFile)
{
    setup::Setup setup;
    ReportDocument doc;
    ASSERT_TRUE(buildReport(doc, fixtureSources(setup)).isOk());
    const QString folder = testenv::makeTempDir();
    const QString path = folder + "/report.pdf";
    {
        // The end of the block destroys the QFile and so closes it, which puts the old content on
        // disk before writePdf is given the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    // The same document is written again below, so a failed write must leave it usable.
    const common::Status missingFolder = writePdf(doc, folder + "/missing/report.pdf");
    EXPECT_FALSE(missingFolder.isOk());
    EXPECT_TRUE(missingFolder.error().contains("missing/report.pdf"));
    // A folder in the way is refused with its name; the old file is untouched.
    const QString inTheWay = folder + "/folder.pdf";
    ASSERT_TRUE(QDir().mkdir(inTheWay));
    EXPECT_FALSE(writePdf(doc, inTheWay).isOk());
    EXPECT_TRUE(QFileInfo(inTheWay).isDir());
    ASSERT_TRUE(writePdf(doc, path).isOk());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}
