// Copying and moving relay functions by drag and drop, within and between
// the two relay lists.

#include "RelaysPageFixture.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ui/ListDragData.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <stdexcept>

using relays::Card;

namespace {

using RelayDragDrop = RelaysPageFixture;

// A drop without modifiers is a move, and a target in use is replaced only after a question.
// Afterwards the setup and both lists must agree, and the selection sits on the target.
TEST_F(RelayDragDrop, RelayCardEntryOntoK7AsksThenMoves)
{
    give(Card::RelayCard, 3, 68);
    entry(Card::RelayCard, 3).SetText("Preheat");
    // The reply is stored by message number: 304 is the question for a move, and the test below
    // gets 303 for a copy.
    host.answers[304] = common::messages::Yes;

    drop(*dragOf(Card::RelayCard, 3), Card::TerminalCard, 1);

    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, 304);
    // The target comes first, then the source, each by its label: entry 1 of the terminal card is
    // K7.
    EXPECT_EQ(host.messages[0].args, (QStringList{"K7", "3"}));
    // Drops everything up to the first line break, so only the question itself is compared.
    EXPECT_EQ(common::messages::loadMessageArgs(304, host.messages[0].args).section('\n', 1),
              "Do you want to replace the content of Relay Entry K7 with the content of Relay Entry 3?");
    EXPECT_EQ(entry(Card::TerminalCard, 1).FunctionCode(), 68);
    EXPECT_EQ(entry(Card::RelayCard, 3).FunctionCode(), 0);
    EXPECT_EQ(entry(Card::RelayCard, 3).Text(), "");
    EXPECT_FALSE(entry(Card::RelayCard, 3).InUse());
    EXPECT_EQ(row(Card::TerminalCard, 1)->text(1), "Preheat");
    EXPECT_EQ(row(Card::RelayCard, 3)->text(1), "");
    EXPECT_EQ(list(Card::TerminalCard)->selectedKey(), "*1");
}

// Ctrl makes the drop a copy, which asks with message 303. K9 is entry 2 of the terminal card and
// holds function 82 in a default setup.
TEST_F(RelayDragDrop, K9OntoRelayCardEntryNamesBothAsTheirListsShowThem)
{
    give(Card::RelayCard, 5, 60);
    host.answers[303] = common::messages::No;
    drop(*dragOf(Card::TerminalCard, 2), Card::RelayCard, 5, Qt::ControlModifier);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, 303);
    EXPECT_EQ(host.messages[0].args, (QStringList{"5", "K9"}));
    EXPECT_EQ(entry(Card::RelayCard, 5).FunctionCode(), 60) << "No leaves both entries";
    EXPECT_EQ(entry(Card::TerminalCard, 2).FunctionCode(), 82);
}

// Both entries have the key \"*1\", so the key alone cannot tell source from target. If only keys
// were compared, this drop would pass for one onto itself and do nothing.
TEST_F(RelayDragDrop, SameNumberOnTheOtherCardIsAnotherEntry)
{
    drop(*dragOf(Card::TerminalCard, 1), Card::RelayCard, 1, Qt::ControlModifier);
    EXPECT_EQ(entry(Card::RelayCard, 1).FunctionCode(), 62);
    EXPECT_TRUE(entry(Card::TerminalCard, 1).InUse()) << "a copy keeps the source";
    EXPECT_TRUE(host.messages.isEmpty()) << "the target was free";
}

// The drop onto itself comes first: treated as an ordinary move, it would copy the entry and then
// clear it as the source.
TEST_F(RelayDragDrop, WithinAListMovesAndOntoItselfChangesNothing)
{
    give(Card::RelayCard, 2, 60);
    drop(*dragOf(Card::RelayCard, 2), Card::RelayCard, 2);
    EXPECT_EQ(entry(Card::RelayCard, 2).FunctionCode(), 60);

    drop(*dragOf(Card::RelayCard, 2), Card::RelayCard, 9);
    EXPECT_EQ(entry(Card::RelayCard, 9).FunctionCode(), 60);
    EXPECT_FALSE(entry(Card::RelayCard, 2).InUse());
    EXPECT_EQ(list(Card::RelayCard)->selectedKey(), "*9");
}

// Red means that the present function has no effect, so replacing it needs no confirmation. The
// new function must also remove the colour.
TEST_F(RelayDragDrop, TargetShownInRedIsReplacedWithoutAQuestion)
{
    project().switchInputs().item(4)->SetDescription("Fuel"); // not active
    give(Card::RelayCard, 6, 4);
    // give() changes only the setup. Without this refresh the row would not be red yet and the
    // drop would find a plain target.
    page->refreshRelayLists();
    ASSERT_EQ(row(Card::RelayCard, 6)->foreground(1).color(), QColor(255, 0, 0));
    give(Card::RelayCard, 1, 60);
    drop(*dragOf(Card::RelayCard, 1), Card::RelayCard, 6);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(entry(Card::RelayCard, 6).FunctionCode(), 60);
    EXPECT_NE(row(Card::RelayCard, 6)->foreground(1).color(), QColor(255, 0, 0));
}

