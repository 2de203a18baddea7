// The Speed Relays page: defaults, ticking a relay, typing and stepping its
// speed.

#include "settings/ui/SpeedRelaysPage.h"
#include "AccessKeys.h"
#include "DoubleClick.h"
#include "FakePageHost.h"
#include "ListClicks.h"
#include "RelayTexts.h"
#include "WidgetScreenshots.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QTest>
#include <QTreeWidget>

#include <ostream>

using settings::ui::SpeedRelaysPage;

namespace {

// Puts the page, shown at full size, on a setup with defaults. Relay numbers count from 1
// throughout, and tests change relays either through the page or directly in the setup, where the
// page learns of it only by a refresh or a later action of its own.
class SpeedRelaysFixture : public RelayTestBase {
protected:
    void SetUp() override
    {
        RelayTestBase::SetUp();
        start();
    }
    // Kept apart from SetUp so that a test can load other message texts and begin again. The new
    // setup is in place before the page is made on it.
    void start()
    {
        host.programState.replaceSetup(std::make_unique<setup::Setup>(setup::Setup::newWithDefaults()));
        host.page = pagekit::SpeedRelays;
        page = std::make_unique<SpeedRelaysPage>(host);
        ASSERT_TRUE(page->showSetup(project()));
        page->widget()->resize(1000, 700);
        page->widget()->show();
    }
    setup::Setup &project() { return host.programState.setup(); }
    // Looks a relay up by its number, not its place, and returns an object through which changes
    // reach the setup. The result is used unchecked, so n must be a relay that exists.
    setup::SpeedRelay relay(int n) { return *project().speedRelays().item(n); }
    // Counts rows from the top, so it is the row of relay n only where the list runs upwards from
    // 1. Without such a row the result is null.
    QTreeWidgetItem *row(int n) { return page->list()->topLevelItem(n - 1); }
    // Ticks the relay in the setup and shows the page again on its row.
    void tickAndSelect(int n, int speed)
    {
        relay(n).SetInUse(true);
        relay(n).SetSpeed(qint16(speed));
        // The two values were written past the page, so the row and the box are brought up to date
        // before the row is selected.
        ASSERT_TRUE(page->refresh(project()));
        page->list()->setCurrentItem(row(n));
    }

