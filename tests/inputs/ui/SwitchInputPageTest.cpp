// The Switch inputs page: the detail rules with their messages, the list's
// keys, double click and drops, the mode change, and a screenshot.
#include "PageFixture.h"

#include "ListClicks.h"

#include "inputs/InputCodes.h"
#include "inputs/SwitchInputRules.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"

#include "common/Messages.h"
#include "common/ui/ListDragData.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

using namespace inputs;
using inputs::ui::SwitchInputPage;

namespace {

// Adds short access to the detail form, the row list and the stored inputs on top of the page that
// PageFixture builds. Most checks compare three places that must agree after a gesture: the
// control, the list row and the input in the setup.
class SwitchPage : public PageFixture<SwitchInputPage> {
protected:
    // The returned object works as a handle on the stored input, so a setter called on this
    // temporary is seen by the next input() call. The item is dereferenced unchecked, so the
    // channel has to exist; channels count from 1.
    setup::SwitchInput input(int channel) { return *project().switchInputs().item(channel); }
    inputs::ui::SwitchDetailForm &form() { return page->form(); }
    inputs::ui::InputList *list() { return page->list(); }
    // The user's click on the Active box of a selected input.
    void activate(int channel)
    {
        // The row comes first because the Active box is disabled while no row is selected, and
        // click() does nothing on a disabled button. The click toggles, so this helper fits only
        // an input that is still inactive.
        select(channel);
        form().active->click();
        ASSERT_TRUE(input(channel).Active());
    }
};

TEST(InputListDragData, RowKeyTravelsAsBytesWithTwoNuls)
{
    // Row key "*3" becomes the bytes 2A 33, followed by two zero bytes. The next check reads a
    // two-digit key back without the trailing zeros.
    EXPECT_EQ(common::ui::makeListDragBytes(rowKey(3)), QByteArray::fromHex("2A330000"));
    EXPECT_EQ(common::ui::readListDragKey(common::ui::makeListDragBytes(rowKey(12))), QStringLiteral("*12"));
}

TEST_F(SwitchPage, NewSetupListsTwelveInputsNoneSelected)
{
    ASSERT_EQ(list()->topLevelItemCount(), 12);
    EXPECT_EQ(list()->row(12)->text(1), "18");
    // Channel 0 stands for no selection, which is also why the detail controls are disabled here.
    EXPECT_EQ(list()->selectedChannel(), 0);
    EXPECT_FALSE(form().active->isEnabled());
    EXPECT_FALSE(form().detail->isEnabled());
}

TEST_F(SwitchPage, ContactFollowsTheUsersActionChoiceOnly)
{
    activate(2);
    // Choosing Shutdown opens the contact and choosing Warning closes it again, both in the
    // control and in the setup, without a separate choice of the contact.
    choose(form().action, Shutdown);
    EXPECT_EQ(form().switchType->currentIndex(), kNormallyOpen);
    EXPECT_EQ(input(2).SwitchType(), kNormallyOpen);
    EXPECT_EQ(input(2).Action(), Shutdown);
    choose(form().action, Warning);
    EXPECT_EQ(input(2).SwitchType(), kNormallyClosed);
    EXPECT_EQ(form().alarmOnRunOnly->text(), "Warning on RUN Only");

    // Showing a Shutdown input with a closed contact leaves the contact alone.
    ASSERT_TRUE(input(5).SetAction(Shutdown));
    // The action was written straight into the setup, so this only loads the row. If loading ran
    // the rule for a user's choice, the contact would turn to normally open and looking at an
    // input would alter it.
    select(5);
    EXPECT_EQ(form().switchType->currentIndex(), kNormallyClosed);
    EXPECT_EQ(input(5).SwitchType(), kNormallyClosed);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SwitchPage, ClosedShutdownContactOnChannelThreeIsCorrected)
{
    activate(3);
    choose(form().action, Shutdown);
    // Choosing Shutdown has already opened the contact, so closing it is a separate gesture. On
    // channel 3 the page answers with message 161 and puts the open contact back; on channel 9 the
    // next test expects message 110 and the closed contact kept.
    chooseAt(form().switchType, kNormallyClosed);
    EXPECT_EQ(messageIds(), QList<int>{161});
    EXPECT_EQ(form().switchType->currentIndex(), kNormallyOpen);
    EXPECT_EQ(input(3).SwitchType(), kNormallyOpen);
}

TEST_F(SwitchPage, ClosedShutdownContactOnChannelNineIsOnlyWarned)
{
    activate(9);
    choose(form().action, Shutdown);
    chooseAt(form().switchType, kNormallyClosed);
    EXPECT_EQ(messageIds(), QList<int>{110});
    EXPECT_EQ(input(9).SwitchType(), kNormallyClosed);

    holdShift();
    // The entry is already current, but chooseAt emits activated regardless, so the rule runs a
    // second time. With Shift held the list of messages must stay at the single 110 from before.
    chooseAt(form().switchType, kNormallyClosed);
    EXPECT_EQ(messageIds(), QList<int>{110});
}

TEST_F(SwitchPage, ClassifiableShutdownInputKeepsBrokenWireDetection)
{
    ASSERT_TRUE(project().mainSettings().SetClassifiable(true));
    // The setters return false on refusal and && stops at the first one, so the assertion covers
    // the whole preparation. Broken wire detection is left out on purpose of the check: selecting
    // the row has to switch it on.
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetAction(Shutdown) && input(4).SetSwitchType(1));
    select(4);
    EXPECT_TRUE(form().brokenWireDetection->isChecked());
    EXPECT_TRUE(input(4).BrokenWireDetection());
    ASSERT_TRUE(form().brokenWireContainer->isEnabled());

