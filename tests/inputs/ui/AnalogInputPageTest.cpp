// The Analog inputs page: the action rules with their questions, limits in
// tenths, the list's drops, the mode change, and screenshots.
#include "PageFixture.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/ui/AnalogDetailForm.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/RpmGraph.h"

#include "common/Catalogue.h"
#include "common/Messages.h"
#include "common/SignalMap.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "setup/MemberTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "ListClicks.h"

using namespace inputs;
using inputs::ui::AnalogInputPage;

namespace {

// The number comes from the member table, so the tests compare with the rule the page looks up and
// stay right when a range message gets another number.
int rangeMessageOf(setup::AnalogInputMember member)
{
    return setup::describe(member).rangeMessage;
}

// Gives the tests two ways to the same data. input() goes past the page straight to the project,
// and form() and list() act as the user does. A value set through input() reaches the form when
// the row is loaded next, so the tests set first and select afterwards.
class AnalogPage : public PageFixture<AnalogInputPage> {
protected:
    // Returned by value, yet a write through this temporary reaches the project: the tests set
    // with one input(2) and read the result back with another.
    setup::AnalogInput input(int channel) { return *project().analogInputs().item(channel); }
    inputs::ui::AnalogDetailForm &form() { return page->form(); }
    inputs::ui::InputList *list() { return page->list(); }
    // The user's click on the Active box of a selected input.
    void activate(int channel)
    {
        // The click must come after the selection, since with no row selected the Active box is
        // disabled. The assertion ends this helper and not the calling test, which then goes on
        // with an inactive input.
        select(channel);
        form().active->click();
        ASSERT_TRUE(input(channel).Active());
    }
    // The user types a value into a box, key by key (each number on the
    // way is taken), or pastes it whole.
    static void type(pagekit::NumberBox *box, const QString &text)
    {
        // With the old text selected the first key replaces it. Without this the digits would join
        // the number already in the box.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void paste(pagekit::NumberBox *box, const QString &text)
    {
        // QLineEdit::setText emits no textEdited, so the signal is sent by hand to make the text
        // count as an edit. The whole number arrives in one step: 9999 pasted is refused at once,
        // while 9999 typed passes 9 and 99, which a range of 0 to 100 takes.
        box->setText(text);
        emit box->textEdited(text);
    }
    // isVisibleTo tells whether the control would be seen if the page were shown. Plain isVisible
    // is false for a page without a window on the screen, which is how many of these tests run.
    bool usable(QWidget *control) { return control->isEnabled() && control->isVisibleTo(page->widget()); }
    // A catalogue of one engine-bus signal whose offset is -40.
    void useCoolantCatalogue()
    {
        // The program state takes ownership of the catalogue through the move below, so the local
        // pointer is empty afterwards. The text is parsed first, and a parse failure returns
        // before the old catalogue is replaced.
        auto catalogue = std::make_unique<common::Catalogue>();
        ASSERT_TRUE(catalogue->initFromData(R"(<parvel><j1939s>
  <j1939 type="analog" id="18FEEE00" position="1" size="1">
    <description>Coolant Temperature</description><units>C</units><offset>-40</offset>
  </j1939></j1939s></parvel>)"));
        host.programState.setCatalogue(std::move(catalogue));
    }
};

TEST_F(AnalogPage, NewSetupListsSeventeenInputsNoneSelected)
{
    // ASSERT and not EXPECT, because the lines below read rows by channel number and need them to
    // exist.
    ASSERT_EQ(list()->topLevelItemCount(), 17);
    EXPECT_EQ(list()->row(5)->text(1), "27-28 (ZL-2:1-2)");
    // After the refresh of all pages an inactive engine-bus input shows its terminal.
    EXPECT_EQ(list()->row(14)->text(1), "J1939/J1587");
    // Channels count from 1, so 0 is free to mean that no input is selected. The form is then
    // locked as a whole, as the three controls below show.
    EXPECT_EQ(list()->selectedChannel(), 0);
    EXPECT_FALSE(form().active->isEnabled());
    EXPECT_FALSE(form().description->isEnabled());
    EXPECT_FALSE(form().limit[0]->isEnabled());
}

TEST_F(AnalogPage, ShowsStoredTenthsDividedByTen)
{
    // Stored values are whole tenths: 1000 is shown as 100.0 and -25 as -2.5. Active and an action
    // are set as well, since an inactive input has read-only range boxes and the limit box needs
    // an action that uses it.
    ASSERT_TRUE(input(2).SetSensorMax(1000) && input(2).SetLimit(0, -25) && input(2).SetAction(Alarm) &&
                input(2).SetActive(true) && input(2).SetUnits(" Bar "));
    select(2);
    EXPECT_EQ(form().sensorMax->value(), 100.0);
    EXPECT_EQ(form().limit[0]->value(), -2.5);
    // The stored text has a space on both sides and the form shows it trimmed.
    EXPECT_EQ(form().units->currentText(), "Bar");
    EXPECT_TRUE(usable(form().limit[0]));
    EXPECT_FALSE(form().sensorMax->isReadOnly());
}

TEST_F(AnalogPage, TypedLimitsAreStoredInTenthsHalvesToEven)
{
    // A newly activated terminal input has a sensor range of 0.0 to 100.0, so the limits typed
    // below lie inside it.
    activate(3);
    choose(form().action, WarningAndAlarm);
    // 1.25 is 12.5 tenths, exactly between two whole numbers, and goes to the even one, 12.
    // Rounding halves up would store 13.
    type(form().limit[0], "1.25");
    EXPECT_EQ(input(3).Limit(0), 12);
    type(form().limit[1], "10.5");
    EXPECT_EQ(input(3).Limit(1), 105);
    // The maximum may be raised above the limits already stored; 250.5 becomes 2505 tenths.
    type(form().sensorMax, "250.5");
    EXPECT_EQ(input(3).SensorMax(), 2505);
}

// The locale's separator (a point here) is the one decimal mark: the
// other one, or a mark in a whole-seconds box, is refused with a word, and
// the digits after it do not run together with those before.
TEST_F(AnalogPage, ASeparatorTheBoxCannotTakeIsRefusedWithAWordAndNoDigitsJoin)
{
    activate(3);
    // The test types a comma as the wrong mark, so it means something only where the point is the
    // decimal mark. Under another locale it stops here.
    ASSERT_EQ(QLocale().decimalPoint(), ".");
    // The keys 1 and 2 are taken and store 120 tenths. The comma is refused, and the 5 after it is
    // dropped too, since 12 followed by 5 would read as 125.
    type(form().sensorMax, "12,5");
    EXPECT_EQ(form().sensorMax->text(), "12");
    EXPECT_EQ(input(3).SensorMax(), 120) << "not 125";
    // The refusal shows the box's own sentence about what it takes, so the user learns which form
    // of number to type.
    EXPECT_EQ(host.statusTexts.last(), form().sensorMax->takesText());
    choose(form().action, Warning);
    // Keys sent to a disabled box change nothing, and the checks below would then fail for the
    // wrong reason. An action other than none enables the delay.
    ASSERT_TRUE(form().alarmDelay->isEnabled());
    type(form().alarmDelay, "7.5");
    EXPECT_EQ(form().alarmDelay->text(), "7");
    EXPECT_EQ(input(3).AlarmDelay(), 7) << "not 75";
    EXPECT_EQ(host.statusTexts.last(), "This box takes whole numbers only.");
}

TEST_F(AnalogPage, J1939LimitsCountFromTheSignalsOffset)
{
    useCoolantCatalogue();

    // IdHigh and IdLow are the two halves of the catalogue's id 18FEEE00. The stored record has to
    // match the catalogue's entry for the list to find it.
    setup::SignalRecord coolant;
    coolant.IdHigh = 0x18FE;
    coolant.IdLow = 0xEE00;
    coolant.Position = 16;
    ASSERT_TRUE(input(3).SetInputType(J1939) && input(3).SetAction(Warning) && input(3).SetActive(true) &&
                input(3).SetLimit(1, 1200) && input(3).SetSignal(coolant));
    // Showing the input selects its stored signal in the engine-bus list.
    select(3);
    // The offset is that of the signal selected in the list, so without this selection the numbers
    // below would count from 0.
    ASSERT_EQ(form().signal->currentIndex(), 0);
    // The stored value counts from the offset: 1200 tenths is 120.0, and 120.0 - 40 is shown as
    // 80.0.
    EXPECT_EQ(form().limit[1]->value(), 80.0);
    type(form().limit[1], "10.5");
    // The way back subtracts the offset: 10.5 + 40 is 50.5, stored as 505.
    EXPECT_EQ(input(3).Limit(1), 505);

    // With no signal chosen the offset is 0.
    form().signal->setCurrentIndex(-1);
    // The same text now stores 105 and not 505, so the offset is read at each edit and not kept
    // from the signal chosen before.
    type(form().limit[1], "10.5");
    EXPECT_EQ(input(3).Limit(1), 105);
}

// A J1587 input shows its limits without the signal's offset, so it stores
// them without it too: what the user typed is what comes back.
TEST_F(AnalogPage, J1587LimitsComeBackAsTyped)
{
    useCoolantCatalogue();

    // The same stored 1200 as in the J1939 test shows here as 120.0 and not as 80.0, although the
    // catalogue is loaded.
    ASSERT_TRUE(input(3).SetInputType(J1587) && input(3).SetAction(Warning) && input(3).SetActive(true) &&
                input(3).SetLimit(1, 1200));
    select(3);
    EXPECT_EQ(form().limit[1]->value(), 120.0);
    // A signal with an offset of -40 is chosen on purpose. If storing used the offset and showing
    // did not, 10.5 would be kept as 505 and come back as 50.5.
    chooseAt(form().signal, 0);
    type(form().limit[1], "10.5");
    EXPECT_EQ(input(3).Limit(1), 105);
    // Going to another input and back reloads the box from the project. Without it the last check
    // would read the typed text itself.
    select(2);
    select(3);
    EXPECT_EQ(form().limit[1]->value(), 10.5);
}

TEST_F(AnalogPage, OutOfRangeStatusStaysUntilABoxInRangeGetsTheFocus)
{
    const auto focus = [](QWidget *box) {
        // The page is not shown here, so setFocus would bring no focus event. The event is sent to
        // the box directly to run the page's reaction to it.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(box, &in);
    };
    activate(2);
    choose(form().action, Alarm);
    // Set behind the form, so that the held value differs from the default 0 and the refusal can
    // be told from a reset.
    ASSERT_TRUE(input(2).SetLimit(0, 50));
    paste(form().limit[0], "9999");
    EXPECT_EQ(input(2).Limit(0), 50);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "Both Limit values must be inside the Sensor Range (0.0 - 100.0)!");

    // A range box is checked against the stored value of its partner: -4000 is below the maximum
    // of 100.0 and still refused, and the text names that maximum.
    paste(form().sensorMin, "-4000");
    EXPECT_EQ(host.statusTexts.last(), "Sensor Range Min must be less than Sensor Range Max (100.0)!");
    paste(form().sensorMax, "4000");
    EXPECT_EQ(host.statusTexts.last(), "Sensor Range Max must be between Sensor Range Min (0.0) and 3275!");
    // Neither refused text has reached the project, although both boxes still show it.
    EXPECT_EQ(input(2).SensorMin(), 0);
    EXPECT_EQ(input(2).SensorMax(), 1000);

    const qsizetype shown = host.statusTexts.size();
    // Both boxes hold refused numbers, 4000 and 9999. Focus on them must add no status text, or
    // the message that explains the mistake would be gone before it is corrected.
    focus(form().sensorMax);
    focus(form().limit[0]);
    EXPECT_EQ(host.statusTexts.size(), shown);
    // Typing 5 brings the box back into 0.0 to 100.0. The focus event after it may then clear the
    // line, which is done by sending an empty text.
    type(form().limit[0], "5");
    focus(form().limit[0]);
    ASSERT_GT(host.statusTexts.size(), shown);
    EXPECT_TRUE(host.statusTexts.last().isEmpty());
}

TEST_F(AnalogPage, ATypedTextOutsideTheRangeKeepsTheValueBeforeTheEditAndThePageOnView)
{
    // hasFocus is checked below, and a widget can have the focus only in a shown, active window.
    page->widget()->show();
    activate(2);
    choose(form().action, Alarm);
    QApplication::setActiveWindow(page->widget());
    form().sensorMax->setFocus();
    // On the way to 4000 the box passes 4, 40 and 400, which are valid and stored in turn. The
    // last key goes beyond 3275, and the input returns to the 1000 it had before the edit, not to
    // 400 typed on the way.
    type(form().sensorMax, "4000");
    EXPECT_EQ(input(2).SensorMax(), 1000) << "no number on the way to 4000 is kept";
    // The box keeps the refused text and carries a mark, since text and stored value now differ.
    // That difference is also what makes validate() fail.
    EXPECT_TRUE(form().sensorMax->isMarked());
    EXPECT_EQ(host.statusTexts.last(), "Sensor Range Max must be between Sensor Range Min (0.0) and 3275!");
    EXPECT_FALSE(page->validate()) << "the box shows what the input does not hold";
    EXPECT_EQ(messageIds(), QList<int>{rangeMessageOf(setup::AnalogInputMember::SensorMax)});
    // The refusal leaves the cursor in the box at fault, so the user can correct the number at
    // once.
    EXPECT_TRUE(form().sensorMax->hasFocus());

    // The limits of a terminal input lie within its sensor range.
    type(form().sensorMax, "50");
    form().limit[0]->setFocus();
    // The 7 on the way is inside 0.0 to 50.0 and taken for a moment. With 75 the limit goes back
    // to 0, its value before this edit.
    type(form().limit[0], "75");
    EXPECT_EQ(input(2).Limit(0), 0);
    EXPECT_EQ(host.statusTexts.last(), "Both Limit values must be inside the Sensor Range (0.0 - 50.0)!");
    type(form().limit[0], "45");
    EXPECT_EQ(input(2).Limit(0), 450);
    // The page may be left again once both boxes show what the input holds.
    EXPECT_TRUE(page->validate());
}

TEST_F(AnalogPage, ClassifiableProjectRefusesShutdownBelowTheLimit)
{
    ASSERT_TRUE(project().mainSettings().SetClassifiable(true));
    // The input starts with Alarm below the limit, which is allowed in a classifiable project.
    // Only the change to a shutdown action breaks the rule.
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetAction(Alarm) &&
                input(4).SetActionDirection(kBelowLimit));
    select(4);
    choose(form().action, Shutdown);
    EXPECT_EQ(messageIds(), QList<int>{165});
    EXPECT_EQ(input(4).Action(), Alarm);
    // A refused choice has to be undone in the list as well as kept out of the project. The action
    // is read by its data, since the number of rows in this list changes with the operation mode.
    EXPECT_EQ(form().action->currentData().toInt(), Alarm);
    // The page puts the old action back by itself and must not take that for a user's choice. The
    // flag that tells the two apart has to be down again afterwards, or later real choices would
    // be ignored.
    EXPECT_FALSE(host.programState.fillingControls());

