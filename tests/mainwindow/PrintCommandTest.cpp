// File Print and "-p" through the main window, with printers that write
// PDF files instead of printing.
#include "MainWindowFixture.h"

#include "PdfTools.h"
#include "TestEnvironment.h"
#include "app/ProgramSubsystems.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "mainwindow/StatusPanels.h"
#include "pagekit/Notifications.h"
#include "report/ui/PrintPlatform.h"
#include "report/ui/ReportRenderer.h"
#include "setup/Setup.h"

#include <QFile>

namespace {

// Puts itself in place of the real printers for as long as it lives. A print is noted in jobs and
// written to the file named by pdf, so a test can check both that a print was asked for and what
// it holds.
class PdfPrinters : public report::ui::PrintPlatform {
public:
    // The guard is the last member, so names, pdf and jobs exist before the object is installed,
    // and they outlive the guard when it is destroyed.
    PdfPrinters() : m_installed(report::ui::printPlatformSeam().install(this)) {}
    QStringList printerNames() const override { return names; }
    // value(0) gives an empty name when the list is empty, where at(0) would assert; a test can
    // therefore take all printers away with names.clear().
    QString defaultPrinterName() const override { return names.value(0); }
    QPageLayout pageLayout(const QString &) const override
    {
        ++papersAsked;
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    }
    std::optional<report::ui::PrinterSetup> setupPrinter(QWidget *, const QString &) override
    {
        return std::nullopt;
    }
    report::Paper defaultPaper() const override { return report::Paper::A4; }
    std::optional<QString> choosePdfFile(QWidget *, const QString &) override { return std::nullopt; }
    common::Status print(const report::ReportDocument &doc, const QString &printer, int copies) override
    {
        // The job is noted before the PDF is written, so it counts even when writing fails.
        jobs << QStringLiteral("%1 x%2").arg(printer).arg(copies);
        return report::ui::writePdf(doc, pdf);
    }
    QStringList names{"Office"};
    // A path in a temporary folder with no file there until a job is printed, which lets a test
    // take a missing file as proof that nothing was printed.
    QString pdf = testenv::makeTempDir() + "/printed.pdf";
    QStringList jobs;
    mutable int papersAsked = 0; // once for every report laid out

private:
    common::SeamGuard m_installed;
};

} // namespace

class MainWindowPrintCommand : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A failed assertion in SetUp also skips the test body, so no test compares message texts
        // without the library.
        ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
        // The program's own list: File Print and "-p" as the program has them.
        subsystems = app::programSubsystems();
    }
    const QString project = QStringLiteral(PARVEL_SOURCE_DIR "/tests/setup/data/version-current.pwf3");
    // Built with the fixture, so the printers are in place before SetUp and before any start().
    PdfPrinters printers;
};

TEST_F(MainWindowPrintCommand, PrintOptionPrintsTheProjectAtOnceAndEnds)
{
    const mainwindow::StartupOutcome out = start({"-p", project});
    EXPECT_FALSE(out.showWindow);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(printers.jobs, QStringList{"Office x1"});
    EXPECT_EQ(mainWindow().statusPanels()->panelText("TEXT"), "File printed on Office");

    QString error;
    const auto pdf = testenv::readPdf(printers.pdf, &error);
    ASSERT_TRUE(pdf) << error.toStdString();
    EXPECT_EQ(pdf->title, "version-current.pwf3");
    // Two pages at least, so that the first and last page checked below are different ones.
    ASSERT_GE(pdf->pages, 2);
    ASSERT_EQ(pdf->pageTexts.size(), pdf->pages);
    // Pages are counted from 0 here but from 1 on paper: p = 0 must hold "Page 1".
    for (int p = 0; p < pdf->pages; ++p)
        EXPECT_TRUE(pdf->pageTexts.at(p).contains(QStringLiteral("Page %1").arg(p + 1))) << p;
    EXPECT_TRUE(pdf->pageTexts.first().contains("Torvo 60 R3 Configuration"));
    EXPECT_TRUE(pdf->pageTexts.first().contains("Configuration Information"));
    EXPECT_TRUE(pdf->pageTexts.last().contains("Modbus Summary"));
}