    FakePageHost host;
    std::unique_ptr<SpeedRelaysPage> page;
};

using SpeedRelaysPageTest = SpeedRelaysFixture;

TEST_F(SpeedRelaysPageTest, NewSetupHasFourNamedSpeedRelays)
{
    ASSERT_EQ(project().speedRelays().count(), 4);
    EXPECT_EQ(relay(1).Name(), "Speed Relay 1");
    EXPECT_EQ(relay(4).FunctionCode(), 77);
    ASSERT_EQ(page->list()->topLevelItemCount(), 4);
    EXPECT_EQ(row(3)->text(0), "3");
    EXPECT_EQ(row(3)->text(1), "0 RPM");
    EXPECT_EQ(row(3)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(page->speedFrame()->isEnabled());
}

TEST_F(SpeedRelaysPageTest, LibraryWithoutTheirNamesGivesNoSpeedRelays)
{
    useEdgeCaseTexts();
    // The old page goes first, because start() replaces the setup it is showing.
    page.reset();
    start();
    EXPECT_EQ(project().speedRelays().count(), 0);
    EXPECT_EQ(page->list()->topLevelItemCount(), 0);
    EXPECT_EQ(page->speedBox()->value(), 0);
    // With no current row, neither the step nor the toggle has a relay to act on, and that is not
    // worth a beep.
    QTest::keyClick(page->list(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(page->list(), Qt::Key_Return);
    EXPECT_EQ(host.beeps, 0) << "no row, no action";
}

TEST_F(SpeedRelaysPageTest, TickingARelayEnablesItsSpeed)
{
    // The page is not refreshed after this, so the 1450 in the box below must be read from the
    // setup when the row is ticked.
    relay(2).SetSpeed(1450);
    // Changing the check state in code makes the tree report a changed item, as a click on the box
    // would. The row must also become the current one, or the speed box would belong to another
    // relay.
    row(2)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(relay(2).InUse());
    EXPECT_TRUE(page->speedFrame()->isEnabled());
    EXPECT_EQ(page->speedBox()->value(), 1450);
    EXPECT_EQ(page->list()->currentItem(), row(2));

    // The middle of the row is hit, away from the check box, so it is the double click that
    // toggles and not the box itself.
    doubleClick(page->list()->viewport(), Qt::LeftButton, page->list()->visualItemRect(row(2)).center());
    EXPECT_FALSE(relay(2).InUse()) << "a double click toggles the box";
    EXPECT_FALSE(page->speedFrame()->isEnabled());
}

TEST_F(SpeedRelaysPageTest, RowsShowTheSpeedAndTheRelayPictureOfTheirState)
{
    tickAndSelect(1, 1500);
    // Icons cannot be compared by content, so both are drawn at the same size and compared as
    // images.
    const auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    const common::ui::StateImageList &relayIcons = common::ui::stateIcons().relay;
    EXPECT_EQ(row(1)->text(1), "1500 RPM");
    // Picture 3 stands for a relay in use and picture 4 for one that is not; row 2 was never
    // ticked.
    EXPECT_EQ(picture(row(1)->icon(0)), picture(relayIcons.icon(3))) << "RELAY";
    EXPECT_EQ(picture(row(2)->icon(0)), picture(relayIcons.icon(4))) << "RELAYX";
    row(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(picture(row(1)->icon(0)), picture(relayIcons.icon(4)));
}

TEST_F(SpeedRelaysPageTest, ClickOnARowStoresNothingIntoIt)
{
    tickAndSelect(1, 1500);
    relay(2).SetSpeed(800);
    // The click helpers count rows from 0, unlike row(), so 1 is relay 2 here and 3 is relay 4
    // below.
    pagetest::clickRow(page->list(), 1);
    // Moving from a ticked row to a clear one must fill the controls without storing them:
    // otherwise relay 2 would take over the tick or the 1500 of relay 1.
    EXPECT_FALSE(relay(2).InUse()) << "the previous row's tick stays with the previous relay";
    EXPECT_TRUE(relay(1).InUse());
    EXPECT_EQ(relay(2).Speed(), 800);
    EXPECT_EQ(page->speedBox()->text(), "800");
    EXPECT_FALSE(page->speedFrame()->isEnabled());

    // The box clicked is not on the current row. Relay 4 must take the tick and become current,
    // while relay 2, current until now, stays clear.
    pagetest::clickRowCheckBox(page->list(), 3);
    EXPECT_TRUE(relay(4).InUse()) << "a row's box belongs to its own relay";
    EXPECT_FALSE(relay(2).InUse());
    EXPECT_EQ(page->list()->currentItem(), row(4));
    EXPECT_TRUE(page->speedFrame()->isEnabled());
    page->speedBox()->setFocus();
    page->speedBox()->selectAll();
    QTest::keyClicks(page->speedBox(), "950");
    EXPECT_EQ(relay(4).Speed(), 950);
    EXPECT_EQ(relay(2).Speed(), 800);
}

TEST_F(SpeedRelaysPageTest, RelaysStoredInReverseShowTheSelectedRelay)
{
    // Relays are added from 4 down to 1, so that place and number disagree: relay 4 comes first
    // with 4000 RPM and relay 1 last with 1000. A page that mixed up the two would show or change
    // the wrong speed.
    auto reversed = std::make_unique<setup::Setup>();
    for (int n = 4; n >= 1; --n) {
        auto added = reversed->speedRelays().add(n, QString());
        added.value().SetSpeed(qint16(1000 * n));
        added.value().SetInUse(true);
    }
    host.programState.replaceSetup(std::move(reversed));
    ASSERT_TRUE(page->showSetup(project()));
    EXPECT_EQ(page->list()->currentItem()->text(0), "4");
    EXPECT_EQ(page->speedBox()->text(), "4000") << "the box shows the selected relay";
    page->speedBox()->setFocus();
    page->speedBox()->selectAll();
    QTest::keyClicks(page->speedBox(), "3500");
    EXPECT_EQ(relay(4).Speed(), 3500);
    // Relay 1 keeps its speed, so the edit went by number and not by place.
    EXPECT_EQ(relay(1).Speed(), 1000);
}

TEST_F(SpeedRelaysPageTest, SpeedOutsideTheLimitsIsMarked)
{
    relay(2).SetSpeed(7000); // as a file may bring it
    ASSERT_TRUE(page->refresh(project()));
    // A stored speed above 6000 is shown as it is, not cut to the limit; bold type, a red colour
    // and the tooltip mark it.
    EXPECT_EQ(row(2)->text(1), "7000 RPM");
    EXPECT_TRUE(row(2)->font(1).bold());
    EXPECT_TRUE(row(2)->foreground(1).color() == QColor(255, 72, 72));
    EXPECT_FALSE(row(1)->font(1).bold());
    EXPECT_EQ(row(2)->toolTip(1), "Relay Activate Speed must be between 0 and 6000 RPM!");
}

TEST_F(SpeedRelaysPageTest, NoTwoControlsShareAnAccessKey)
{
    EXPECT_EQ(pagetest::sharedAccessKeys(page->widget()), QStringList());
}

TEST_F(SpeedRelaysPageTest, EnterTogglesLikeADoubleClick)
{
    page->list()->setCurrentItem(row(4));
    QTest::keyClick(page->list(), Qt::Key_Return);
    EXPECT_EQ(row(4)->checkState(0), Qt::Checked);
    EXPECT_TRUE(relay(4).InUse());
    EXPECT_TRUE(page->speedFrame()->isEnabled());
}

TEST_F(SpeedRelaysPageTest, TypedSpeedIsStoredAndShown)
{
    tickAndSelect(1, 0);
    page->speedBox()->setFocus();
    page->speedBox()->selectAll();
    // Every step on the way, 1, 14, 145 and 1450, lies within 0 to 6000, so the last one stays.
    QTest::keyClicks(page->speedBox(), "1450");
    EXPECT_EQ(relay(1).Speed(), 1450);
    EXPECT_EQ(row(1)->text(1), "1450 RPM");
    // Ends the edit, which makes 1450 the value the next edit falls back to.
    QTest::keyClick(page->speedBox(), Qt::Key_Return);

    page->speedBox()->selectAll();
    // 7, 70 and 700 are valid on the way, but 7000 is not. The relay then returns to 1450 rather
    // than keeping 700, a number the user never meant.
    QTest::keyClicks(page->speedBox(), "7000");
    EXPECT_EQ(relay(1).Speed(), 1450) << "no number on the way to one outside the range is kept";
    EXPECT_TRUE(page->speedBox()->isMarked());
    EXPECT_EQ(host.statusTexts.last(), "Relay Activate Speed must be between 0 and 6000 RPM!");
}

// One step by key: the speed stored before it, the key pressed with Ctrl, the speed expected after
// it and whether the step ends in a beep.
struct StepCase {
    const char *name;
    int speed;
    Qt::Key key;
    int expected;
    bool beep;
};

// GoogleTest calls this to name the case in a failure; without it the struct would be printed as
// raw bytes.
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpeedRelayStep : public SpeedRelaysFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpeedRelayStep, CtrlArrowStepsFromTheStoredSpeed)
{
    const StepCase &c = GetParam();
    tickAndSelect(3, c.speed);
    page->speedBox()->setValue(2222); // the box is not where the step starts
    QTest::keyClick(page->list(), c.key, Qt::ControlModifier);
    EXPECT_EQ(relay(3).Speed(), c.expected);
    // The setup, the box and the row must agree after the step, even though the box showed another
    // number before it.
    EXPECT_EQ(page->speedBox()->value(), c.expected);
    EXPECT_EQ(row(3)->text(1), QString::number(c.expected) + " RPM");
    EXPECT_EQ(host.beeps, c.beep ? 1 : 0);
    EXPECT_EQ(page->list()->currentItem(), row(3)) << "the key does not move the selection";
}

// A step is 50 RPM and stops at the limits. From 30 down would be -20, so it ends at 0 with a
// beep; from 5980 up would be 6030, so it ends at 6000 with a beep. At a limit the speed stays and
// the beep still sounds.
INSTANTIATE_TEST_SUITE_P(Keys, SpeedRelayStep,
                         ::testing::Values(StepCase{"DownBelowZero", 30, Qt::Key_Down, 0, true},
                                           StepCase{"DownAtZero", 0, Qt::Key_Down, 0, true},
                                           StepCase{"Down", 1000, Qt::Key_Down, 950, false},
                                           StepCase{"Up", 1000, Qt::Key_Up, 1050, false},
                                           StepCase{"UpPastTheMaximum", 5980, Qt::Key_Up, 6000, true},
                                           StepCase{"UpAtTheMaximum", 6000, Qt::Key_Up, 6000, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SpeedRelaysPageTest, CtrlArrowOnARelayNotInUseDoesNothing)
{
    relay(2).SetSpeed(500);
    page->list()->setCurrentItem(row(2));
    QTest::keyClick(page->list(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(relay(2).Speed(), 500);
    // The key is used up even though nothing is stepped, so the list does not move to the next
    // row.
    EXPECT_EQ(page->list()->currentItem(), row(2));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(SpeedRelaysPageTest, Screenshot)
{
    tickAndSelect(1, 1500);
    // Relay 2 is selected last, so the picture shows its speed in the box beside two ticked and
    // two clear rows.
    tickAndSelect(2, 1450);
    QWidget *widget = page->widget();
    testenv::saveScreenshots(widget, QStringLiteral("speed-relays-page"));
    EXPECT_LE(widget->minimumSizeHint().height(), 700);
}

} // namespace