    // Above the limit the same choice is taken.
    chooseAt(form().direction, kAboveLimit);
    choose(form().action, WarningAndShutdown);
    EXPECT_EQ(input(4).Action(), WarningAndShutdown);
    // The list of messages is not cleared in between, so a single 165 here means that this choice
    // raised no second one.
    EXPECT_EQ(messageIds(), QList<int>{165});

    // And the direction below is then refused with the same message.
    chooseAt(form().direction, kBelowLimit);
    // The rule holds from both sides: whichever of action and direction is chosen last is the one
    // refused, and the other stays.
    EXPECT_EQ(messageIds(), (QList<int>{165, 165}));
    EXPECT_EQ(input(4).ActionDirection(), kAboveLimit);
    EXPECT_EQ(form().direction->currentIndex(), kAboveLimit);
}

// The parameter is the button the user answers with, so both answers run through the same steps.
class AnalogRunSignal : public AnalogPage, public ::testing::WithParamInterface<int> {};

TEST_P(AnalogRunSignal, NoneOnARunSignalAsksFirst)
{
    const int answer = GetParam();
    // The run signal is what makes the question necessary: an input without an action cannot go on
    // as a run signal.
    ASSERT_TRUE(input(6).SetActive(true) && input(6).SetAction(Alarm) &&
                input(6).SetAdditionalRunDetection(true));
    select(6);
    // The host looks its answers up by message number. The answer must be in place before the
    // choice, because the question is asked while the choice is handled.
    host.answers[kRunSignalDropQuestion] = answer;
    choose(form().action, NoAction);
    EXPECT_EQ(messageIds(), QList<int>{kRunSignalDropQuestion});
    const bool yes = answer == common::messages::Yes;
    // Yes drops action and run signal together, and No keeps both. The form is checked beside the
    // project, since after No the list has to return to Alarm.
    EXPECT_EQ(input(6).Action(), yes ? NoAction : Alarm);
    EXPECT_EQ(form().action->currentData().toInt(), yes ? NoAction : Alarm);
    EXPECT_EQ(input(6).AdditionalRunDetection(), !yes);
    EXPECT_EQ(form().additionalRunDetection->isChecked(), !yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalogRunSignal,
                         ::testing::Values(int(common::messages::Yes), int(common::messages::No)),
                         [](const auto &info) {
                             return std::string(info.param == common::messages::Yes ? "Yes" : "No");
                         });

TEST_F(AnalogPage, ShiftDropsTheRunSignalWithoutAQuestion)
{
    ASSERT_TRUE(input(6).SetActive(true) && input(6).SetAction(Alarm) &&
                input(6).SetAdditionalRunDetection(true));
    select(6);
    // The spy has to be connected before the choice, as it counts only what is sent afterwards.
    QSignalSpy runSignals(&host.notes, &pagekit::Notifications::runSignalsChanged);
    holdShift();
    choose(form().action, NoAction);
    // Shift stands for the answer Yes: the result is the same as above, without the question. The
    // other pages are still told, once.
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(input(6).Action(), NoAction);
    EXPECT_FALSE(input(6).AdditionalRunDetection());
    EXPECT_EQ(runSignals.count(), 1);
}

TEST_F(AnalogPage, RpmDependentInputsShareOneEngineSpeedPair)
{
    // Input 2 has an engine-speed action but is not active, so it does not own the speeds. Input 4
    // is active and does.
    ASSERT_TRUE(input(2).SetAction(RpmDependentShutdown));
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetAction(RpmDependentAlarm) &&
                input(4).SetRPMPoint(0, 800) && input(4).SetRPMPoint(1, 1500));
    activate(7);
    // The new input takes the pair 800 and 1500 from input 4 in place of its own speeds.
    choose(form().action, RpmDependentWarning);
    EXPECT_EQ(input(7).RPMPoint(0), 800);
    EXPECT_EQ(input(7).RPMPoint(1), 1500);
    EXPECT_EQ(form().setpointRpm[0]->value(), 800.0);
    // The speed boxes are locked because the pair is changed at input 4. The setpoint values below
    // stay input 7's own and can be edited.
    EXPECT_FALSE(form().setpointRpm[0]->isEnabled());
    EXPECT_FALSE(form().setpointRpm[1]->isEnabled());
    EXPECT_TRUE(usable(form().setpoint[0]));
    // The setpoints take the place of the plain limits, so the limit boxes must not be open at the
    // same time.
    EXPECT_FALSE(usable(form().limit[0]));
    EXPECT_TRUE(form().rpmGraph->isVisibleTo(page->widget()));
    // The inactive input has lost its engine-speed action on the way, and its row is redrawn: the
    // icon equals that of input 1, which was not touched.
    EXPECT_EQ(input(2).Action(), NoAction);
    EXPECT_TRUE(sameIcon(list()->row(2)->icon(0), list()->row(1)->icon(0)));
}

TEST_F(AnalogPage, TheSharedEngineSpeedsStayOnePairAndTheirOwnersToChange)
{
    page->widget()->show();
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetAction(RpmDependentAlarm) &&
                input(4).SetRPMPoint(0, 800) && input(4).SetRPMPoint(1, 1500));
    const auto clickChannel = [this](int channel) {
        // The helper wants a row number, while row() finds the item by channel, so the item's
        // place in the list is looked up first.
        pagetest::clickRow(list(), list()->indexOfTopLevelItem(list()->row(channel)), 2);
    };
    clickChannel(7);
    // A check box reacts to clicks on its square and text, not on empty space to the right of
    // them. Six pixels from the left edge is on the square, where the widget's centre may miss it.
    QTest::mouseClick(form().active, Qt::LeftButton, {}, QPoint(6, form().active->height() / 2));
    choose(form().action, RpmDependentWarning);
    QList<double> speeds;
    // The x of a curve point is an engine speed. Finding 800 and 1500 shows that the graph was
    // redrawn with the pair taken over and not left at the speeds before.
    for (const QPointF &point : form().rpmGraph->points())
        speeds << point.x();
    EXPECT_TRUE(speeds.contains(800.0) && speeds.contains(1500.0)) << "the graph shows the speeds taken";