// Shift is supplied twice, as a key held according to the host and as a modifier of the drop
// event. Both terminal entries are in use by default, so without it there would be a question.
TEST_F(RelayDragDrop, ShiftOrExpertModeSkipsTheQuestion)
{
    host.heldKeys.insert(common::vk::Shift);
    drop(*dragOf(Card::TerminalCard, 2), Card::TerminalCard, 1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(entry(Card::TerminalCard, 1).FunctionCode(), 82);
    EXPECT_FALSE(entry(Card::TerminalCard, 2).InUse()) << "Ctrl with Shift moves";
}

// The action shown while dragging has to match the drop: Shift wins over Ctrl and gives a move,
// Ctrl alone gives a copy, and Alt is refused. Entry 3 is free here, so the feedback does not
// depend on what the source holds.
TEST_F(RelayDragDrop, FeedbackMatchesWhatTheDropDoes)
{
    const auto data = dragOf(Card::RelayCard, 3);
    EXPECT_EQ(dragOver(*data, Card::RelayCard, 4), Qt::MoveAction);
    EXPECT_EQ(dragOver(*data, Card::RelayCard, 4, Qt::ShiftModifier | Qt::ControlModifier), Qt::MoveAction);
    EXPECT_EQ(dragOver(*data, Card::TerminalCard, 1, Qt::ControlModifier), Qt::CopyAction);
    EXPECT_EQ(dragOver(*data, Card::RelayCard, 4, Qt::AltModifier), Qt::IgnoreAction);
    EXPECT_EQ(dragOver(*data, Card::RelayCard, 0), Qt::IgnoreAction) << "no row under the pointer";
}

// Checks the drop itself and not only its feedback: the target stays free and the source keeps its
// function.
TEST_F(RelayDragDrop, AltAloneCopiesNothing)
{
    give(Card::RelayCard, 3, 60);
    drop(*dragOf(Card::RelayCard, 3), Card::RelayCard, 4, Qt::AltModifier);
    EXPECT_FALSE(entry(Card::RelayCard, 4).InUse());
    EXPECT_TRUE(entry(Card::RelayCard, 3).InUse());
}

// A relay list accepts only drags that started in a relay list. The key \"*3\" is chosen because
// it also names a relay entry in use; a check of the key alone would let both drags through.
TEST_F(RelayDragDrop, DragsFromElsewhereChangeNothing)
{
    give(Card::RelayCard, 3, 60);
    // Another program: plain drag data in the private format.
    QMimeData foreign;
    // The format and the bytes are right, but plain QMimeData carries no source widget.
    foreign.setData(common::ui::listDragFormat(), common::ui::makeListDragBytes("*3"));
    // Another list of this program, such as an input list.
    QWidget inputList;
    common::ui::ListDragMimeData fromInputs("*3", &inputList);
    for (const QMimeData *data :
         {static_cast<const QMimeData *>(&foreign), static_cast<const QMimeData *>(&fromInputs)}) {
        // The drop is sent even though the feedback refuses it, so that the drop is shown to check
        // the source for itself.
        EXPECT_EQ(dragOver(*data, Card::RelayCard, 4), Qt::IgnoreAction);
        drop(*data, Card::RelayCard, 4);
    }
    EXPECT_FALSE(entry(Card::RelayCard, 4).InUse());
    EXPECT_TRUE(host.messages.isEmpty());
}

// Entry 13 is one of the shared entries, which input 8 takes with its wired sensor. The page
// learns of this through the signal, so it must be emitted before the drag.
TEST_F(RelayDragDrop, GhostedRowIsNoDropTarget)
{
    project().analogInputs().item(8)->SetActive(true);
    project().analogInputs().item(8)->SetInputType(1);
    emit host.notes.expansionInputsChanged();
    give(Card::RelayCard, 3, 60);
    EXPECT_EQ(dragOver(*dragOf(Card::RelayCard, 3), Card::RelayCard, 13), Qt::IgnoreAction);
    drop(*dragOf(Card::RelayCard, 3), Card::RelayCard, 13);
    EXPECT_FALSE(entry(Card::RelayCard, 13).InUse());
}

// Uses a list without its page, so that the handler can be one that throws. The list must catch
// the exception itself, since Qt does not support exceptions passing through its event handling.
TEST(RelayListDropFault, AnErrorWhileDroppingBeepsAndLeavesTheListUsable)
{
    relays::ui::RelayListWidget list(Card::RelayCard);
    // The list names itself as a relay list, otherwise it would refuse its own drag as foreign and
    // the handler would never run.
    list.setRelayLists({&list});
    list.showRows({{"*1", "1", "", 0, "", false, false}, {"*2", "2", "", 0, "", false, false}});
    list.resize(300, 200);
    // The list is sized and shown before the drop position is worked out from the row's rectangle.
    list.show();
    int beeps = 0;
    int drops = 0;
    relays::ui::RelayListWidget::Handlers handlers;
    handlers.dropped = [&](const QString &, const relays::ui::RelayListWidget *, QTreeWidgetItem *,
                           Qt::KeyboardModifiers) {
        // Counted before the throw, so the count tells that the handler was reached.
        ++drops;
        throw std::runtime_error("the setup refused the entry");
    };
    handlers.beep = [&] { ++beeps; };
    list.setHandlers(handlers);

    const common::ui::ListDragMimeData data("*1", &list);
    const QPoint at = list.visualItemRect(list.itemOfKey("*2")).center();
    // The second round shows that the first failure left nothing behind that blocks a further
    // drop.
    for (int i = 0; i < 2; ++i) {
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        // The drop action is what the drag's source gets back. Anything but Ignore could let it
        // take the failed move as done.
        EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction) << "the source removes nothing";
    }
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(beeps, 2);
    // The mark on the target row must go on the failing path as well, not only after a successful
    // drop.
    EXPECT_EQ(list.dropHighlight(), nullptr);
}

} // namespace