    // The click takes the check mark away; the page shows message 170 and restores both the box
    // and the stored value.
    form().brokenWireDetection->click();
    EXPECT_EQ(messageIds(), QList<int>{170});
    // The argument is 6 although the input is channel 4, so it is not the number of the edited
    // channel.
    EXPECT_EQ(host.messages.first().args, QStringList{"6"});
    EXPECT_TRUE(form().brokenWireDetection->isChecked());
    EXPECT_TRUE(input(4).BrokenWireDetection());
}

TEST_F(SwitchPage, ClassifiableProjectRefusesShutdownAboveChannelSix)
{
    activate(8);
    // The project becomes classifiable only after row 8 was loaded, so its action list still
    // offers Shutdown. Set earlier, the entry would be missing and choose() would fail before the
    // refusal could be tested.
    ASSERT_TRUE(project().mainSettings().SetClassifiable(true));
    choose(form().action, Shutdown);
    EXPECT_EQ(messageIds(), QList<int>{164});
    EXPECT_EQ(input(8).Action(), Alarm);
    EXPECT_EQ(form().action->currentData().toInt(), Alarm);
    // A refused Shutdown must not leave its side effect behind: the contact stays closed instead
    // of following the action to open.
    EXPECT_EQ(input(8).SwitchType(), kNormallyClosed);
    EXPECT_FALSE(host.programState.fillingControls());

    // Loaded again, the row's list no longer offers Shutdown.
    select(7);
    select(8);
    EXPECT_EQ(form().action->findData(Shutdown), -1);
}

TEST_F(SwitchPage, ActiveBoxFlagsAnInactiveDescribedRow)
{
    ASSERT_TRUE(input(6).SetDescription("Fire"));
    activate(6);
    // activate() switched the input on, so this click switches it off again. An inactive input
    // that still has a description is what gets the bold red row and the notice.
    form().active->click();
    EXPECT_TRUE(rowBold(6));
    EXPECT_EQ(list()->row(6)->foreground(1).color(), QColor(255, 72, 72));
    // The page is never shown in this test, so isVisible() would be false for every control.
    // isHidden() tells whether the notice itself was hidden.
    EXPECT_FALSE(form().inactiveNotice->isHidden());

    holdShift();
    // The first click switches the input on, the second off. Switching off with Shift held also
    // clears the description, which removes the reason for the flag.
    form().active->click();
    form().active->click();
    EXPECT_TRUE(input(6).Description().isEmpty());
    EXPECT_FALSE(rowBold(6));
    EXPECT_TRUE(form().inactiveNotice->isHidden());
}