    clickChannel(4);
    clickChannel(7);
    // The lock has to be worked out again when the row is loaded, and not just when the action is
    // chosen.
    EXPECT_FALSE(form().setpointRpm[0]->isEnabled()) << "shown again, the speeds stay input 4's";
    EXPECT_FALSE(form().setpointRpm[1]->isEnabled());

    clickChannel(4);
    // At its owner the pair is open. Without this check the typing below could run into a locked
    // box.
    ASSERT_TRUE(form().setpointRpm[1]->isEnabled());
    form().setpointRpm[1]->setFocus();
    type(form().setpointRpm[1], "1600");
    EXPECT_EQ(input(4).RPMPoint(1), 1600);
    // A change at the owner is written to the sharing input in the same step, although that input
    // is not on view. If it waited until input 7 was shown, a save in between would hold two
    // pairs.
    EXPECT_EQ(input(7).RPMPoint(1), 1600) << "one pair: no drift";
    EXPECT_EQ(input(7).RPMPoint(0), 800);
}

TEST_F(AnalogPage, RpmPointsOutOfOrderKeepTheRowOnView)
{
    activate(3);
    choose(form().action, RpmDependentAlarm);
    // Both numbers are accepted one by one, because a pair has to pass through a wrong order while
    // it is being edited. The order is checked when the row or the page is left.
    type(form().setpointRpm[0], "1300");
    type(form().setpointRpm[1], "1200");
    host.messages.clear();
    select(5);
    EXPECT_EQ(messageIds(), QList<int>{kRpmPointsOrderMessage});
    // The argument is the first speed, the lowest value the second one may have.
    EXPECT_EQ(host.messages.first().args.first(), "1300");
    EXPECT_EQ(list()->selectedChannel(), 3);
    EXPECT_FALSE(page->validate());
    // A drag may not start either, and asks nothing.
    EXPECT_FALSE(page->dragMayStart());
    // The refused selection and validate() gave one message each. The drag check reaches the same
    // verdict silently, or a third would be here.
    EXPECT_EQ(host.messages.size(), 2);

    // Equal speeds pass, so the rule is first speed not above the second: 1300 and 1300 is in
    // order, 1300 and 1200 is not.
    type(form().setpointRpm[1], "1300");
    EXPECT_TRUE(page->validate());
    select(5);
    EXPECT_EQ(list()->selectedChannel(), 5);
}

