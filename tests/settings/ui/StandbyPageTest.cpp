// The Standby Operation and Prelube pages on a new setup, their checks
// before leaving, captions and groups.

#include "EnginePagesFixture.h"

#include "pagekit/NumberBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using StandbyPageTest = EnginePagesFixture;
using Box = settings::ui::StandbyBox;

// The enum value is the index into boxes, so the order of StandbyBox and the order in which the
// form fills that array must stay the same.
pagekit::NumberBox *boxOf(const settings::ui::StandbyPageForm &f, Box b)
{
    return f.boxes[std::size_t(b)];
}

// A unit label follows its number: 1 gives "Second" while 180 gives "Seconds". The page is not
// shown in this test, so the preheat check asks isHidden(); isVisible() would be false for any
// child of a window not yet shown.
TEST_F(StandbyPageTest, NewSetupShowsTheDefaultsWithTheirUnits)
{
    const settings::ui::StandbyPageForm &f = standby->form();
    EXPECT_EQ(boxOf(f, Box::Initial)->text(), "1");
    EXPECT_EQ(f.initialUnit->text(), "Second");
    EXPECT_EQ(boxOf(f, Box::Cranking)->text(), "7");
    EXPECT_EQ(boxOf(f, Box::Delay)->text(), "7");
    EXPECT_EQ(boxOf(f, Box::Attempts)->text(), "3");
    EXPECT_EQ(boxOf(f, Box::GenBreak)->text(), "180");
    EXPECT_EQ(f.genBreakUnit->text(), "Seconds");
    EXPECT_EQ(f.coolingUnit->text(), "Minutes");
    EXPECT_TRUE(f.preheat->isHidden());
}

// What a key typed into the focused box does: the setup takes the text only
// while it is a whole number in the box's range.
class TypedIntoStandby : public EnginePagesFixture {
protected:
    // The base SetUp() goes first because standby comes from it. Key focus needs a shown, active
    // window, and Ctrl+A selects the old 7 so that the first key typed replaces it instead of
    // being added to it.
    void SetUp() override
    {
        EnginePagesFixture::SetUp();
        window = standby->widget();
        window->show();
        QApplication::setActiveWindow(window);
        cranking = boxOf(standby->form(), Box::Cranking);
        cranking->setFocus();
        QTest::keyClick(cranking, Qt::Key_A, Qt::ControlModifier);
    }

    QWidget *window = nullptr;
    pagekit::NumberBox *cranking = nullptr;
};

// With the limits 2 to 255, the texts 3 and 30 are valid on the way and 300 is not. At that point
// the setup goes back to 7, the value from before the edit, rather than keeping the last valid 30.
TEST_F(TypedIntoStandby, TextOutsideTheRangeLeavesTheValueBeforeTheEditAndHoldsThePage)
{
    QTest::keyClicks(cranking, "300");
    EXPECT_EQ(project().standbySettings().CrankingTime(), 7) << "not the 30 typed on the way";
    EXPECT_TRUE(cranking->isMarked());
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "Cranking Time must be between 2 and 255 seconds!");
    // The mark and the status text appear while typing; validate() is what holds the page, with a
    // message carrying the two limits, and it leaves the focus in the box to be corrected.
    EXPECT_FALSE(standby->validate());
    EXPECT_EQ(lastMessage(), "833: 2, 255");
    EXPECT_TRUE(cranking->hasFocus());

    // Taking off the last 0 leaves 30, which is in range again, so it is stored at once and the
    // mark goes without the box being left.
    QTest::keyClick(cranking, Qt::Key_Backspace);
    EXPECT_EQ(project().standbySettings().CrankingTime(), 30);
    EXPECT_FALSE(cranking->isMarked());
    EXPECT_TRUE(standby->validate());
}

TEST_F(TypedIntoStandby, ABlankBoxOrASignAloneIsNoValue)
{
    // Both texts are what a user passes through on the way to a number. Each round selects and
    // deletes first, so the sign is typed into an empty box and not behind leftover text.
    for (const QString &text : {QString(), QStringLiteral("-")}) {
        SCOPED_TRACE(text.toStdString());
        QTest::keyClick(cranking, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cranking, Qt::Key_Delete);
        QTest::keyClicks(cranking, text);
        EXPECT_EQ(project().standbySettings().CrankingTime(), 7);
        EXPECT_TRUE(cranking->isMarked());
        EXPECT_FALSE(standby->validate());
    }
}

