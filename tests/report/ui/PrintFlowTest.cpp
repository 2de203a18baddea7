/*
 * Checks the way from a setup to a printed or saved report: the preview's rules for printers,
 * zoom, keys and window placement as plain functions, then the print window and dialog on a fake
 * platform. Jobs, file dialogs and printer set-up go to that fake, and message boxes and status
 * texts are caught in lists, so that nothing waits for a user. The modal print dialog is answered
 * by a timer callback queued before run, which then fires inside the dialog's own event loop. A
 * window gets its report through setReport before run decides on printing, saving or refusing.
 */
#include "report/PreviewRules.h"
#include "report/ui/PrintDialog.h"
#include "report/ui/PrintWindow.h"

#include "FailingSection.h"
#include "FakePrintPlatform.h"
#include "PdfTools.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "common/LocaleInfo.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ProgramSettingsValues.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace report;
using namespace report::ui;

namespace {

// Gives each test cleared program settings, a fake platform and recorded messages. The two guards
// are declared after the lists and so destroyed before them, because the installed callbacks write
// to those lists through this.
class PrintFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because later code looks up texts by number. A fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
        // The remembered printer, PDF folder and zoom live in these settings; cleared, they can't
        // carry over from one test to the next.
        QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication).clear();
        // A real message box would block the test. This records text and style at the same index
        // in the two lists and answers Ok at once.
        presenterGuard = common::messages::messageBoxPresenterSeam().install(
            [this](const QString &text, std::uint32_t style) {
                boxes << text;
                styles << style;
                return int(common::messages::Ok);
            });
        // Empty texts are recorded too, since that is how a test sees the status bar being
        // cleared.
        statusSinkGuard = common::messages::statusTextSinkSeam().install(
            [this](const QString &text) { statusTexts << text; });
    }
    void TearDown() override {}

    ReportSources sources()
    {
        ReportSources s;
        // Points at the fixture's own setup, which a test may still change or assign to afterwards
        // without the pointer going stale.
        s.setup = &setup;
        s.userName = "tester";
        // A fixed time keeps the report the same on each run.
        s.printTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        return s;
    }

    // The report laid out on Letter and sent as the one job on that paper.
    void expectPrintedOnLetter(const PrintWindow &window, const QString &job)
    {
        // Twips are twentieths of a point: 12240 / 20 = 612 and 15840 / 20 = 792, the size looked
        // for in the PDF below.
        EXPECT_EQ(QSize(window.document().pageWidth(), window.document().pageHeight()), QSize(12240, 15840));
        // A fatal failure here leaves just this helper; the calling test continues with whatever
        // follows the call.
        ASSERT_EQ(platform.jobs, QStringList{job});
        QString error;
        const auto pdf = testenv::readPdf(platform.lastPdf, &error);
        ASSERT_TRUE(pdf) << error.toStdString();
        EXPECT_NEAR(pdf->pageSize.width(), 612, 1);
        EXPECT_NEAR(pdf->pageSize.height(), 792, 1);
    }

    // Windows and dialogs are handed this object when made. Tests create them as locals, so they
    // are gone before the platform is.
    FakePrintPlatform platform;
    setup::Setup setup;
    QStringList boxes;
    QList<std::uint32_t> styles;
    QStringList statusTexts;
    common::SeamGuard presenterGuard;
    common::SeamGuard statusSinkGuard;
};

} // namespace

// The remembered printer is taken while it exists; otherwise the current one stands in. refused
// separates a printer that has vanished from one never chosen, and only the former calls for a
// message.
TEST(PreviewRules, RememberedPrinter)
{
    struct Case {
        const char *remembered;
        PrinterChoice expected;
    };
    const QStringList available{"Office", "Workshop"};
    const Case cases[] = {
        {"", {"Office", false}}, // nothing remembered: the current one
        {"Workshop", {"Workshop", false}},
        {"Gone", {"Office", true}}, // refused: reported once and replaced
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.remembered);
        const PrinterChoice choice = choosePrinter(c.remembered, available, "Office");
        EXPECT_EQ(choice.printer, c.expected.printer);
        EXPECT_EQ(choice.refused, c.expected.refused);
    }
    // With no printers and no current one the choice is an empty name, so callers have to be ready
    // for that.
    EXPECT_EQ(choosePrinter("Gone", {}, "").printer, "");
}

