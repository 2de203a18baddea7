// Tab bar, page changes, new setup and the recovery from a setup that
// cannot be shown.
#include "MainWindowFixture.h"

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
    fakePages = {{pages::Analog, nullptr}, {pages::Main, nullptr}};
    ASSERT_TRUE(Start().showWindow);
    Window().SelectTab("ANALOG");
    ASSERT_EQ(Window().CurrentPage(), pages::Analog);
    FakePage *analog = fakePages[pages::Analog];
    const int mainRefreshes = fakePages[pages::Main]->refreshes;

    // A bad value on the analog page: the user's click on another tab is
    // turned back and the analog page stays.
    analog->valid = false;
    Window().TabBarWidget()->findChild<QAbstractButton *>("tabMAIN")->click();
    EXPECT_EQ(analog->validations, 1);
    EXPECT_EQ(Window().CurrentPage(), pages::Analog);
    EXPECT_EQ(Window().TabBarWidget()->SelectedKey(), QStringLiteral("ANALOG"));
    EXPECT_EQ(fakePages[pages::Main]->refreshes, mainRefreshes);
    EXPECT_TRUE(analog->widget.isEnabled());

    analog->valid = true;
    Window().TabBarWidget()->findChild<QAbstractButton *>("tabMAIN")->click();
    EXPECT_EQ(analog->validations, 2);
    EXPECT_EQ(Window().CurrentPage(), pages::Main);
    EXPECT_FALSE(analog->widget.isEnabled()) << "a page that is left is disabled";
    EXPECT_EQ(fakePages[pages::Main]->refreshes, mainRefreshes + 1);
}

TEST_F(MainWindowPageFrame, TabsShowTheirContainersAndKeepTheHelpTopicWhereAPageHasNone)
{
    ASSERT_TRUE(Start().showWindow);
    auto *stack = Window().findChild<QStackedWidget *>("conMain");
    ASSERT_NE(stack, nullptr);

    Window().SelectTab("SPN");
    EXPECT_EQ(Window().CurrentPage(), pages::Spn);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("conMain13"));
    EXPECT_EQ(Window().HelpTopic(), 26) << "the SPN page keeps the topic of the page before";

    Window().SelectTab("BATTERY");
    EXPECT_EQ(Window().HelpTopic(), 69);
    Window().SelectTab("PRELUBE");
    EXPECT_EQ(Window().HelpTopic(), 69);
}

TEST_F(MainWindowPageFrame, FuelTabComesAndGoesWithPropulsionMode)
{
    ASSERT_TRUE(Start().showWindow);
    TabBar *bar = Window().TabBarWidget();
    EXPECT_FALSE(bar->HasItem("FUEL"));
    EXPECT_EQ(bar->Count(), 13);

    Window().AddFuelTab();
    Window().AddFuelTab();
    EXPECT_EQ(bar->Count(), 14);
    EXPECT_EQ(bar->KeyAt(14), QStringLiteral("FUEL"));
    Window().SelectTab("FUEL");
    EXPECT_EQ(Window().CurrentPage(), pages::Fuel);

    Window().RemoveFuelTab();
    EXPECT_FALSE(bar->HasItem("FUEL"));
    EXPECT_EQ(Window().CurrentPage(), pages::Main);
    EXPECT_EQ(bar->SelectedKey(), QStringLiteral("MAIN"));
}

TEST_F(MainWindowPageFrame, TabCaptionsCarryAccessKeys)
{
    ASSERT_TRUE(Start().showWindow);
    auto *button = Window().TabBarWidget()->findChild<QAbstractButton *>("tabSPEEDRELAYS");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Speed Rela&ys"));
}

