// Tab bar, page changes, new setup and the recovery from a setup that
// cannot be shown.
#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include "common/Messages.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/TabBar.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <QStackedWidget>
#include <cmath>

using MainWindowPageFrame = MainWindowFixture;

TEST_F(MainWindowPageFrame, LeavingAPageValidatesItFirst)
{
    // A page listed here before start() is replaced by a fake, and the null pointer is filled in
    // by the time start() returns. The fake counts its calls and can be told to fail.
    fakePages = {{mainwindow::pages::Analog, nullptr}, {mainwindow::pages::Main, nullptr}};
    ASSERT_TRUE(start().showWindow);
    mainWindow().selectTab("ANALOG");
    ASSERT_EQ(mainWindow().currentPage(), mainwindow::pages::Analog);
    FakePage *analog = fakePages[mainwindow::pages::Analog];
    // Starting up may already have refreshed the page, so the checks below compare with this count
    // and not with zero.
    const int mainRefreshes = fakePages[mainwindow::pages::Main]->refreshes;

    // A bad value on the analog page: the user's click on another tab is
    // turned back and the analog page stays.
    analog->valid = false;
    // Clicks the real button, as a user would, instead of calling selectTab(), so the bar's own
    // change of selection is covered too.
    mainWindow().tabBarWidget()->findChild<QAbstractButton *>("tabMAIN")->click();
    // Exactly one validation also shows that entering the analog page did not validate it.
    EXPECT_EQ(analog->validations, 1);
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Analog);
    // The click is refused as a whole: the bar must again mark the page on view, or tab and page
    // would disagree.
    EXPECT_EQ(mainWindow().tabBarWidget()->selectedKey(), QStringLiteral("ANALOG"));
    EXPECT_EQ(fakePages[mainwindow::pages::Main]->refreshes, mainRefreshes);
    EXPECT_TRUE(analog->page.isEnabled());

    analog->valid = true;
    mainWindow().tabBarWidget()->findChild<QAbstractButton *>("tabMAIN")->click();
    EXPECT_EQ(analog->validations, 2);
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Main);
    EXPECT_FALSE(analog->page.isEnabled()) << "a page that is left is disabled";
    // One refresh for the successful change; the refused click must not have caused any.
    EXPECT_EQ(fakePages[mainwindow::pages::Main]->refreshes, mainRefreshes + 1);
}

TEST_F(MainWindowPageFrame, TabsShowTheirContainersAndKeepTheHelpTopicWhereAPageHasNone)
{
    ASSERT_TRUE(start().showWindow);
    auto *stack = mainWindow().findChild<QStackedWidget *>("conMain");
    ASSERT_NE(stack, nullptr);

    mainWindow().selectTab("SPN");
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Spn);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("conMain13"));
    // 26 was set by the page shown at the start. A page without a topic leaves it alone and does
    // not clear it.
    EXPECT_EQ(mainWindow().helpTopic(), 26) << "the SPN page keeps the topic of the page before";

    mainWindow().selectTab("BATTERY");
    EXPECT_EQ(mainWindow().helpTopic(), 69);
    mainWindow().selectTab("PRELUBE");
    // BATTERY set 69 and PRELUBE has no topic, so the topic kept is the last one set, not the one
    // from the start.
    EXPECT_EQ(mainWindow().helpTopic(), 69);
}

TEST_F(MainWindowPageFrame, FuelTabComesAndGoesWithPropulsionMode)
{
    ASSERT_TRUE(start().showWindow);
    mainwindow::TabBar *bar = mainWindow().tabBarWidget();
    EXPECT_FALSE(bar->hasItem("FUEL"));
    EXPECT_EQ(bar->count(), 13);

    // Added twice on purpose: the second call must change nothing, so 13 tabs become 14 and not
    // 15.
    mainWindow().addFuelTab();
    mainWindow().addFuelTab();
    EXPECT_EQ(bar->count(), 14);
    // Positions count from 1, so 14 is the last of the 14 tabs.
    EXPECT_EQ(bar->keyAt(14), QStringLiteral("FUEL"));
    mainWindow().selectTab("FUEL");
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Fuel);

    // Removed while its page is on view. The window must then move to MAIN, since no tab would be
    // left for the current page.
    mainWindow().removeFuelTab();
    EXPECT_FALSE(bar->hasItem("FUEL"));
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Main);
    EXPECT_EQ(bar->selectedKey(), QStringLiteral("MAIN"));
}