TEST_F(SwitchPage, ShiftClickNamesAnEmptyChannelAndCountsIt)
{
    holdShift();
    select(5);
    form().active->click();
    EXPECT_EQ(input(5).Description(), "Switch Input 5");
    EXPECT_EQ(list()->row(5)->text(2), "Switch Input 5");

    // Shift fills in a name only where the description is empty, so "Bilge" has to survive the
    // same click.
    ASSERT_TRUE(input(7).SetDescription("Bilge"));
    select(7);
    form().active->click();
    EXPECT_EQ(input(7).Description(), "Bilge");
}

TEST_F(SwitchPage, EditsByMouseAndKeysLandOnTheClickedRowsInput)
{
    page->widget()->show();
    // The click goes to the left end of the box, half its height from the edge, where the
    // indicator is drawn. The centre of a wide check box can lie beyond its indicator and text.
    const auto clickBox = [](QAbstractButton *box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    };
    // Ctrl+A selects the old content, so the typed text replaces it rather than being added to it.
    const auto typeInto = [](QWidget *field, const QString &text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    // clickRow counts rows from 0 while channels count from 1: row 4 is channel 5, and row 7 below
    // is channel 8.
    pagetest::clickRow(list(), 4);
    clickBox(form().active);
    typeInto(form().description, "Oil");
    typeInto(form().comments, "Checked weekly");
    typeInto(form().delay, "7");
    pagetest::clickRow(list(), 7);
    clickBox(form().active);
    typeInto(form().delay, "12");
    clickBox(form().alarmOnRunOnly);

    EXPECT_TRUE(input(5).Active());
    EXPECT_EQ(input(5).Description(), "Oil");
    EXPECT_EQ(input(5).Comments(), "Checked weekly");
    EXPECT_EQ(input(5).Delay(), 7);
    EXPECT_FALSE(input(5).AlarmOnRunOnly());
    EXPECT_EQ(list()->row(5)->text(2), "Oil");
    EXPECT_EQ(input(8).Delay(), 12);
    EXPECT_TRUE(input(8).AlarmOnRunOnly());
    EXPECT_TRUE(input(8).Comments().isEmpty());
    EXPECT_TRUE(form().comments->toPlainText().isEmpty()) << "the detail shows the clicked row's input";
    EXPECT_TRUE(form().initialDelayContainer->isEnabled());
}

TEST_F(SwitchPage, CountCaption)
{
    // The caption is found by its text because the form gives no access to it. The comparison is
    // case-sensitive, so a text ending in "Inactive" does not match. Without a match the empty
    // string makes the check fail.
    auto caption = [this] {
        for (QLabel *label : page->widget()->findChildren<QLabel *>()) {
            if (label->text().endsWith("Active"))
                return label->text();
        }
        return QString();
    };
    EXPECT_EQ(caption(), "None Active");
    activate(1);
    activate(2);
    activate(3);
    EXPECT_EQ(caption(), "3 Active");
}

TEST_F(SwitchPage, DelayUnitZeroNoticeAndRefusedValue)
{
    activate(1);
    form().delay->selectAll();
    QTest::keyClicks(form().delay, "1");
    // The value is stored with the keystroke, before Return or a change of focus.
    EXPECT_EQ(input(1).Delay(), 1);
    EXPECT_EQ(form().delayUnit->text(), "Second");
    form().delay->selectAll();
    QTest::keyClicks(form().delay, "0");
    EXPECT_EQ(input(1).Delay(), 0);
    EXPECT_FALSE(form().zeroDelayNotice->isHidden());
    QTest::keyClick(form().delay, Qt::Key_Return);

    form().delay->selectAll();
    // The keys pass through 3 and 30, which both lie within 0 to 255, before reaching 300. The
    // stored delay must still be the 0 from before, so a partial number cannot end up in the
    // setup.
    QTest::keyClicks(form().delay, "300");
    EXPECT_EQ(input(1).Delay(), 0) << "no number on the way to one outside the range is kept";
    EXPECT_TRUE(form().delay->isMarked());
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "Delay Before Action must be between 0 and 255 seconds!");
    // Typing only marks the field and writes to the status line; validate() is what refuses the
    // page and shows message 811.
    EXPECT_FALSE(page->validate());
    EXPECT_EQ(messageIds(), QList<int>{811});
}