// Both ends of the range are allowed: 10 and 1000 pass, 9.9 and 1001 don't. A percent sign may be
// typed along, and text that is no number gives no zoom instead of 0.
TEST(PreviewRules, TypedZoom)
{
    struct Case {
        const char *typed;
        std::optional<double> zoom;
    };
    const Case cases[] = {{"5", std::nullopt},   {"9.9", std::nullopt},  {"10", 10},
                          {"1000", 1000},        {"1001", std::nullopt}, {"75%", 75},
                          {"abc", std::nullopt}, {"", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedZoom(c.typed), c.zoom);
    }
    EXPECT_EQ(zoomText(1000), "1000%");
    // The panel shows one decimal with the locale's separator, so the expected text is put
    // together and not written out.
    EXPECT_EQ(zoomPanelText("75%"), "Zoom: 75" + common::decimalSeparator() + "0%");
    EXPECT_EQ(QString::fromUtf8(kZoomRangeText), "Zomm must be between 10% and 1000%");
}

TEST(PreviewRules, NavigationKeys)
{
    struct Case {
        int key;
        bool modifier;
        int shown;
        int count;
        // The page to go to, or none where the key changes nothing, as with Home on page 1.
        std::optional<int> page;
    };
    // The modifier stops Home and End but not PageUp, which goes from page 2 to 1 even with it
    // held. Keys at the first or last page give no page, so a caller doesn't redraw for nothing,
    // and the arrow keys don't turn pages.
    const Case cases[] = {
        {Qt::Key_Home, false, 3, 4, 1},
        {Qt::Key_Home, true, 3, 4, std::nullopt},
        {Qt::Key_Home, false, 1, 4, std::nullopt},
        {Qt::Key_End, false, 1, 4, 4},
        {Qt::Key_End, false, 4, 4, std::nullopt},
        {Qt::Key_End, true, 1, 4, std::nullopt},
        {Qt::Key_PageUp, false, 1, 4, std::nullopt},
        {Qt::Key_PageUp, true, 2, 4, 1},
        {Qt::Key_PageDown, false, 4, 4, std::nullopt},
        {Qt::Key_PageDown, false, 2, 4, 3},
        {Qt::Key_Left, false, 2, 4, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " shown " << c.shown);
        EXPECT_EQ(pageForKey(c.key, c.modifier, c.shown, c.count), c.page);
    }
    EXPECT_FALSE(canGoBack(1));
    EXPECT_FALSE(canGoForward(1, 1));
    EXPECT_EQ(pagePanelText(2, 5), "Page 2 of 5");
}

TEST(PreviewRules, StoredPlacementStaysInTheWorkArea)
{
    // The expected sizes take the right edge as 1000: a window at 700 keeps 1000 - 700 = 300.
    // QRect::right() returns 999 for this area, so using it directly would store one too few; the
    // same goes for bottom().
    const QRect area(0, 0, 1000, 800);
    struct Case {
        QRect window;
        QRect stored;
    };
    // Left and top are moved into the area first, and then the size is cut to what remains. At -20
    // the left becomes 0 and the full width of 600 still fits, so nothing is cut.
    const Case cases[] = {
        {QRect(100, 50, 600, 400), QRect(100, 50, 600, 400)},
        {QRect(700, 50, 600, 400), QRect(700, 50, 300, 400)},   // W = right - Left
        {QRect(-20, -5, 600, 400), QRect(0, 0, 600, 400)},      // edges off the area take the area's
        {QRect(100, 600, 600, 400), QRect(100, 600, 600, 200)}, // H = bottom - Top
    };
    for (const Case &c : cases)
        EXPECT_EQ(placementToStore(c.window, area), c.stored);
    // A window wholly off the area shows nothing: no size, least of all a
    // negative one, is stored for it.
    for (const QRect &off : {QRect(1200, 50, 600, 400), QRect(100, 900, 600, 400), QRect(-700, 50, 600, 400)})
        EXPECT_EQ(placementToStore(off, area), std::nullopt) << off.x() << "," << off.y();
}

TEST_F(PrintFlowTest, PrintAtOnceGoesToTheDefaultPrinterInOneCopy)
{
    // Remembered but not to be used: printing at once goes to the default printer, and only the
    // dialog follows the remembered one.
    common::programsettings::setPrinterDevice("Workshop");
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(true);
    // The fake writes a job as the printer's name and the number of copies.
    EXPECT_EQ(platform.jobs, QStringList{"Office x1"});
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(statusTexts.value(0), "File printed on Office");
    EXPECT_TRUE(QFile::exists(platform.lastPdf));
    EXPECT_FALSE(window.isVisible());
    // The window's state is stored even though it was never shown.
    EXPECT_EQ(common::programsettings::getPrintState(), 0);
    EXPECT_EQ(common::programsettings::getZoom(), 100);
}