TEST_F(AnalogPage, AfterARefusedClickTheEditsGoToTheInputOnView)
{
    page->widget()->show();
    activate(3);
    choose(form().action, RpmDependentAlarm);
    type(form().setpointRpm[0], "1300");
    type(form().setpointRpm[1], "1200");
    host.messages.clear();
    // A real click moves the tree's highlight before the page can refuse, which a selection from
    // code may not show. The page therefore has to move the highlight back itself.
    pagetest::clickRow(list(), list()->indexOfTopLevelItem(list()->row(5)), 2);
    EXPECT_EQ(messageIds(), QList<int>{kRpmPointsOrderMessage});
    EXPECT_EQ(list()->selectedChannel(), 3);
    EXPECT_EQ(list()->currentItem(), list()->row(3)) << "the highlighted row is the input on view";
    // Both the current item and the selection are checked, since Qt keeps them apart and one could
    // stay on row 5.
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first(), list()->row(3));
    form().description->setFocus();
    form().description->selectAll();
    QTest::keyClicks(form().description, "Oil");
    // The edit must land in the input on view. If the page had noted channel 5 before refusing,
    // the text would have gone there.
    EXPECT_EQ(input(3).Description(), "Oil");
    EXPECT_TRUE(input(5).Description().isEmpty());
    EXPECT_EQ(list()->row(3)->text(2), "Oil");
}