TEST_F(SwitchPage, InitialDelayCheckedOnlyWhileInUse)
{
    activate(2);
    // The value is out of range but the field is not in use yet, so validate() passes. Once the
    // RUN option is on, the same 999 is refused. The single 810 at the end also proves that the
    // first validate() showed nothing.
    form().initialDelay->setValue(999);
    EXPECT_TRUE(page->validate());
    form().alarmOnRunOnly->click();
    EXPECT_TRUE(input(2).AlarmOnRunOnly());
    EXPECT_TRUE(form().initialDelayContainer->isEnabled());
    EXPECT_FALSE(page->validate());
    EXPECT_EQ(messageIds(), QList<int>{810});
}

TEST_F(SwitchPage, InputTypeRowOnlyForChannelsTenToTwelve)
{
    select(9);
    // Channel 9 is the last one without a choice of type: its list holds one entry and the row is
    // hidden, while channel 10 has three.
    EXPECT_FALSE(form().inputTypeRowVisible());
    EXPECT_EQ(form().inputType->count(), 1);
    select(10);
    EXPECT_TRUE(form().inputTypeRowVisible());
    EXPECT_EQ(form().inputType->count(), 3);
}

TEST_F(SwitchPage, DescriptionTakesOnlyWhatTheUnitShows)
{
    activate(1);
    form().description->setFocus();
    form().description->clear();
    QTest::keyClicks(form().description, "Tank ");
    // Typed one by one as the keyboard sends them, with their text.
    for (const QChar typed : QString::fromUtf8("ø€")) {
        // The character travels only in the event's text, since the key code is unknown. The
        // filter therefore has to work on the text: ø is stored as ö and € is dropped.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
        QCoreApplication::sendEvent(form().description, &press);
    }
    EXPECT_EQ(input(1).Description(), QString::fromUtf8("Tank ö"));
}

TEST_F(SwitchPage, PastedDescriptionGoesThroughTheUnitFilter)
{
    activate(1);
    form().description->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Bjørn"));
    QTest::keyClick(form().description, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input(1).Description(), QString::fromUtf8("Björn"));
    // Only what the unit cannot show is left out, and the user is told.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" 5 €"));
    // The second paste goes in at the cursor, behind "Björn", and loses only its last character.
    QTest::keyClick(form().description, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input(1).Description(), QString::fromUtf8("Björn 5 "));
    EXPECT_EQ(form().description->text(), input(1).Description());
    // One beep for two pastes: replacing ø by ö is silent, and only the dropped € is reported.
    EXPECT_EQ(host.beeps, 1);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_TRUE(host.statusTexts.last().contains(QString::fromUtf8("€")))
        << qPrintable(host.statusTexts.last());
}