TEST_F(PrintFlowTest, PrintAtOnceOnANamelessPrinterSaysOnlyPrinted)
{
    // A list with one nameless printer differs from an empty list: the job is still sent, and only
    // the name is missing from the status text.
    platform.printers = {""};
    platform.defaultPrinter = "";
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(true);
    EXPECT_EQ(statusTexts, QStringList{"File printed"});
}

TEST_F(PrintFlowTest, PrintAtOnceWithoutAPrinterPrintsNothing)
{
    // Both have to go, since an empty list with a default printer still named would be a different
    // case.
    platform.printers.clear();
    platform.defaultPrinter.clear();
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(true);
    EXPECT_TRUE(platform.jobs.isEmpty());
    EXPECT_EQ(boxes, QStringList{"No printer found!"});
    EXPECT_TRUE(statusTexts.isEmpty());
}

TEST_F(PrintFlowTest, AFailedPrintOrBuildIsReportedAndNeverClaimedPrinted)
{
    platform.failPrint = "The printer is out of paper.";
    {
        // The block destroys this window before the second is made, so the failures come from two
        // separate windows.
        PrintWindow window(platform);
        window.setReport(sources());
        window.run(true);
    }
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("out of paper"));
    // The status bar is cleared ("Printing file" goes), never "printed".
    EXPECT_EQ(statusTexts, QStringList{QString()});

    // A report that was never made (its document could not start).
    boxes.clear();
    platform.jobs.clear();
    platform.failPrint.clear();
    // No setReport is called, so run finds a document that was never started and must refuse it
    // before it reaches the printer.
    PrintWindow empty(platform);
    empty.run(true);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("The report could not be printed"));
    EXPECT_TRUE(platform.jobs.isEmpty());
    // The list was not cleared in between: one empty text comes from each of the two failed
    // attempts.
    EXPECT_EQ(statusTexts, (QStringList{QString(), QString()}));
}

// A report that could not be made in full ends the print with the
// section's reason, at once and through the dialog alike: no dialog, no
// preview, no output and never "File printed".
TEST_F(PrintFlowTest, AReportWithAFailedSectionIsNeitherOfferedNorPrinted)
{
    // Stands in for the normal section list and makes the relay section fail, so the report breaks
    // off partway through.
    const QList<SectionRoutine> sections = report::testing::sectionsFailingAt(&printRelays);
    // Outlives both passes of the loop, so a dialog that opens in either one shows up in the check
    // at the end.
    QStringList windowsShown;
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "through the dialog");
        boxes.clear();
        styles.clear();
        PrintWindow window(platform);
        // Were a dialog or the preview shown, this answers it, so the test
        // fails rather than blocks.
        QTimer::singleShot(0, &window, [&windowsShown] {
            // Gives null when no dialog is open, which is the expected case. The timer is tied to
            // the window, so it can't fire once that window is gone.
            if (auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                windowsShown << shown->windowTitle();
                shown->reject();
            }
        });
        window.setReport(sources(), sections);
        window.run(atOnce);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("The report could not be printed: ") +
                                     report::testing::kSectionFailure});
        // The style also holds the buttons, so the mask picks out the icon before comparing.
        // value(0) gives 0 if no box was shown, which fails the check without reading past the
        // end.
        EXPECT_EQ(styles.value(0) & common::messages::kIconMask,
                  std::uint32_t(common::messages::Exclamation));
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(windowsShown.isEmpty()) << windowsShown.join(", ").toStdString();
    EXPECT_TRUE(platform.jobs.isEmpty());
    // The status texts, unlike the boxes, are not cleared per pass, so there is one empty text for
    // each way of printing.
    EXPECT_EQ(statusTexts, (QStringList{QString(), QString()}));
}