TEST_F(MainWindowPageFrame, TabCaptionsCarryAccessKeys)
{
    ASSERT_TRUE(start().showWindow);
    auto *button = mainWindow().tabBarWidget()->findChild<QAbstractButton *>("tabSPEEDRELAYS");
    ASSERT_NE(button, nullptr);
    // Qt takes the letter after the ampersand as the access key, here y; text() returns the
    // caption with the ampersand still in it.
    EXPECT_EQ(button->text(), QStringLiteral("Speed Rela&ys"));
}

// The refresh fails once for the present setup, reports it, puts a default setup in its place and
// shows that one. It still returns false, because the setup it was asked to show was not shown.
TEST_F(MainWindowPageFrame, ASetupThatCannotBeShownIsReplacedWithoutASaveQuestion)
{
    fakePages = {{mainwindow::pages::Analog, nullptr}};
    ASSERT_TRUE(start().showWindow);
    FakePage *analog = fakePages[mainwindow::pages::Analog];

    // A damaged project, changed since it was loaded.
    ASSERT_TRUE(mainWindow().state().setup().mainSettings().SetOperationMode(2));
    ASSERT_TRUE(mainWindow().state().setup().changed());
    // Kept only to compare addresses at the end. The object is replaced during the recovery, so
    // this pointer must not be dereferenced after that.
    setup::Setup *damaged = &mainWindow().state().setup();
    // Only the damaged setup fails: the fresh default setup shows.
    analog->failShow = true;
    const int showsBefore = analog->shows;
    messageBoxes.clear();
    // Takes over the message boxes while the guard is in scope. The report comes between the two
    // attempts to show a setup, which makes it the place to switch the failure off: the first
    // attempt fails and the second succeeds.
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&](const QString &text, std::uint32_t style) {
            messageBoxes.append({text, style});
            analog->failShow = false; // the next setup is a sound one
            return 1;
        });
    EXPECT_FALSE(mainWindow().refreshAllTabs());
    EXPECT_EQ(analog->shows - showsBefore, 2) << "the damaged setup, then the new one";
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, common::messages::getMessageText(105, "Error", "cannot show", 4));
    EXPECT_EQ(messageBoxes[0].style,
              std::uint32_t(common::messages::Critical | common::messages::Foreground));
    EXPECT_EQ(saveQuestions, 0) << "the damaged setup must not be offered for saving";
    // A different address shows that the setup was replaced by a new object and not reset in
    // place.
    EXPECT_NE(&mainWindow().state().setup(), damaged);
    EXPECT_FALSE(mainWindow().state().setup().changed());
    // The failed attempt stopped while the controls were being filled, and the flag for that must
    // not stay set.
    EXPECT_FALSE(mainWindow().state().fillingControls());
}

// The failure is never switched off here, so the default setup fails as well. The recovery must
// stop after that second report and not start another one for its own replacement.
TEST_F(MainWindowPageFrame, ASecondFailureWhileRecoveringEndsTheRecovery)
{
    fakePages = {{mainwindow::pages::Analog, nullptr}};
    ASSERT_TRUE(start().showWindow);
    fakePages[mainwindow::pages::Analog]->failShow = true; // even the default setup fails
    messageBoxes.clear();
    EXPECT_FALSE(mainWindow().refreshAllTabs());
    EXPECT_EQ(messageBoxes.size(), 2) << "one report for the setup, one for the new setup; no loop";
    EXPECT_EQ(saveQuestions, 0);
    EXPECT_FALSE(mainWindow().state().setup().changed());

    // Recovery is armed again for the next failure.
    messageBoxes.clear();
    // The page works again, so the same call must now succeed without any box.
    fakePages[mainwindow::pages::Analog]->failShow = false;
    EXPECT_TRUE(mainWindow().refreshAllTabs());
    EXPECT_TRUE(messageBoxes.isEmpty());
}

