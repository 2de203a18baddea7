/*
 * Drives a real PrintWindow on a fake print platform and checks paging, zoom, the stored placement
 * and printing. The fixture empties the settings first, and the tests that check restoring write a
 * setting before they construct the window, since the window takes its zoom and placement from
 * there. Input goes in through toolbar actions, key clicks and the zoom box, and results are read
 * from the window's panels, the status texts collected by the fixture and the fake platform's job
 * list. What a window stores is read back after it has been closed and unloaded, in that order.
 */
#include "TestEnvironment.h"
#include "report/PreviewRules.h"
#include "report/ui/PrintWindow.h"

#include "FakePrintPlatform.h"
#include "QtPrinters.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/SharedIcons.h"
#include "common/ui/WindowPlacementUi.h"
#include "setup/Setup.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace report;
using namespace report::ui;

namespace {

class PrintPreviewTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on without the
    // message library.
    void SetUp() override
    {
        ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
        // Zoom and placement outlive a window, so without this the values one test stored would
        // reach the next.
        QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication).clear();
        // Each status text is appended, so tests can check both the whole sequence and the last
        // entry.
        statusSinkGuard = common::messages::statusTextSinkSeam().install(
            [this](const QString &text) { statusTexts << text; });
        setup.mainSettings().SetProjectName("Preview");
        sources.setup = &setup;
        sources.ownerName = "Ann Example";
    }

    // The preview as the print dialog's "Print Preview" opens it, shown
    // without blocking.
    std::unique_ptr<PrintWindow> openPreview()
    {
        // The report and the job are handed over before the window is shown. The job's printer
        // name and count of 2 come back as "Office x2" when a test prints from the preview.
        auto window = std::make_unique<PrintWindow>(platform);
        window->setReport(sources);
        window->preparePreview(PrintJob{"Office", {}, 2, true, {}});
        window->show();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), testenv::kHangMs));
        return window;
    }

    // Key presses go to the scroll area inside the preview widget if it has one, otherwise to the
    // widget itself. The cast gives both branches of the conditional one common type.
    static QWidget *keyTarget(PrintWindow &window)
    {
        const auto views = window.previewWidget()->findChildren<QAbstractScrollArea *>();
        return views.isEmpty() ? static_cast<QWidget *>(window.previewWidget()) : views.first();
    }

    // Selecting all first makes the typed text replace the current one, and Return commits it. The
    // percent sign may be left out: "1000" is then shown as "1000%".
    static void typeZoom(PrintWindow &window, const QString &text)
    {
        QLineEdit *edit = window.zoomBox()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    FakePrintPlatform platform;
    setup::Setup setup;
    ReportSources sources;
    QStringList statusTexts;
    // Declared last and so destroyed first, while the list its sink writes to still exists.
    common::SeamGuard statusSinkGuard;
};

} // namespace

TEST_F(PrintPreviewTest, PagingByButtonsAndKeys)
{
    auto window = openPreview();
    // A new setup's report: its sections, then the Modbus summary alone.
    const int last = window->pageCount();
    // With three pages or more, page 2 is neither first nor last, so the End key pressed there has
    // to move.
    ASSERT_GE(last, 3);
    const QString ofLast = QStringLiteral(" of %1").arg(last);
    EXPECT_EQ(statusTexts, QStringList{common::messages::getMessageText(239)});
    EXPECT_EQ(window->panelText("PAGE"), "Page 1" + ofLast);
    EXPECT_FALSE(window->toolbarAction("prev")->isEnabled());
    // Action names are found whatever their case: "NEXT" here and "next" below are the same
    // action.
    EXPECT_TRUE(window->toolbarAction("NEXT")->isEnabled());

    window->toolbarAction("next")->trigger();
    EXPECT_EQ(window->shownPage(), 2);
    EXPECT_EQ(window->panelText("PAGE"), "Page 2" + ofLast);
    EXPECT_TRUE(window->toolbarAction("prev")->isEnabled());

    QWidget *view = keyTarget(*window);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(window->shownPage(), last);
    EXPECT_FALSE(window->toolbarAction("next")->isEnabled());
    QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier); // Home with Shift does nothing
    EXPECT_EQ(window->shownPage(), last);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(window->shownPage(), 1);
    // Page Up on the first page stays there instead of wrapping round to the last.
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(window->shownPage(), 1);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(window->shownPage(), 2);
    // Goes back to page 1 first, so that End is also seen to jump from the very first page to the
    // last.
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(window->shownPage(), last);
    EXPECT_EQ(window->panelText("PAGE"), QStringLiteral("Page %1").arg(last) + ofLast);
}

TEST_F(PrintPreviewTest, ZoomFromTheListAndTyped)
{
    auto window = openPreview();
    EXPECT_EQ(window->zoomBox()->currentText(), "100%");
    EXPECT_EQ(window->zoom(), 100);

    window->zoomBox()->setCurrentIndex(window->zoomBox()->findText("75%"));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit window->zoomBox()->activated(window->zoomBox()->currentIndex());
    EXPECT_EQ(window->zoom(), 75);
    EXPECT_EQ(window->panelText("ZOOM"), zoomPanelText("75%"));
    EXPECT_DOUBLE_EQ(window->previewWidget()->zoomFactor(), 0.75);

    // 5 lies below the minimum of 10: the message appears in the status panel and the zoom stays
    // at 75.
    typeZoom(*window, "5");
    EXPECT_EQ(window->panelText("STATUS"), "Zomm must be between 10% and 1000%");
    EXPECT_EQ(window->zoom(), 75);

    // The upper limit itself is accepted. The text is left selected afterwards, so further typing
    // would replace it.
    typeZoom(*window, "1000");
    EXPECT_EQ(window->zoomBox()->currentText(), "1000%");
    EXPECT_EQ(window->zoom(), 1000);
    EXPECT_TRUE(window->zoomBox()->lineEdit()->hasSelectedText());
    // "1000%" is seen whole in the box.
    const QLineEdit *edit = window->zoomBox()->lineEdit();
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("1000%") + 4);
}