TEST_F(PrintFlowTest, DialogShowsTheRememberedPrinterOrReplacesItOnce)
{
    common::programsettings::setPrinterDevice("Workshop");
    {
        PrintDialog dialog(platform, "x");
        EXPECT_EQ(dialog.printerLabel()->text(), "Workshop");
        EXPECT_TRUE(boxes.isEmpty());
    }
    common::programsettings::setPrinterDevice("Gone");
    PrintDialog dialog(platform, "x");
    EXPECT_EQ(dialog.printerLabel()->text(), "Office");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], common::messages::getMessageText(180, QString("Gone"), QString("Office")));
    EXPECT_EQ(styles[0] & common::messages::kIconMask, std::uint32_t(common::messages::Information));
    // The replacement is stored at once. The next dialog therefore finds a printer that exists and
    // doesn't show the message again.
    EXPECT_EQ(common::programsettings::getPrinterDevice(), "Office");
}

TEST_F(PrintFlowTest, DialogSetupAndOk)
{
    PrintDialog dialog(platform, "x");
    EXPECT_EQ(dialog.copiesBox()->minimum(), 1);
    EXPECT_EQ(dialog.copiesBox()->maximum(), 9999);
    EXPECT_EQ(dialog.previewBox()->text(), "P&rint Preview");
    // Cancel in the set-up dialog changes nothing.
    QPushButton *setup = nullptr;
    // The set-up button has no accessor on the dialog, so it is found by its caption, mnemonic
    // sign included.
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == "&Setup...")
            setup = b;
    ASSERT_TRUE(setup);
    // The fake has no answer yet, which stands for Cancel.
    setup->click();
    EXPECT_EQ(platform.setupOpenedOn, QStringList{"Office"});
    // Office is shown as the current printer but not stored: a printer is remembered once it has
    // been chosen, not because it was displayed.
    EXPECT_EQ(common::programsettings::getPrinterDevice(), "");
    // Names a printer but gives no paper, so only the printer changes.
    platform.setupAnswer = PrinterSetup{"Workshop", {}};
    setup->click();
    EXPECT_EQ(dialog.printerLabel()->text(), "Workshop");
    EXPECT_EQ(common::programsettings::getPrinterDevice(), "Workshop");

    dialog.copiesBox()->setValue(3);
    dialog.previewBox()->setChecked(true);
    // The dialog is never shown here; the click alone accepts it and fixes the job that is read
    // below.
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.job().printer, "Workshop");
    EXPECT_EQ(dialog.job().copies, 3);
    EXPECT_TRUE(dialog.job().preview);
}

TEST_F(PrintFlowTest, WithoutAPrinterTheDialogWritesAPdf)
{
    platform.printers.clear();
    platform.defaultPrinter.clear();
    const QString pdf = testenv::makeTempDir() + "/report.pdf";
    bool dialogSeen = false;
    // Queued before run, which blocks while the dialog is open. If it were queued afterwards,
    // nothing would ever answer the dialog.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialogSeen = true;
        EXPECT_EQ(dialog->printerLabel()->text(), "No printer found!");
        QPushButton *ok = dialog->buttons()->button(QDialogButtonBox::Ok);
        ok->click(); // the save dialog is cancelled: nothing happens
        // A cancelled save must leave the dialog open, so that the user can try again or choose
        // otherwise.
        EXPECT_TRUE(dialog->isVisible());
        // From here on the fake's save dialog returns this path, so the second click writes the
        // file and lets run return.
        platform.pdfAnswer = pdf;
        ok->click();
    });
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(false);
    EXPECT_TRUE(dialogSeen);
    // The folder may be reported without existing, as on a bare test machine; the home folder is
    // expected then.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(
        platform.pdfSuggestions.value(0),
        QDir(QDir(documents).exists() ? documents : QDir::homePath()).filePath("Parvel R3 Configuration.pdf"))
        << "a new project's report is offered in the documents folder, never in the working directory";
    EXPECT_TRUE(platform.jobs.isEmpty());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(statusTexts, QStringList{common::messages::getMessageText(255, QDir::toNativeSeparators(pdf))});
}