TEST_F(SwitchPage, KeysAndDoubleClickWithoutASelectedRowChangeNothing)
{
    // The saved bytes cover the whole setup, so a change to any input would show, not just one to
    // an expected channel.
    const QByteArray before = project().saveBytes();
    QTest::keyClick(list(), Qt::Key_Delete);
    QTest::keyClick(list(), Qt::Key_Space);
    QTest::keyClick(list(), Qt::Key_Return);
    list()->activateRow(nullptr);
    EXPECT_EQ(project().saveBytes(), before);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SwitchPage, SpaceTogglesAndDeleteAsksBeforeClearing)
{
    select(4);
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_TRUE(input(4).Active());
    ASSERT_TRUE(input(4).SetDescription("Coolant level"));

    // The fake host looks up its answer by message number. With No, the question is recorded but
    // the input stays as it was.
    host.answers[305] = common::messages::No;
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(messageIds(), QList<int>{305});
    EXPECT_EQ(host.messages.first().args, (QStringList{"Digital Input channel", "4"}));
    EXPECT_TRUE(input(4).Active());

    host.answers[305] = common::messages::Yes;
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_FALSE(input(4).Active());
    EXPECT_TRUE(input(4).Description().isEmpty());
    // Clearing channel 4 leaves the action at Warning, whereas channel 3 ends with Alarm after a
    // move in the drop tests. The two expectations are not interchangeable.
    EXPECT_EQ(input(4).Action(), Warning);

    holdShift();
    QTest::keyClick(list(), Qt::Key_Delete);
    // The count stays at the two questions asked before, so Delete with Shift held clears without
    // asking.
    EXPECT_EQ(host.messages.size(), 2);
}

TEST_F(SwitchPage, DoubleClickSwitchesOnAndMovesTheFocus)
{
    page->widget()->show();
    select(3);
    list()->activateRow(list()->row(3));
    EXPECT_TRUE(input(3).Active());
    // No widget has the focus when the test window is not the active one, as on a platform without
    // a window manager. The check accepts that case and otherwise demands the description field.
    EXPECT_TRUE(form().description->hasFocus() || QApplication::focusWidget() == nullptr);
    list()->activateRow(list()->row(3));
    EXPECT_FALSE(input(3).Active());
}

// Starts with two active, described inputs, 3 as the source and 9 as an occupied target, and with
// row 3 selected, so that a drop can show conflicts, lost settings and the move of the selection.
class SwitchDrop : public SwitchPage {
protected:
    void SetUp() override
    {
        // The base has to run first, because it creates the page and fills the setup that the
        // following lines change.
        SwitchPage::SetUp();
        ASSERT_TRUE(input(3).SetActive(true) && input(3).SetDescription("Oil") &&
                    input(3).SetAction(Warning) && input(3).SetBrokenWireDetection(true));
        ASSERT_TRUE(input(9).SetActive(true) && input(9).SetDescription("Water"));
        select(3);
    }
    void drop(int source, int target, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Hands the key straight to the list, past the mime data and the check of where a drag
        // came from. Those are covered by the test with a real drop event.
        list()->dropRow(rowKey(source), list()->row(target), keys);
    }
};

TEST_F(SwitchDrop, MoveOntoAnActiveRowAnsweredNoChangesNothing)
{
    host.answers[302] = common::messages::No;
    const QByteArray before = project().saveBytes();
    drop(3, 9);
    ASSERT_EQ(messageIds(), QList<int>{302});
    // The arguments name the target before the source: 9, then 3.
    EXPECT_EQ(host.messages.first().args, (QStringList{"Digital Input Channel", "9", "3"}));
    EXPECT_EQ(project().saveBytes(), before);
    EXPECT_EQ(list()->selectedChannel(), 3);
}