TEST_F(MainWindowPageFrame, ASetupThatCannotBeShownIsReplacedWithoutASaveQuestion)
{
    fakePages = {{pages::Analog, nullptr}};
    ASSERT_TRUE(Start().showWindow);
    FakePage *analog = fakePages[pages::Analog];

    // A damaged project, changed since it was loaded.
    ASSERT_TRUE(Window().SetupObject().MainSettings().SetOperationMode(2));
    ASSERT_TRUE(Window().SetupObject().Changed());
    setup::Setup *damaged = &Window().SetupObject();
    // Only the damaged setup fails: the fresh default setup shows.
    analog->failShow = true;
    const int showsBefore = analog->shows;
    messageBoxes.clear();
    messages::setMessageBoxPresenter([&](const QString &text, std::uint32_t style) {
        messageBoxes.append({text, style});
        analog->failShow = false; // the next setup is a sound one
        return 1;
    });
    EXPECT_FALSE(Window().RefreshAllTabs());
    EXPECT_EQ(analog->shows - showsBefore, 2) << "the damaged setup, then the new one";
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, messages::GetMessageText(105, "Error", "cannot show", 4));
    EXPECT_EQ(messageBoxes[0].style, std::uint32_t(messages::Critical | messages::Foreground));
    EXPECT_EQ(saveQuestions, 0) << "the damaged setup must not be offered for saving";
    EXPECT_NE(&Window().SetupObject(), damaged);
    EXPECT_FALSE(Window().SetupObject().Changed());
    EXPECT_FALSE(Window().FillingControls());
}

TEST_F(MainWindowPageFrame, ASecondFailureWhileRecoveringEndsTheRecovery)
{
    fakePages = {{pages::Analog, nullptr}};
    ASSERT_TRUE(Start().showWindow);
    fakePages[pages::Analog]->failShow = true; // even the default setup fails
    messageBoxes.clear();
    EXPECT_FALSE(Window().RefreshAllTabs());
    EXPECT_EQ(messageBoxes.size(), 2) << "one report for the setup, one for the new setup; no loop";
    EXPECT_EQ(saveQuestions, 0);
    EXPECT_TRUE(Window().HasSetup());

    // Recovery is armed again for the next failure.
    messageBoxes.clear();
    fakePages[pages::Analog]->failShow = false;
    EXPECT_TRUE(Window().RefreshAllTabs());
    EXPECT_TRUE(messageBoxes.isEmpty());
}

TEST_F(MainWindowPageFrame, NewSetupGetsEveryPagesDefaultsAndClearsCaptionAndUser)
{
    ASSERT_TRUE(Start().showWindow);
    Window().setWindowTitle("Parvel R3 - old.pwf3");
    Window().SetStatusPanel("USER", "someone");
    ASSERT_TRUE(Window().SetupObject().MainSettings().SetOperationMode(2));
    ASSERT_TRUE(Window().SetupObject().Changed());
    Window().StartNewSetup();
    EXPECT_FALSE(Window().SetupObject().Changed());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Parvel R3"));
    EXPECT_TRUE(Window().StatusBar()->PanelText("USER").isEmpty());
    EXPECT_EQ(Window().CurrentPage(), pages::Main) << "the page on view stays";
}

namespace {
// How far a button's picture is from another's: the mean difference of
// their pixels' colours.
double pictureDistance(const QImage &a, const QImage &b)
{
    double sum = 0;
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return w && h ? sum / (w * h) : 0;
}
} // namespace

TEST(TabBarLook, TheSelectedPageStandsOutMoreThanThePageUnderTheMouse)
{
    TabBar bar;
    bar.AddItem("A", "&Alpha");
    bar.AddItem("B", "&Bravo");
    bar.AddItem("C", "&Charlie");
    bar.resize(140, 200);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    bar.SelectKey("A");
    auto *selected = bar.findChild<QAbstractButton *>("tabA");
    auto *hovered = bar.findChild<QAbstractButton *>("tabB");
    auto *plain = bar.findChild<QAbstractButton *>("tabC");
    // The mouse over B, as the style sees it.
    hovered->setAttribute(Qt::WA_UnderMouse, true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(hovered, &enter);
    // Each picture without its caption's own pixels: the same caption on all three.
    for (QAbstractButton *b : {selected, hovered, plain})
        b->setText("Same");
    const QImage base = plain->grab().toImage();
    const double selectedDistance = pictureDistance(selected->grab().toImage(), base);
    const double hoveredDistance = pictureDistance(hovered->grab().toImage(), base);
    EXPECT_GT(selectedDistance, 2 * hoveredDistance)
        << "selected " << selectedDistance << ", under the mouse " << hoveredDistance;
}