TEST_F(MainWindowPrintCommand, PrintOptionWithoutAPrinterPrintsNothing)
{
    // This must come before start(), because with "-p" the print is tried during the start itself.
    printers.names.clear();
    const mainwindow::StartupOutcome out = start({"-p", project});
    EXPECT_FALSE(out.showWindow);
    EXPECT_EQ(out.exitCode, 1) << "a script must see that nothing was printed";
    EXPECT_TRUE(printers.jobs.isEmpty());
    EXPECT_FALSE(QFile::exists(printers.pdf));
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, "No printer found!");
    EXPECT_NE(mainWindow().statusPanels()->panelText("TEXT"), "File printed");
    EXPECT_EQ(printers.papersAsked, 0) << "no report is laid out for a print that cannot happen";
}

// The print brings the relay lists' texts up to date, which may change the
// setup: the shut-down then asks whether to save it, and the program ends
// after the print whatever the answer, even Cancel.
TEST_F(MainWindowPrintCommand, PrintOptionAsksTheSaveQuestionAndEndsEvenOnCancel)
{
    hooks.querySaveOnUnload = {}; // the real question
    answer = common::messages::Cancel;
    pagekit::Subsystem relayTexts;
    relayTexts.bindCommands = [](pagekit::CommandRegistry &, pagekit::CommandHost &host) {
        QObject::connect(&host.notifications(), &pagekit::Notifications::relayListsRefreshRequested, [&host] {
            // Switching between two values makes every refresh a real change: 2 becomes 1, and
            // anything else becomes 2. Setting a fixed value could match the one in the file and
            // leave the setup unchanged.
            setup::MainSettings main = host.state().setup().mainSettings();
            (void)main.SetOperationMode(main.OperationMode() == 2 ? 1 : 2);
        });
    };
    subsystems.append(relayTexts);
    const mainwindow::StartupOutcome out = start({"-p", project});
    // Without a changed setup there would be no save question, and the checks below would prove
    // nothing about Cancel.
    ASSERT_TRUE(mainWindow().state().setup().changed());
    EXPECT_FALSE(out.showWindow);
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(printers.jobs, QStringList{"Office x1"});
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, common::messages::getMessageText(103, "version-current.pwf3"));
}

TEST_F(MainWindowPrintCommand, FilePrintWithShiftPrintsAtOnce)
{
    start();
    keysHeld.insert(common::vk::Shift);
    mainWindow().runCommand("FilePrint");
    EXPECT_EQ(printers.jobs, QStringList{"Office x1"});
    EXPECT_EQ(mainWindow().statusPanels()->panelText("TEXT"), "File printed on Office");
}

TEST_F(MainWindowPrintCommand, PrintOfAPageWithABadValuePrintsNothing)
{
    // The null entry names the page to be faked; start() has to fill it in, as the pointer is used
    // right after it.
    fakePages = {{mainwindow::pages::Main, nullptr}};
    ASSERT_TRUE(start().showWindow);
    fakePages[mainwindow::pages::Main]->valid = false;
    // The count is taken after the start, so validations done while starting are left out and
    // exactly one more is expected from the print.
    const int validations = fakePages[mainwindow::pages::Main]->validations;
    keysHeld.insert(common::vk::Shift);
    mainWindow().runCommand("FilePrint");
    EXPECT_EQ(fakePages[mainwindow::pages::Main]->validations, validations + 1);
    EXPECT_TRUE(printers.jobs.isEmpty()) << "the user must fix the value first";
}

// The report prints the relay lists as they are shown, so they are brought
// up to date before the report is built.
TEST_F(MainWindowPrintCommand, PrintSaysSoAndRefreshesTheRelayListsBeforeTheReportIsBuilt)
{
    ASSERT_TRUE(start().showWindow);
    QStringList seen;
    // Connected after the start, so only refreshes caused by the print are noted. The slot stores
    // the panel text and the number of jobs at that moment: "0 jobs" shows that nothing was
    // printed yet, and the single entry in seen shows that the lists were refreshed once.
    QObject::connect(&mainWindow().notifications(), &pagekit::Notifications::relayListsRefreshRequested, [&] {
        seen << mainWindow().statusPanels()->panelText("TEXT") +
                    QStringLiteral(", %1 jobs").arg(printers.jobs.size());
    });
    keysHeld.insert(common::vk::Shift);
    mainWindow().runCommand("FilePrint");
    EXPECT_EQ(seen, QStringList{common::messages::getMessageText(238) + ", 0 jobs"});
    EXPECT_EQ(printers.jobs, QStringList{"Office x1"});
}