// SetUp() has selected the whole text, so an accepted paste would replace the 7. Dropping the
// other characters from "1x2 5" would give 125, a valid cranking time nobody entered; the box must
// refuse the paste as a whole and say in the status bar what it takes.
TEST_F(TypedIntoStandby, APasteTheBoxCannotTakeIsRefusedWholeWithAWord)
{
    const QString before = cranking->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("1x2 5"));
    QTest::keyClick(cranking, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cranking->text(), before) << "no digits of it run together";
    EXPECT_EQ(project().standbySettings().CrankingTime(), 7);
    EXPECT_EQ(host.statusTexts.last(), cranking->takesText());
    QTest::keyClick(cranking, Qt::Key_A, Qt::ControlModifier);
    // The same 125 as a clean number is taken, which shows that the refusal above was about the
    // text and not about pasting or the range.
    QGuiApplication::clipboard()->setText(QStringLiteral("125"));
    QTest::keyClick(cranking, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cranking->text(), "125");
    EXPECT_EQ(project().standbySettings().CrankingTime(), 125);
}

// This page does not stop the user from leaving, so validate() has to tidy up instead: it puts the
// stored value back into a marked box and clears the mark. Otherwise the box would go on showing a
// 0 that the setup never took.
TEST_F(StandbyPageTest, APrelubeBoxWithoutARangeMessageShowsItsStoredValueWhenThePageIsLeft)
{
    QWidget *window = prelube->widget();
    window->show();
    QApplication::setActiveWindow(window);
    // The on-time box can be edited once oscillating is ticked; without this click the keys below
    // would not reach an enabled box.
    prelube->form().oscillating->click();
    pagekit::NumberBox *onTime = prelube->form().onTime;
    ASSERT_TRUE(onTime->isEnabled());
    onTime->setFocus();
    QTest::keyClick(onTime, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(onTime, "0");
    EXPECT_EQ(project().standbySettings().PrelubeOnTime(), 1);
    EXPECT_TRUE(onTime->isMarked());
    EXPECT_TRUE(prelube->validate()) << "the Prelube page may always be left";
    EXPECT_EQ(onTime->text(), "1") << "never shown as if stored";
    EXPECT_FALSE(onTime->isMarked());
}

TEST_F(StandbyPageTest, PrelubeOfANewSetupShowsZeroTimesAsStored)
{
    const settings::ui::PrelubePageForm &f = prelube->form();
    EXPECT_FALSE(f.oscillating->isChecked());
    EXPECT_FALSE(f.preStart->isChecked());
    EXPECT_FALSE(f.interval->isEnabled());
    EXPECT_FALSE(f.start->isEnabled());
    EXPECT_EQ(f.onTimeUnit->text(), "Minute");
    EXPECT_EQ(f.offTimeUnit->text(), "Hour");
    EXPECT_TRUE(f.fixedTimeOption->isChecked());
    // Below the boxes' minimum of 1, shown as they are and never written back.
    EXPECT_EQ(f.fixedTime->text(), "0");
    EXPECT_EQ(f.timeout->text(), "0");
    // The changed flag is cleared before the page is filled again, so a write caused by merely
    // showing the zeros, such as raising them to the minimum of 1, would set it and fail the test.
    project().clearChanged();
    showProject();
    EXPECT_EQ(project().standbySettings().PrelubeStartFixedTime(), 0);
    EXPECT_EQ(project().standbySettings().PrelubeStartTimeout(), 0);
    EXPECT_FALSE(project().changed());
    EXPECT_TRUE(prelube->validate());
}

// Both boxes are wrong: Attempts 0 is below 1 and Cranking 1 is below 2. Although Cranking was
// edited last, Attempts comes first in the order of checks, so validate() stops there with one
// message and moves the user to that box.
TEST_F(StandbyPageTest, OnlyTheFirstFailingCheckIsReportedWithFocusOnItsBox)
{
    QWidget *window = standby->widget();
    window->show();
    QApplication::setActiveWindow(window);
    const settings::ui::StandbyPageForm &f = standby->form();
    typeInto(boxOf(f, Box::Attempts), "0");
    typeInto(boxOf(f, Box::Cranking), "1");
    EXPECT_FALSE(standby->validate());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(lastMessage(), "831: 1, 20");
    EXPECT_EQ(host.messages.last().style, 48u);
    EXPECT_TRUE(boxOf(f, Box::Attempts)->hasFocus());
}

// Zero is a valid entry for this box, so a check for "not zero" or "not empty" would be wrong
// here; the range runs from 0 to 30 with both ends included.
TEST_F(StandbyPageTest, CoolingTimeMayBeZeroButNotAboveThirty)
{
    const settings::ui::StandbyPageForm &f = standby->form();
    typeInto(boxOf(f, Box::Cooling), "0");
    EXPECT_TRUE(standby->validate());
    EXPECT_EQ(project().standbySettings().CoolingTime(), 0);
    typeInto(boxOf(f, Box::Cooling), "31");
    EXPECT_FALSE(standby->validate());
    EXPECT_EQ(lastMessage(), "832: 0, 30");
    EXPECT_EQ(project().standbySettings().CoolingTime(), 3) << "31 is not stored: the value before the edit";
}

// No validate() call is needed for this text: it comes with the keystroke that leaves the range,
// here the 1 that turns a valid 6 into 61.
TEST_F(StandbyPageTest, ATypedValueOutsideTheLimitsNamesTheRangeInTheStatusBar)
{
    typeInto(boxOf(standby->form(), Box::Delay), "61");
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "Delay Between Start Attempts must be between 2 and 60 seconds!");
    EXPECT_EQ(project().standbySettings().StartAttemptDelay(), 7)
        << "neither 61 nor the 6 typed on the way: the value before the edit";
}