TEST_F(AnalogPage, ALimitOutsideTheSensorRangeKeepsTheInputOnView)
{
    page->widget()->show();
    activate(3);
    choose(form().action, Warning);
    form().limit[1]->setFocus();
    // The order matters: 8.0 is valid while the maximum is 100.0, and lowering the maximum to 5.0
    // afterwards leaves the limit outside. The maximum is taken all the same, and the conflict is
    // found on leaving the row.
    type(form().limit[1], "8");
    ASSERT_EQ(input(3).Limit(1), 80);
    form().sensorMax->setFocus();
    type(form().sensorMax, "5");
    ASSERT_EQ(input(3).SensorMax(), 50);
    host.messages.clear();
    pagetest::clickRow(list(), list()->indexOfTopLevelItem(list()->row(5)), 2);
    ASSERT_EQ(messageIds(), QList<int>{rangeMessageOf(setup::AnalogInputMember::Limit)});
    // The arguments are the sensor range as shown, 0.0 and 5.0, and not the stored tenths.
    EXPECT_EQ(host.messages.first().args, (QStringList{"0.0", "5.0"}));
    EXPECT_EQ(list()->selectedChannel(), 3);
    EXPECT_FALSE(page->validate()) << "nor may the page be left";
    // The focus was in the maximum's box and is moved to the limit, the value the message is
    // about.
    EXPECT_TRUE(form().limit[1]->hasFocus());

    type(form().limit[1], "4");
    EXPECT_TRUE(page->validate());
}

TEST_F(AnalogPage, AnInvertedSensorRangeKeepsTheInputOnView)
{
    page->widget()->show();
    // The setters take values without comparing the pair, so a range from 12.0 down to 10.0 can be
    // in a project. The form would refuse it when typed.
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetSensorMin(120) && input(4).SetSensorMax(100));
    // The values were set behind the page, which reads them again here as after opening a project.
    ASSERT_TRUE(page->showSetup(project()));
    // An input with a bad range can still be entered. The check is made on the way out, where it
    // can be corrected.
    pagetest::clickRow(list(), list()->indexOfTopLevelItem(list()->row(4)), 2);
    host.messages.clear();
    pagetest::clickRow(list(), list()->indexOfTopLevelItem(list()->row(6)), 2);
    ASSERT_EQ(messageIds(), QList<int>{rangeMessageOf(setup::AnalogInputMember::SensorMin)});
    // The one argument is the maximum, 100 tenths, below which the minimum has to lie.
    EXPECT_EQ(host.messages.first().args, QStringList{"10.0"});
    EXPECT_EQ(list()->selectedChannel(), 4);
}

TEST_F(AnalogPage, AStoredEngineSpeedBelowTheBoxesMinimumLeavesTheBox)
{
    ASSERT_TRUE(input(3).SetRPMPoint(0, 900) && input(5).SetRPMPoint(0, 50) && input(5).SetRPMPoint(1, 1400));
    // Input 3 is shown first so that the box holds 900 before input 5 comes with 50. The second
    // speed, 1400, is within the box's range and is shown.
    select(3);
    select(5);
    EXPECT_EQ(form().setpointRpm[0]->value(), 900.0);
    EXPECT_EQ(form().setpointRpm[1]->value(), 1400.0);
}

TEST_F(AnalogPage, AlarmDelayUnitAndZeroNotice)
{
    activate(1);
    choose(form().action, Alarm);
    type(form().alarmDelay, "1");
    EXPECT_EQ(input(1).AlarmDelay(), 1);
    EXPECT_EQ(form().alarmDelayUnit->text(), "Second");
    type(form().alarmDelay, "0");
    // The unit is singular for exactly 1, so 0 goes back to the plural.
    EXPECT_EQ(form().alarmDelayUnit->text(), "Seconds");
    // isHidden asks for the notice's own state. The page is not on the screen, so isVisible would
    // be false either way.
    EXPECT_FALSE(form().zeroDelayNotice->isHidden());
}