TEST_F(MainWindowPageFrame, NewSetupGetsEveryPagesDefaultsAndClearsCaptionAndUser)
{
    ASSERT_TRUE(start().showWindow);
    // Caption, user panel and operation mode are first given values that differ from those of a
    // new setup, so each check below fails if its value is not reset.
    mainWindow().setWindowTitle("Parvel R3 - old.pwf3");
    mainWindow().setStatusPanel("USER", "someone");
    ASSERT_TRUE(mainWindow().state().setup().mainSettings().SetOperationMode(2));
    ASSERT_TRUE(mainWindow().state().setup().changed());
    mainWindow().startNewSetup();
    EXPECT_FALSE(mainWindow().state().setup().changed());
    // The new setup starts from the member defaults before any page adds to them.
    EXPECT_EQ(mainWindow().state().setup().mainSettings().OperationMode(), 0);
    EXPECT_EQ(mainWindow().state().setup().mainSettings().OwnMID(), 171);
    EXPECT_EQ(mainWindow().state().setup().terminalCardRelays().count(), 2);
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Parvel R3"));
    EXPECT_TRUE(mainWindow().statusPanels()->panelText("USER").isEmpty());
    EXPECT_EQ(mainWindow().currentPage(), mainwindow::pages::Main) << "the page on view stays";
}

namespace {
// How far a button's picture is from another's: the mean difference of
// their pixels' colours.
double pictureDistance(const QImage &a, const QImage &b)
{
    // For each pixel the differences of red, green and blue are added and then averaged over the
    // area, which gives 0 for equal pictures and at most 765. A pixel of 250, 245, 255 against
    // pure white counts 5 + 10 + 0 = 15.
    double sum = 0;
    // Only the area both pictures share is compared, so buttons of different sizes cause no read
    // outside either picture.
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    // Without a shared area there is nothing to average, and 0 is returned instead of dividing by
    // zero.
    return w && h ? sum / (w * h) : 0;
}
} // namespace

TEST(TabBarLook, TheSelectedPageStandsOutMoreThanThePageUnderTheMouse)
{
    mainwindow::TabBar bar;
    bar.addItem("A", "&Alpha");
    bar.addItem("B", "&Bravo");
    bar.addItem("C", "&Charlie");
    bar.resize(140, 200);
    bar.show();
    // The pictures are taken only once the window is really on screen; the wait has a limit, so a
    // window that never appears fails the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, testenv::kHangMs));
    bar.selectKey("A");
    auto *selected = bar.findChild<QAbstractButton *>("tabA");
    auto *hovered = bar.findChild<QAbstractButton *>("tabB");
    auto *plain = bar.findChild<QAbstractButton *>("tabC");
    // The mouse over B, as the style sees it.
    hovered->setAttribute(Qt::WA_UnderMouse, true);
    // No real mouse takes part: the attribute is set by hand and the event tells the button that
    // the mouse came in.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(hovered, &enter);
    // Each picture without its caption's own pixels: the same caption on all three.
    for (QAbstractButton *b : {selected, hovered, plain})
        b->setText("Same");
    // The untouched button is the common reference, so both distances measure only what selection
    // or hovering adds to its look.
    const QImage base = plain->grab().toImage();
    const double selectedDistance = pictureDistance(selected->grab().toImage(), base);
    const double hoveredDistance = pictureDistance(hovered->grab().toImage(), base);
    // A hover distance of 10 requires a selected distance above 20.
    EXPECT_GT(selectedDistance, 2 * hoveredDistance)
        << "selected " << selectedDistance << ", under the mouse " << hoveredDistance;
}

TEST(TabBarLook, TheCaptionOfThePageOnViewShowsWholeInBold)
{
    mainwindow::TabBar bar;
    bar.addItem("MAIN", "&Main");
    bar.addItem("ADDITIONAL", "A&dditional Switch inputs");
    // The width comes from the bar's own size hint, so the hint has to allow for the longest
    // caption in bold, which is wider than in the normal font.
    bar.resize(bar.sizeHint().width(), 200);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, testenv::kHangMs));
    bar.selectKey("ADDITIONAL");
    auto *selected = bar.findChild<QAbstractButton *>("tabADDITIONAL");
    // Measured with a bold copy of the button's font, so the result does not depend on what weight
    // the button's own font reports. The measured text has no ampersand, since it marks the access
    // key and takes no space. A button 200 pixels wide leaves 192 for the caption.
    QFont bold = selected->font();
    bold.setBold(true);
    // The button's border and padding take four pixels a side.
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance("Additional Switch inputs"), selected->width() - 8);
}