// A saved project's PDF is offered beside it under the project's name; the
// folder chosen for a PDF is where the next new project's PDF is offered.
TEST_F(PrintFlowTest, ThePdfIsOfferedBesideTheProjectUnderItsName)
{
    const QString projectFolder = testenv::makeTempDir();
    const QString pdfFolder = testenv::makeTempDir();
    // Saving gives the setup a file path, from which the suggestion takes both the folder and the
    // name: "Pump 2.pwf3" becomes "Pump 2.pdf".
    ASSERT_TRUE(setup.saveFile(projectFolder + "/Pump 2.pwf3"));
    platform.printers.clear();
    platform.defaultPrinter.clear();
    // Runs one complete save through the dialog and returns what run reports, so the callers can
    // check that a file was really written.
    const auto savePdf = [&](const QString &answer) {
        QTimer::singleShot(0, [&, answer] {
            auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            platform.pdfAnswer = answer;
            dialog->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        PrintWindow window(platform);
        window.setReport(sources());
        return window.run(false);
    };
    EXPECT_TRUE(savePdf(pdfFolder + "/elsewhere.pdf"));
    EXPECT_EQ(platform.pdfSuggestions.value(0), projectFolder + "/Pump 2.pdf");

    // Assigned in place, so the sources keep pointing at a valid setup, now one without a path.
    setup = setup::Setup(); // a new project without a file
    EXPECT_TRUE(savePdf(pdfFolder + "/second.pdf"));
    // The folder comes from the first PDF and not from the project saved earlier. value(1) is the
    // second suggestion, and an empty string if there was none.
    EXPECT_EQ(platform.pdfSuggestions.value(1), pdfFolder + "/Parvel R3 Configuration.pdf");
}

TEST_F(PrintFlowTest, CancelInTheDialogPrintsNothing)
{
    // Without this answer run would wait in the dialog for ever.
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget()))
            dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    });
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(false);
    EXPECT_TRUE(platform.jobs.isEmpty());
    // Not even an empty text: cancelling ends before any printing begins, unlike a failed print,
    // which clears the status bar.
    EXPECT_TRUE(statusTexts.isEmpty());
}

// A printer that reports no paper size gets the locale's paper: the dialog
// opens, the report is laid out on A4 (or Letter where the locale uses it)
// and the job goes to the printer on that same paper.
TEST_F(PrintFlowTest, APrinterWithoutAPaperSizeGetsTheLocalesPaper)
{
    struct Case {
        const char *locale;
        QPageSize::PageSizeId paper;
        // The paper's size in points, as the PDF states it, compared within one point because A4
        // is not a whole number of points.
        QSizeF points;
    };
    const Case cases[] = {{"en_US", QPageSize::Letter, QSizeF(612, 792)},
                          {"de_DE", QPageSize::A4, QSizeF(595, 842)}};
    // A default-made layout is invalid, which is how a printer without a paper size shows itself.
    platform.papers["Office"] = QPageLayout();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the window is made, because the first layout of the report already needs a
        // paper size.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        platform.jobs.clear();
        bool dialogSeen = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialogSeen = true;
            dialog->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        PrintWindow window(platform);
        window.setReport(sources());
        window.run(false);
        // Put back before the checks, so that a failing ASSERT below can't leave the changed
        // locale to the tests after it.
        QLocale::setDefault(QLocale::system());

        EXPECT_TRUE(dialogSeen);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
        EXPECT_EQ(QSize(window.document().pageWidth(), window.document().pageHeight()),
                  pageSizeTwips(QPageLayout(QPageSize(c.paper), QPageLayout::Portrait, QMarginsF())));
        ASSERT_EQ(platform.jobs, QStringList{"Office x1"});
        QString error;
        const auto pdf = testenv::readPdf(platform.lastPdf, &error);
        ASSERT_TRUE(pdf) << error.toStdString();
        EXPECT_NEAR(pdf->pageSize.width(), c.points.width(), 1);
        EXPECT_NEAR(pdf->pageSize.height(), c.points.height(), 1);
        // The PDF has as many pages as the laid-out document, so no page was split or dropped on
        // the way to the printer.
        EXPECT_EQ(pdf->pages, window.document().pageCount());
    }
}

// The report is laid out on the paper of the printer chosen in the dialog,
// not the default one's, and the job is sent with that paper.
TEST_F(PrintFlowTest, TheReportGoesOnTheChosenPrintersPaper)
{
    // Only Workshop gets Letter; the default printer keeps A4, so the two papers tell which
    // printer the layout followed.
    platform.papers["Workshop"] =
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    // The dialog opens with the remembered printer, so pressing Ok is enough to choose Workshop.
    common::programsettings::setPrinterDevice("Workshop");
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget()))
            dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    PrintWindow window(platform);
    window.setReport(sources());
    // The default printer's A4 at first.
    EXPECT_EQ(
        window.document().pageHeight(),
        pageSizeTwips(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())).height());
    // After the dialog the report has to be laid out again, as it was first made for the default
    // printer's paper.
    window.run(false);
    expectPrintedOnLetter(window, "Workshop x1");
}