TEST_F(AnalogPage, InitialDelayOnlyWithActionOnRunOnly)
{
    activate(1);
    choose(form().action, Warning);
    // An action alone does not open the initial delay; it also needs the box for action on RUN
    // only, ticked in the next step.
    EXPECT_FALSE(form().initialDelay->isEnabled());
    form().alarmOnRunOnly->click();
    EXPECT_TRUE(input(1).AlarmOnRunOnly());
    EXPECT_TRUE(form().initialDelay->isEnabled());
    EXPECT_FALSE(form().initialDelayNotice->isHidden());
    choose(form().action, NoAction);
    // The box for RUN only was not unticked, so taking away the action is enough to lock the delay
    // again.
    EXPECT_FALSE(form().initialDelay->isEnabled());
}

TEST_F(AnalogPage, ShiftClickNamesTheChannelAndShowsTheLongDescriptionNotice)
{
    // Shift must be down before the click on Active, as that click is what gives the empty
    // description its name.
    holdShift();
    activate(8);
    EXPECT_EQ(input(8).Description(), "Analog Input 8");
    EXPECT_EQ(list()->row(8)->text(2), "Analog Input 8");
    form().description->setFocus();
    form().description->selectAll();
    // The 24 characters are stored whole. The notice about a long description is a hint and cuts
    // nothing.
    QTest::keyClicks(form().description, "Lubricating oil pressure");
    EXPECT_EQ(input(8).Description(), "Lubricating oil pressure");
    EXPECT_FALSE(form().longDescriptionNotice->isHidden());

    form().active->click();
    // Unticking Active empties the description, here a text the user typed and no longer the name
    // given by Shift.
    EXPECT_TRUE(input(8).Description().isEmpty());
}

TEST_F(AnalogPage, APastedDescriptionLosesOnlyTheCharacterTheUnitLacks)
{
    activate(2);
    ASSERT_TRUE(input(2).SetDescription("Fuel"));
    // SetDescription goes past the form, so the row is left and entered again to load the text.
    select(3);
    select(2);
    // Counted from here, so that a beep from the steps before does not matter.
    const int beeps = host.beeps;
    form().description->setFocus();
    form().description->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Fuel € level"));
    QTest::keyClick(form().description, Qt::Key_V, Qt::ControlModifier);
    // Two spaces remain, one from each side of the removed character. The paste is filtered
    // character by character and not refused as a whole.
    EXPECT_EQ(input(2).Description(), "Fuel  level");
    EXPECT_EQ(form().description->text(), "Fuel  level");
    EXPECT_EQ(host.beeps, beeps + 1);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    // The status names the character left out, as the user cannot see in the box what is missing.
    EXPECT_TRUE(host.statusTexts.last().contains(QString::fromUtf8("€")))
        << qPrintable(host.statusTexts.last());
}