// The values are read back without leaving the page or calling validate(). An edit writes its own
// member, so the cranking time still has its default after two other boxes were changed.
TEST_F(StandbyPageTest, EachEditIsStoredAtOnceAndTheUnitFollows)
{
    const settings::ui::StandbyPageForm &f = standby->form();
    typeInto(boxOf(f, Box::GenBreak), "1");
    EXPECT_EQ(project().standbySettings().GenBreakerDelay(), 1);
    EXPECT_EQ(f.genBreakUnit->text(), "Second");
    typeInto(boxOf(f, Box::Cooling), "1");
    EXPECT_EQ(f.coolingUnit->text(), "Minute");
    EXPECT_EQ(project().standbySettings().CrankingTime(), 7) << "other members stay";
}

TEST_F(StandbyPageTest, PreheatShowsForARelayInUseWithThePreheatFunction)
{
    // The local relay acts on the project's own record: what is set through it is what
    // refresh(project()) finds afterwards.
    setup::Relay relay = *project().relayCardRelays().item(3);
    ASSERT_TRUE(relay.SetFunctionCode(68));
    ASSERT_TRUE(standby->refresh(project()));
    // The function code alone is not enough; the relay must also be in use before the preheat part
    // shows. The page reads the relays in refresh(), so it is called after each change.
    EXPECT_TRUE(standby->form().preheat->isHidden());
    ASSERT_TRUE(relay.SetInUse(true));
    ASSERT_TRUE(standby->refresh(project()));
    EXPECT_FALSE(standby->form().preheat->isHidden());
}

// Two inputs make up the caption: the number picks "second" or "seconds", the override picks what
// follows. So 1 with the override gives "second, then Crank", and 5 without it gives "seconds,
// then Start Failure Alarm".
TEST_F(StandbyPageTest, TimeoutCaptionFollowsTheValueAndTheStoredOverride)
{
    const settings::ui::PrelubePageForm &f = prelube->form();
    // The order of clicks matters: pre-start and then the until-done option enable the group
    // holding the timeout box, and the fixed-time option has to be chosen again before its own box
    // is used.
    f.preStart->click();
    f.untilDoneOption->click();
    typeInto(f.timeout, "1");
    f.overrideAllowed->click();
    EXPECT_EQ(f.timeoutCaption->text(), "second, then Crank");
    EXPECT_TRUE(project().standbySettings().PrelubeOverride());
    f.overrideAllowed->click();
    typeInto(f.timeout, "5");
    EXPECT_EQ(f.timeoutCaption->text(), "seconds, then Start Failure Alarm");
    EXPECT_EQ(project().standbySettings().PrelubeStartTimeout(), 5);
    f.fixedTimeOption->click();
    typeInto(f.fixedTime, "1");
    EXPECT_EQ(f.fixedTimeCaption->text(), "second, then start");
}

// A group is enabled when pre-start is ticked and its own option is chosen. Unticking pre-start
// therefore disables the until-done group although that option was the last one picked. The
// oscillating interval does not depend on pre-start and is enabled while that is off.
TEST_F(StandbyPageTest, StartOptionEnablesItsOwnGroupOnlyWhilePreStartIsTicked)
{
    const settings::ui::PrelubePageForm &f = prelube->form();
    f.preStart->click();
    EXPECT_TRUE(project().standbySettings().PrelubeStartEnabled());
    EXPECT_TRUE(f.fixedTimeSet->isEnabled());
    EXPECT_FALSE(f.untilDoneSet->isEnabled());
    f.untilDoneOption->click();
    EXPECT_EQ(project().standbySettings().PrelubeStartMode(), 1);
    EXPECT_FALSE(f.fixedTimeSet->isEnabled());
    EXPECT_TRUE(f.untilDoneSet->isEnabled());
    f.preStart->click();
    EXPECT_FALSE(f.untilDoneSet->isEnabled());
    f.oscillating->click();
    EXPECT_TRUE(f.interval->isEnabled());
    EXPECT_TRUE(project().standbySettings().PrelubeIntervalEnabled());
}

// Mode 7 belongs to neither radio button. Showing it must not tick one as a fallback, since that
// would replace the stored mode just by opening the page.
TEST_F(StandbyPageTest, AStoredStartModeWithoutItsOptionShowsNeitherAndStays)
{
    ASSERT_TRUE(project().standbySettings().SetPrelubeStartMode(7));
    showProject();
    EXPECT_FALSE(prelube->form().fixedTimeOption->isChecked());
    EXPECT_FALSE(prelube->form().untilDoneOption->isChecked());
    EXPECT_EQ(project().standbySettings().PrelubeStartMode(), 7);
}

} // namespace