// "Save as PDF..." is offered with printers too and writes the report.
TEST_F(PrintFlowTest, SaveAsPdfIsOfferedWithPrinters)
{
    const QString pdf = testenv::makeTempDir() + "/kept.pdf";
    platform.pdfAnswer = pdf;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->printerLabel()->text(), "Office");
        // Checked while the dialog is open, since a widget counts as visible only when its window
        // is shown.
        ASSERT_TRUE(dialog->savePdfButton()->isVisible());
        EXPECT_EQ(dialog->savePdfButton()->text(), "Save as &PDF...");
        dialog->savePdfButton()->click();
    });
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(false);
    EXPECT_TRUE(platform.jobs.isEmpty());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(statusTexts, QStringList{common::messages::getMessageText(255, QDir::toNativeSeparators(pdf))});
}

// "Save as PDF" writes a PDF file under a name a viewer knows: ".pdf" is
// added to a name chosen without it, and kept where it is there.
TEST_F(PrintFlowTest, SaveAsPdfAddsThePdfSuffix)
{
    const QString folder = testenv::makeTempDir();
    struct Case {
        const char *chosen;
        const char *written;
    };
    // "Pump 2.1" keeps its ".1" and gets ".pdf" behind it: a dot in the name is not taken for the
    // suffix. "UPPER.PDF" already has one, whatever its case, and stays as chosen.
    const Case cases[] = {{"report", "report.pdf"},
                          {"Pump 2.1", "Pump 2.1.pdf"},
                          {"kept.pdf", "kept.pdf"},
                          {"UPPER.PDF", "UPPER.PDF"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each pass expects exactly one status text, so those of the pass before have to go.
        statusTexts.clear();
        platform.pdfAnswer = folder + "/" + c.chosen;
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->savePdfButton()->click();
        });
        PrintWindow window(platform);
        window.setReport(sources());
        EXPECT_TRUE(window.run(false));
        const QString written = folder + "/" + c.written;
        EXPECT_TRUE(QFile::exists(written));
        // Where the suffix was added, no file may be left under the bare name too. For the other
        // cases the two paths are the same, and this check would contradict the one above.
        if (QString::fromLatin1(c.chosen) != QString::fromLatin1(c.written)) {
            EXPECT_FALSE(QFile::exists(platform.pdfAnswer.value_or(QString())));
        }
        EXPECT_EQ(statusTexts,
                  QStringList{common::messages::getMessageText(255, QDir::toNativeSeparators(written))});
    }
}

// The paper chosen in Setup... (the printer's Properties) is the paper the
// report is laid out and printed on, not the printer's own.
TEST_F(PrintFlowTest, ThePaperChosenInSetupIsUsed)
{
    // Changes both the printer and its paper. The fake's own paper for Workshop is not set here,
    // so Letter can come from this answer alone.
    platform.setupAnswer = PrinterSetup{
        "Workshop", QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())};
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // Setup is pressed before Ok in the same callback; the fake answers at once, so the dialog
        // already holds the new printer and paper when it is accepted.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "&Setup...")
                button->click();
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    PrintWindow window(platform);
    window.setReport(sources());
    window.run(false);
    // The set-up opens on the printer shown at that moment, Office, even though the answer names
    // another.
    EXPECT_EQ(platform.setupOpenedOn, QStringList{"Office"});
    expectPrintedOnLetter(window, "Workshop x1");
}

// Setup... without any printer says so, rather than open the system's
// set-up dialog with nothing in it but a "Print" button.
TEST_F(PrintFlowTest, SetupWithoutAPrinterSaysThereIsNone)
{
    platform.printers.clear();
    platform.defaultPrinter.clear();
    PrintDialog dialog(platform, "x");
    QPushButton *setup = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "&Setup...")
            setup = button;
    ASSERT_TRUE(setup);
    // Shown without exec, so the test keeps control and can send a real mouse click; the click
    // waits until the window is on the screen.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(setup, Qt::LeftButton);
    // The request has to stop before it reaches the platform; the message box replaces the set-up
    // dialog instead of following it.
    EXPECT_TRUE(platform.setupOpenedOn.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("No printer is installed")) << boxes[0].toStdString();
    EXPECT_EQ(dialog.printerLabel()->text(), "No printer found!");
}