TEST_F(SwitchDrop, MoveOntoAnActiveRowAnsweredYes)
{
    host.answers[302] = common::messages::Yes;
    drop(3, 9);
    EXPECT_EQ(input(9).Description(), "Oil");
    // Channel 3 had broken wire detection on, but the setting does not travel to channel 9 with
    // the rest of the input.
    EXPECT_FALSE(input(9).BrokenWireDetection());
    EXPECT_FALSE(input(3).Active());
    // The source of a move is reset rather than only switched off: its action was Warning and is
    // now Alarm, and its description is empty.
    EXPECT_EQ(input(3).Action(), Alarm);
    EXPECT_EQ(list()->selectedChannel(), 9);
    EXPECT_EQ(form().description->text(), "Oil");
    EXPECT_EQ(list()->row(3)->text(2), "");
    EXPECT_FALSE(rowBold(3));
}

TEST_F(SwitchDrop, CtrlCopiesAfterQuestion301AndExpertModeAsksNothing)
{
    drop(3, 9, Qt::ControlModifier);
    EXPECT_EQ(messageIds(), QList<int>{301});
    EXPECT_EQ(input(9).Description(), "Oil");
    EXPECT_TRUE(input(3).Active());

    host.programState.setExpertMode(true);
    // The first drop fills channel 10 and the second lands on that copy. Neither may ask in expert
    // mode, so the count stays at the one question from the drop onto channel 9.
    drop(3, 10, Qt::ControlModifier);
    drop(3, 10, Qt::ControlModifier);
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(SwitchDrop, AltOnlyOrSameRowOrNoRowChangeNothing)
{
    // One snapshot covers four refusals in a row: a drop with only Alt held, a row onto itself, no
    // target row, and a key that names no row.
    const QByteArray before = project().saveBytes();
    drop(3, 9, Qt::AltModifier);
    drop(3, 3);
    list()->dropRow(rowKey(3), nullptr, Qt::NoModifier);
    list()->dropRow(QStringLiteral("garbage"), list()->row(9), Qt::NoModifier);
    EXPECT_EQ(project().saveBytes(), before);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(list()->selectedChannel(), 3);
}

TEST_F(SwitchDrop, DropFromAnotherProgramChangesNothing)
{
    // The same bytes as our own drag, but not made by this program.
    QMimeData foreign;
    foreign.setData(common::ui::listDragFormat(), common::ui::makeListDragBytes(rowKey(3)));
    const QByteArray before = project().saveBytes();
    // The position is in the viewport's coordinates, and item views receive their drops there, so
    // the event is sent to the viewport and not to the list.
    const QPoint onRowNine = list()->visualItemRect(list()->row(9)).center();
    QDropEvent dropped(onRowNine, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list()->viewport(), &dropped);
    EXPECT_EQ(project().saveBytes(), before);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SwitchDrop, J1939InputOfChannelTenCannotGoOntoTheTerminalChannels)
{
    ASSERT_TRUE(input(10).SetInputType(J1939));
    // The input type decides, not the channel alone: the J1939 input is refused on channel 9 but
    // may move to 11, while the ordinary input 3 may be copied to 9.
    EXPECT_EQ(list()->dragOverAction(rowKey(10), list()->row(9), Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_EQ(list()->dragOverAction(rowKey(10), list()->row(11), Qt::NoModifier), Qt::MoveAction);
    EXPECT_EQ(list()->dragOverAction(rowKey(3), list()->row(9), Qt::ControlModifier), Qt::CopyAction);
    EXPECT_EQ(list()->dragOverAction(rowKey(3), nullptr, Qt::NoModifier), Qt::IgnoreAction);
}

TEST_F(SwitchPage, LoadingARowGivesTheFillingFlagBackItsValue)
{
    // The flag is set before the load to show that loading restores the earlier value. Simply
    // clearing it at the end would break an outer fill that is still running.
    host.programState.setFillingControls(true);
    select(3);
    EXPECT_TRUE(host.programState.fillingControls());
    host.programState.setFillingControls(false);
    select(4);
    EXPECT_FALSE(host.programState.fillingControls());
}

TEST_F(SwitchPage, EnteringEmergencyShowsTheConvertedActionAndKeepsTheRow)
{
    ASSERT_TRUE(input(2).SetActive(true) && input(2).SetAction(Shutdown));
    select(2);
    // The conversion happens before the page is told, so the page only has to reload: Shutdown has
    // become Alarm, the row icon matches the converted input, and the action list is down to two
    // entries.
    changeOperationMode(common::codewords::kEmergency);
    EXPECT_EQ(input(2).Action(), Alarm);
    EXPECT_TRUE(
        sameIcon(list()->row(2)->icon(0), common::ui::stateIcons().digital.icon(switchIconIndex(input(2)))));
    EXPECT_EQ(list()->selectedChannel(), 2);
    EXPECT_EQ(form().action->count(), 2);
    EXPECT_EQ(form().action->currentData().toInt(), Alarm);
}

TEST_F(SwitchPage, AModeChangeLeavesTheConversionToItsSender)
{
    ASSERT_TRUE(input(2).SetActive(true) && input(2).SetAction(Shutdown));
    ASSERT_TRUE(project().mainSettings().SetOperationMode(common::codewords::kEmergency));
    // Sends the notice without converting the actions first, unlike changeOperationMode().
    // Shutdown must survive, otherwise the page would be changing the setup on its own.
    emit host.notes.operationModeChanged(true);
    EXPECT_EQ(input(2).Action(), Shutdown);
}

TEST_F(SwitchPage, NewSetupComingLeavesOnlySwitchAsInputType)
{
    select(11);
    ASSERT_EQ(form().inputType->count(), 3);
    // Channel 11 offers three types until this notice arrives; the list then has to shrink without
    // another row being selected.
    emit host.notes.newSetupComing();
    EXPECT_EQ(form().inputType->count(), 1);
    EXPECT_EQ(form().inputType->currentIndex(), 0);
}

TEST_F(SwitchPage, EngineBusInputShowsTheMarkerInTheTerminalColumn)
{
    ASSERT_TRUE(input(11).SetInputType(J1939));
    // The type was written behind the page's back, so the setup is shown again to rebuild the row.
    // Back at type 0 the column returns to terminal 17.
    ASSERT_TRUE(page->showSetup(project()));
    EXPECT_EQ(list()->row(11)->text(1), "J1939");
    ASSERT_TRUE(input(11).SetInputType(0));
    ASSERT_TRUE(page->showSetup(project()));
    EXPECT_EQ(list()->row(11)->text(1), "17");
}

TEST_F(SwitchPage, Screenshot)
{
    const char *names[] = {"Oil pressure low",
                           "Coolant level",
                           "Fire alarm",
                           "",
                           "Bilge",
                           "",
                           "Door open",
                           "",
                           "",
                           "Engine bus",
                           "",
                           "Emergency stop"};
    for (int channel = 1; channel <= 12; ++channel) {
        setup::SwitchInput in = input(channel);
        ASSERT_TRUE(in.SetDescription(QString::fromLatin1(names[channel - 1])));
        // Channels 4, 7, 8 and 11 stay inactive. Of these only 7 has a description, so the picture
        // contains one flagged row; 6 and 9 are active without a description.
        ASSERT_TRUE(in.SetActive(channel % 4 != 0 && channel != 7 && channel != 11));
        // The remainder by 3 spreads the actions: 3, 6, 9 and 12 get Shutdown, 1, 4, 7 and 10
        // Alarm, the others Warning.
        ASSERT_TRUE(in.SetAction(channel % 3 == 0 ? Shutdown : channel % 3 == 1 ? Alarm : Warning));
        ASSERT_TRUE(in.SetSwitchType(channel % 3 == 0 ? 1 : 0));
        ASSERT_TRUE(in.SetAdditionalRunDetection(channel == 1));
    }
    ASSERT_TRUE(input(10).SetInputType(J1939));
    ASSERT_TRUE(page->showSetup(project()));
    select(3);
    // Only the saving is checked; the picture is not compared with an earlier one.
    screenshot(QStringLiteral("switch-inputs.png"));
}

} // namespace