TEST_F(AnalogPage, AStoredDescriptionTheUnitLacksIsShownUntilTheFirstEdit)
{
    // A project written elsewhere holds a character the filter refuses.
    ASSERT_TRUE(input(2).SetActive(true) && input(2).SetDescription(QString::fromUtf8("Tank §")));
    select(2);
    // Loading must not filter: to look at an input would otherwise change the project.
    EXPECT_EQ(form().description->text(), QString::fromUtf8("Tank §"));
    // The first edit leaves out what the unit cannot show, as a paste does.
    QTest::keyClicks(form().description, "x");
    // The key makes the text "Tank §x", and the filter then takes the § out of the whole text, not
    // just out of what was typed.
    EXPECT_EQ(input(2).Description(), "Tank x");
    EXPECT_EQ(form().description->text(), "Tank x");
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(AnalogPage, CommentsKeepAtMostTheirLength)
{
    activate(2);
    // Set from code in one step, so the cut must come from the reaction to the changed text and
    // not from a filter on keys.
    form().comments->setPlainText(QString(600, QLatin1Char('c')));
    EXPECT_EQ(input(2).Comments().size(), 512);
    // The box is cut together with the stored text. If it kept 600 characters, the user would see
    // 88 that are not in the project.
    EXPECT_EQ(form().comments->toPlainText().size(), 512);
}

TEST_F(AnalogPage, ActiveBoxCountsAndTellsTheRelayPage)
{
    QSignalSpy expansion(&host.notes, &pagekit::Notifications::expansionInputsChanged);
    activate(7);
    activate(9);
    // One note for each activation, so a page that depends on these inputs can follow without
    // asking.
    EXPECT_EQ(expansion.count(), 2);
    bool counted = false;
    // The count is looked for among the page's labels by its text, so the test does not depend on
    // where the label is placed.
    for (QLabel *label : page->widget()->findChildren<QLabel *>())
        counted = counted || label->text() == "2 Active";
    EXPECT_TRUE(counted);
}

TEST_F(AnalogPage, InactiveDescribedRowIsRedAndBold)
{
    // The description is what makes the row stand out: it tells that somebody meant to use this
    // input, while it is not active.
    ASSERT_TRUE(input(10).SetDescription("Exhaust"));
    select(10);
    EXPECT_TRUE(rowBold(10));
    EXPECT_EQ(list()->row(10)->foreground(1).color(), QColor(255, 72, 72));
    EXPECT_FALSE(form().inactiveNotice->isHidden());
    EXPECT_TRUE(form().sensorMin->isReadOnly());
    form().active->click();
    // The click on Active takes away mark and notice at once, without a new selection.
    EXPECT_FALSE(rowBold(10));
    EXPECT_TRUE(form().inactiveNotice->isHidden());
}

TEST_F(AnalogPage, InputTypeListFollowsTheChannel)
{
    // Channels 1, 7 and 15 stand for three groups with different type lists, so the list is filled
    // anew on selection. A row number means a different type from one channel to another, which is
    // why types are compared by data.
    select(1);
    EXPECT_EQ(form().inputType->count(), 5);
    select(7);
    EXPECT_EQ(form().inputType->count(), 4);
    select(15);
    EXPECT_EQ(form().inputType->count(), 2);
    EXPECT_EQ(form().inputType->currentData().toInt(), J1939);
    // Before a new setup the list goes back to a neutral state with 3 entries and the first
    // selected, whatever channel was on view.
    emit host.notes.newSetupComing();
    EXPECT_EQ(form().inputType->count(), 3);
    EXPECT_EQ(form().inputType->currentIndex(), 0);
}

TEST_F(AnalogPage, EnteringEmergencyShowsTheConvertedActionsAndKeepsTheSelectedRow)
{
    // Two kinds of shutdown are prepared, a plain one and an engine-speed one, on an active and an
    // inactive input.
    ASSERT_TRUE(input(2).SetActive(true) && input(2).SetAction(WarningAndShutdown));
    ASSERT_TRUE(input(14).SetAction(RpmDependentShutdown));
    select(14);
    // In Emergency shutdown actions are turned into their alarm forms, in the whole project and
    // not just at the input on view.
    changeOperationMode(common::codewords::kEmergency);
    EXPECT_EQ(input(2).Action(), WarningAndAlarm);
    EXPECT_EQ(input(14).Action(), RpmDependentAlarm);
    EXPECT_EQ(list()->selectedChannel(), 14);
    // The action list loses three entries, 6 in place of 9. The selected entry has to be found
    // again by its code after the refill.
    EXPECT_EQ(form().action->count(), 6);
    EXPECT_EQ(form().action->currentData().toInt(), RpmDependentAlarm);
    EXPECT_EQ(form().inputType->count(), 2);
    EXPECT_TRUE(sameIcon(list()->row(2)->icon(0), common::ui::stateIcons().analog.icon(
                                                      analogIconIndex(WarningAndAlarm, false, false, true))));

    // Leaving Emergency changes no input; with no row selected none is afterwards.
    select(14);
    // The selection is dropped so that the refresh after the mode change has no row to restore. It
    // must not pick one by itself.
    list()->selectRow(0);
    changeOperationMode(0);
    // The conversion is not undone: the project does not remember which alarms were shutdowns
    // before.
    EXPECT_EQ(input(2).Action(), WarningAndAlarm);
    EXPECT_EQ(list()->selectedChannel(), 0);
    EXPECT_EQ(form().action->count(), 9);
}

TEST_F(AnalogPage, LoadingARowGivesTheFillingFlagsBackTheirValues)
{
    // Loading a row raises the flag for its own work. If it simply cleared the flag at the end, a
    // caller still filling controls would lose its protection, so the earlier value is put back,
    // here true.
    host.programState.setFillingControls(true);
    select(3);
    EXPECT_TRUE(host.programState.fillingControls());
    host.programState.setFillingControls(false);
    // The same with the flag down at the start. Together the two cases rule out a fixed value at
    // the end.
    select(4);
    EXPECT_FALSE(host.programState.fillingControls());
}

// Starts from one filled engine-bus input, number 14, selected. The drops then show what goes to
// the target and what stays at the source.
class AnalogDrop : public AnalogPage {
protected:
    void SetUp() override
    {
        // The base creates page and project, so it has to run before input() is used.
        AnalogPage::SetUp();
        ASSERT_TRUE(input(14).SetActive(true) && input(14).SetDescription("Coolant") &&
                    input(14).SetAction(WarningAndAlarm) && input(14).SetLimit(1, 900));
        select(14);
    }
    void drop(int source, int target, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Calls the list's drop step directly, since a real drag would run a loop of its own and
        // wait for the mouse. Without a key the drop is a move, with Ctrl a copy.
        list()->dropRow(rowKey(source), list()->row(target), keys);
    }
};

TEST_F(AnalogDrop, MoveOfChannelFourteenOntoThree)
{
    drop(14, 3);
    // The target was inactive, so nothing is lost and no question is asked.
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_TRUE(input(3).Active());
    EXPECT_EQ(input(3).Description(), "Coolant");
    EXPECT_EQ(input(3).InputType(), J1939);
    EXPECT_FALSE(input(14).Active());
    // The source keeps the engine-bus type after the move, while its other values are cleared.
    EXPECT_EQ(input(14).InputType(), J1939);
    // A cleared input has a sensor maximum of 100 tenths, which is 10.0.
    EXPECT_EQ(input(14).SensorMax(), 100);
    // The selection follows the moved input to its new channel, and the form is loaded from there:
    // 900 tenths shows as 90.0.
    EXPECT_EQ(list()->selectedChannel(), 3);
    EXPECT_EQ(form().description->text(), "Coolant");
    EXPECT_EQ(form().limit[1]->value(), 90.0);
    EXPECT_EQ(list()->row(3)->text(1), "J1939");
    EXPECT_EQ(list()->row(14)->text(2), "");
    EXPECT_FALSE(rowBold(14));
    EXPECT_TRUE(usable(form().limit[1]));
}

TEST_F(AnalogDrop, CopyAsksOntoAnActiveRowAndLeavesTheSource)
{
    // An active target would be overwritten, which is what makes the page ask.
    ASSERT_TRUE(input(12).SetActive(true));
    drop(14, 12, Qt::ControlModifier);
    EXPECT_EQ(messageIds(), QList<int>{301});
    // The order is kind, target, source: the channel that is overwritten comes before the one
    // copied.
    EXPECT_EQ(host.messages.first().args, (QStringList{"Analog Input Channel", "12", "14"}));
    EXPECT_EQ(input(12).Description(), "Coolant");
    EXPECT_TRUE(input(14).Active());
    EXPECT_EQ(input(14).Description(), "Coolant");
}

TEST_F(AnalogDrop, TerminalInputCannotGoOntoTheEngineBusChannels)
{
    ASSERT_TRUE(input(2).SetActive(true));
    // While dragging, the pointer already shows that this drop is not possible. Going from the
    // engine bus to a terminal channel is allowed, as the last check shows.
    EXPECT_EQ(list()->dragOverAction(rowKey(2), list()->row(13), Qt::NoModifier), Qt::IgnoreAction);
    // The saved bytes cover the whole project, so a change to a field nobody thought of would be
    // seen too.
    const QByteArray before = project().saveBytes();
    // The drop is tried although the drag was refused, because the drop step has to hold the rule
    // by itself.
    drop(2, 13);
    EXPECT_EQ(project().saveBytes(), before);
    EXPECT_EQ(list()->dragOverAction(rowKey(14), list()->row(3), Qt::NoModifier), Qt::MoveAction);
}

TEST_F(AnalogDrop, ARefusedSelectionAfterADropGoesBackToTheTarget)
{
    // A terminal type lets input 3 use engine speeds after the move, which the wrong order below
    // needs.
    ASSERT_TRUE(input(14).SetInputType(Current4To20mA));
    drop(14, 3);
    choose(form().action, RpmDependentAlarm);
    form().setpointRpm[0]->setValue(2000);
    form().setpointRpm[1]->setValue(1000);
    select(5);
    // The page must remember the drop target as its row on view. If it still held 14, the refusal
    // would jump back there.
    EXPECT_EQ(list()->selectedChannel(), 3);
}

TEST_F(AnalogPage, ClearKeepsTypeSignalCommentsDoubleScaleAndSpeeds)
{
    // The fields are of two sorts, those that a clear resets and those it keeps. Each is given a
    // value other than the default, or a kept one could not be told from a reset one.
    ASSERT_TRUE(input(9).SetActive(true) && input(9).SetDescription("Boost") &&
                input(9).SetInputType(J1939) && input(9).SetComments("note") &&
                input(9).SetDoubleScale(true) && input(9).SetRPMPoint(0, 900) &&
                input(9).SetAction(Shutdown));
    select(9);
    // The answer has to be set before the key is pressed, since the question comes up while the
    // key is handled.
    host.answers[305] = common::messages::Yes;
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(messageIds(), QList<int>{305});
    EXPECT_EQ(host.messages.first().args, (QStringList{"Analog Input channel", "9"}));
    EXPECT_FALSE(input(9).Active());
    EXPECT_TRUE(input(9).Description().isEmpty());
    EXPECT_EQ(input(9).Action(), NoAction);
    EXPECT_EQ(input(9).InputType(), J1939);
    EXPECT_EQ(input(9).Comments(), "note");
    EXPECT_TRUE(input(9).DoubleScale());
    EXPECT_EQ(input(9).RPMPoint(0), 900);
    EXPECT_EQ(input(9).SensorMax(), 100);
    EXPECT_TRUE(list()->row(9)->text(2).isEmpty()) << "the row shows the cleared description";
}

TEST_F(AnalogPage, ScreenshotWithAnAlarmInput)
{
    const char *names[] = {"Lube oil pressure",
                           "Coolant temperature",
                           "",
                           "Fuel level",
                           "",
                           "Charge air",
                           "",
                           "",
                           "Exhaust temperature",
                           "",
                           "",
                           "",
                           "Engine load",
                           "",
                           "",
                           "",
                           ""};
    for (int channel = 1; channel <= 17; ++channel) {
        // The copy is a handle to the project's input, so the setters below fill the project.
        setup::AnalogInput in = input(channel);
        ASSERT_TRUE(in.SetDescription(QString::fromLatin1(names[channel - 1])));
        // Inputs 1, 2, 4 and 13 become active. Inputs 6 and 9 have a name but stay inactive, so
        // the picture also shows the red rows.
        ASSERT_TRUE(in.SetActive(channel % 3 != 0 && channel != 9 && names[channel - 1][0] != '\0'));
        // Gives codes 1 to 4 in turn: channel 3 gets 3 % 4 + 1 = 4 and channel 4 gets 1. The list
        // then shows several icons.
        ASSERT_TRUE(in.SetAction(channel % 4 + 1));
        ASSERT_TRUE(in.SetActionDirection(channel % 2));
    }
    // Input 2 is set apart from the pattern for the form: its limits 98.0 and 90.0 lie inside the
    // range up to 150.0.
    ASSERT_TRUE(input(2).SetAction(WarningAndAlarm) && input(2).SetUnits("C") && input(2).SetLimit(1, 900) &&
                input(2).SetLimit(0, 980) && input(2).SetSensorMax(1500) &&
                input(2).SetAdditionalRunDetection(true));
    // The values were set behind the page, so it has to read the project again before the picture
    // is taken.
    ASSERT_TRUE(page->showSetup(project()));
    select(2);
    screenshot(QStringLiteral("analog-inputs-alarm.png"));
}

TEST_F(AnalogPage, ScreenshotWithAnRpmDependentInput)
{
    // The setpoints 450.0 and 520.0 fit below the maximum of 800.0, so the graph has a curve to
    // draw.
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetDescription("Exhaust temperature") &&
                input(4).SetAction(RpmDependentWarning) && input(4).SetUnits("C") &&
                input(4).SetRPMLimit(0, 4500) && input(4).SetRPMLimit(1, 5200) &&
                input(4).SetSensorMax(8000) && input(4).SetAlarmOnRunOnly(true));
    ASSERT_TRUE(input(1).SetActive(true) && input(1).SetDescription("Lube oil pressure") &&
                input(1).SetAction(Shutdown) && input(1).SetActionDirection(kBelowLimit));
    ASSERT_TRUE(page->showSetup(project()));
    select(4);
    screenshot(QStringLiteral("analog-inputs-rpm-dependent.png"));
}

} // namespace