// A stored zoom the zoom box does not take is brought into its range.
TEST_F(PrintPreviewTest, AStoredZoomIsKeptInTheZoomBoxRange)
{
    // 5000 is cut to 1000, while 3, 0 and -20 are raised to 10; 250 is within range and stays as
    // it is.
    const std::pair<const char *, int> cases[] = {
        {"5000", 1000}, {"3", 10}, {"0", 10}, {"-20", 10}, {"250", 250}};
    for (const auto &[stored, kept] : cases) {
        SCOPED_TRACE(stored);
        common::programsettings::setValue("Zoom", stored);
        // The stored zoom is taken up during construction, so each case needs its own window, made
        // after the value is set.
        PrintWindow window(platform);
        EXPECT_EQ(window.zoom(), kept);
        EXPECT_EQ(window.zoomBox()->currentText(), zoomText(kept));
    }
}

// The preview's Print button shows the printer the main toolbar shows.
TEST_F(PrintPreviewTest, ThePrintButtonShowsAPrinter)
{
    PrintWindow window(platform);
    const QImage shown = window.toolbarAction("print")->icon().pixmap(16, 16).toImage();
    // Two null images compare equal, so without this check a missing icon on both sides would
    // pass.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, common::ui::printerIcon().pixmap(16, 16).toImage());
}

TEST_F(PrintPreviewTest, StateIsStoredAndRestored)
{
    {
        auto window = openPreview();
        typeZoom(*window, "150");
        window->move(40, 30);
        window->resize(640, 480);
        window->toolbarAction("close")->trigger();
        window->unload();
        EXPECT_EQ(statusTexts.last(), "");
    }
    EXPECT_EQ(common::programsettings::getPrintState(), 0);
    EXPECT_EQ(common::programsettings::getZoom(), 150);
    const common::programsettings::PrintPlacementFields stored = common::programsettings::getPrintPlacement();
    // The fields run x, y, width, height, so 2 and 3 are the size.
    EXPECT_EQ(stored[2], 640);
    EXPECT_EQ(stored[3], 480);

    // Only the fields that are there are applied.
    common::programsettings::setValue("Print", "10,20,,400");
    common::programsettings::setValue("Zoom", "50");
    PrintWindow window(platform);
    EXPECT_EQ(window.pos().y(), 20);
    EXPECT_EQ(window.height(), 400);
    // The width is the window's own, which the test screen cannot show
    // whole at x = 10: the window is moved (and narrowed) to fit it.
    EXPECT_TRUE(common::ui::getWorkArea().contains(
        QRect(window.pos(), window.size().grownBy(common::ui::frameMargins(window)))));
    EXPECT_EQ(window.zoom(), 50);
    EXPECT_EQ(window.zoomBox()->currentText(), "50%");
    EXPECT_EQ(window.panelText("ZOOM"), zoomPanelText("50%"));
}

// A placement stored on a larger screen opens the preview inside the work
// area, title bar and borders included, and what is stored then is where
// it was shown.
TEST_F(PrintPreviewTest, APlacementFromALargerScreenIsBroughtOnScreen)
{
    const QRect area = common::ui::getWorkArea();
    ASSERT_FALSE(area.isEmpty());
    // One corner too far right and down, one too far left and up, and one size too large for the
    // screen.
    for (const char *stored : {"5000,4000,900,800", "-3000,-2000,640,480", "100,100,4000,3000"}) {
        SCOPED_TRACE(stored);
        common::programsettings::setValue("Print", stored);
        {
            auto window = openPreview();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            window->toolbarAction("close")->trigger();
            window->unload();
        }
        const common::programsettings::PrintPlacementFields kept =
            common::programsettings::getPrintPlacement();
        // A field can be missing, so all four are checked before they are dereferenced.
        ASSERT_TRUE(kept[0] && kept[1] && kept[2] && kept[3]);
        EXPECT_TRUE(area.contains(QRect(*kept[0], *kept[1], *kept[2], *kept[3])))
            << *kept[0] << "," << *kept[1] << " " << *kept[2] << "x" << *kept[3];
    }
}

// No dialog is involved: the printer and the number of copies are those given to preparePreview,
// and the window hides once the job is printed.
TEST_F(PrintPreviewTest, PrintFromThePreviewUsesTheDialogsChoice)
{
    auto window = openPreview();
    window->toolbarAction("print")->trigger();
    EXPECT_EQ(platform.jobs, QStringList{"Office x2"});
    EXPECT_EQ(statusTexts.last(), "File printed on Office");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PrintPreviewTest, Screenshot)
{
    auto window = openPreview();
    window->resize(1000, 700);
    typeZoom(*window, "75");
    // Lets the resize and the new zoom take effect before the window is grabbed. The picture is
    // only saved, not compared with anything.
    QCoreApplication::processEvents();
    const QString path = QDir(testenv::binDir()).absoluteFilePath("../printpreview.png");
    ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
}
