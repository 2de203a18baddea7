/*
 * Follows a list row through a drag: its key becomes bytes in a mime object, the receiving list
 * finds out whether that object comes from a list it accepts, and the keys held and the state of
 * the target row decide between move, copy and nothing. The rule tests run on plain values, with a
 * lambda in place of the question box. The strip tests show a real list and send drag events
 * straight to the strips beside it, so no mouse drag has to run.
 */
#include "TestEnvironment.h"
#include "common/ui/DragScrollStrip.h"
#include "common/ui/ListDragData.h"
#include "common/ui/ListDropRules.h"

#include "common/Messages.h"

#include <QDragEnterEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writing and reading are each checked against fixed bytes, so the same mistake in both directions
// cannot cancel out. "*12" has three characters and travels as five bytes: 2a 31 32 00 00.
TEST(ListDragData, RowKeyTravelsAsOneBytePerCharacterAndTwoNuls)
{
    const struct {
        const char *key;
        QByteArray bytes;
    } cases[] = {
        {"*12", QByteArray::fromHex("2a31320000")},
        {"*3", QByteArray::fromHex("2a330000")},
        {"*1", QByteArray::fromHex("2a310000")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(common::ui::makeListDragBytes(c.key), c.bytes) << c.key;
        EXPECT_EQ(common::ui::readListDragKey(c.bytes), c.key) << c.key;
    }
    // Reading stops at the first NUL and drops trailing blanks.
    EXPECT_EQ(common::ui::readListDragKey(QByteArray("*5  \0*7\0", 8)), "*5");
    // A key without a closing NUL is read to the end of the data. No data gives an empty key,
    // which decideListDrop below takes as no dragged row.
    EXPECT_EQ(common::ui::readListDragKey(QByteArray("*9")), "*9");
    EXPECT_EQ(common::ui::readListDragKey(QByteArray()), "");
}

// fromDrop hands back the dragged object itself, or null when the drag is not for this list, so a
// caller needs just one check before it reads the row key.
TEST(ListDragData, DropsAreTakenOnlyFromThisProgramsDragsOfAnAcceptedList)
{
    // Plain objects do for the lists here, as only the identity of the source counts.
    QObject ownList, otherList;
    common::ui::ListDragMimeData ours("*4", &ownList);
    EXPECT_EQ(ours.data(common::ui::listDragFormat()), QByteArray::fromHex("2a340000"));
    EXPECT_EQ(ours.rowKey(), "*4");
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(&ours, {&ownList}), &ours);
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(&ours, {&otherList}), nullptr)
        << "a key is unique within one list";
    // One match among the accepted lists is enough, wherever it stands.
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(&ours, {&otherList, &ownList}), &ours);

    // Another program's drag reaches us as plain data, even with our format.
    QMimeData foreign;
    // Format and bytes are the same as those of a real row "*4", so neither may be what fromDrop
    // decides by.
    foreign.setData(common::ui::listDragFormat(), common::ui::makeListDragBytes("*4"));
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(&foreign, {&ownList}), nullptr);
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(nullptr, {&ownList}), nullptr);

    // The source list dies while its drag is still alive. The accepted list below holds the old
    // address, so comparing bare addresses would still match; the drag has to notice the end of
    // its source.
    auto gone = std::make_unique<QObject>();
    common::ui::ListDragMimeData orphan("*2", gone.get());
    const QObject *goneList = gone.get();
    gone.reset();
    EXPECT_EQ(common::ui::ListDragMimeData::fromDrop(&orphan, {goneList}), nullptr);

    // An empty key has to return before a drag starts, since a running drag would hold the test in
    // an event loop of its own.
    QWidget list;
    EXPECT_EQ(common::ui::startListDrag(&list, QString()), Qt::IgnoreAction)
        << "no selected row, nothing dragged";

    // What a list offers while the row is over it.
    EXPECT_EQ(common::ui::listDragOverAction(&ours, {&ownList}, true, Qt::NoModifier), Qt::MoveAction);
    EXPECT_EQ(common::ui::listDragOverAction(&ours, {&ownList}, true, Qt::ControlModifier), Qt::CopyAction);
    // The keys held count only for a drag from an accepted list with the third argument true. Each
    // of these last three lines breaks one of those conditions and gets IgnoreAction.
    EXPECT_EQ(common::ui::listDragOverAction(&ours, {&ownList}, false, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_EQ(common::ui::listDragOverAction(&foreign, {&ownList}, true, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_EQ(common::ui::listDragOverAction(&ours, {&otherList}, true, Qt::NoModifier), Qt::IgnoreAction);
}

// The table is an order of precedence: a row with Shift moves whatever else is held, otherwise
// Ctrl copies, otherwise no key at all moves and Alt alone does nothing.
TEST(ListDropRules, KeysHeldChooseMoveOrCopy)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        common::ui::ListDragAction action;
    } cases[] = {
        {Qt::NoModifier, common::ui::ListDragAction::Move},
        {Qt::ShiftModifier, common::ui::ListDragAction::Move},
        {Qt::ControlModifier, common::ui::ListDragAction::Copy},
        {Qt::ShiftModifier | Qt::ControlModifier, common::ui::ListDragAction::Move},
        {Qt::AltModifier, common::ui::ListDragAction::None},
        {Qt::ControlModifier | Qt::AltModifier, common::ui::ListDragAction::Copy},
        {Qt::ShiftModifier | Qt::AltModifier, common::ui::ListDragAction::Move},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::ui::dragActionFor(c.modifiers), c.action) << c.modifiers.toInt();
    EXPECT_EQ(common::ui::toDropAction(common::ui::ListDragAction::Copy), Qt::CopyAction);
    EXPECT_EQ(common::ui::toDropAction(common::ui::ListDragAction::Move), Qt::MoveAction);
    EXPECT_EQ(common::ui::toDropAction(common::ui::ListDragAction::None), Qt::IgnoreAction);
}

// decideListDrop gets the question box as a function, so a case can give the answer and see what
// was asked. An empty key, a row dropped on itself or no action ends in None before any question.
TEST(ListDropRules, DropAsksBeforeOverwritingARowInUse)
{
    using K = common::ui::DragListKind;
    using A = common::ui::ListDragAction;
    // A drop names the list kind, the dragged key, the target key, the action and whether the
    // target is in use. The two flags that may follow, Shift held and expert mode, each skip the
    // question.
    const struct {
        const char *name;
        common::ui::ListDrop drop;
        // Where no question is expected, the answer is the one that would spoil the result: No
        // where the drop goes through, Yes where it comes to nothing.
        int answer;
        int questionId; // 0: no question
        // The target comes before the dragged row: "*3" dropped on "*5" asks with "5", "3". Inputs
        // put the kind of channel in front, relays do not.
        QStringList args;
        A result;
    } cases[] = {
        {"no dragged row", {K::SwitchInputs, "", "*2", A::Move, true}, common::messages::Yes, 0, {}, A::None},
        {"empty area", {K::SwitchInputs, "*1", "", A::Move, true}, common::messages::Yes, 0, {}, A::None},
        {"onto itself", {K::AnalogInputs, "*2", "*2", A::Copy, true}, common::messages::Yes, 0, {}, A::None},
        {"alt alone", {K::SwitchInputs, "*1", "*2", A::None, false}, common::messages::Yes, 0, {}, A::None},
        {"move onto free row",
         {K::SwitchInputs, "*1", "*2", A::Move, false},
         common::messages::No,
         0,
         {},
         A::Move},
        {"copy onto active switch, yes",
         {K::SwitchInputs, "*3", "*5", A::Copy, true},
         common::messages::Yes,
         301,
         {"Digital Input Channel", "5", "3"},
         A::Copy},
        {"copy onto active switch, no",
         {K::SwitchInputs, "*3", "*5", A::Copy, true},
         common::messages::No,
         301,
         {"Digital Input Channel", "5", "3"},
         A::None},
        {"move onto active analog",
         {K::AnalogInputs, "*12", "*1", A::Move, true},
         common::messages::Yes,
         302,
         {"Analog Input Channel", "1", "12"},
         A::Move},
        {"copy onto relay in use",
         {K::Relays, "*7", "*14", A::Copy, true},
         common::messages::Yes,
         303,
         {"14", "7"},
         A::Copy},
        {"move onto relay in use, no",
         {K::Relays, "*7", "*14", A::Move, true},
         common::messages::No,
         304,
         {"14", "7"},
         A::None},
        {"box closed",
         {K::Relays, "*7", "*14", A::Move, true},
         common::messages::NoButton,
         304,
         {"14", "7"},
         A::None},
        {"shift held",
         {K::SwitchInputs, "*1", "*2", A::Move, true, true},
         common::messages::No,
         0,
         {},
         A::Move},
        {"expert mode",
         {K::Relays, "*1", "*2", A::Copy, true, false, true},
         common::messages::No,
         0,
         {},
         A::Copy},
    };
    for (const auto &c : cases) {
        // Starts at 0 for each case, so it still reads 0 when the question function was not
        // called.
        int askedId = 0;
        std::uint32_t askedStyle = 0;
        QStringList askedArgs;
        const A result =
            common::ui::decideListDrop(c.drop, [&](int id, std::uint32_t style, const QStringList &args) {
                askedId = id;
                askedStyle = style;
                askedArgs = args;
                return c.answer;
            });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(askedId, c.questionId) << c.name;
        EXPECT_EQ(askedArgs, c.args) << c.name;
        if (c.questionId) {
            // The second button, No, is the default, so a hasty Enter does not overwrite the row.
            EXPECT_EQ(askedStyle, std::uint32_t(common::messages::YesNo | common::messages::Question |
                                                common::messages::DefaultButton2))
                << c.name;
        }
    }
    // 0 means no row: the star is required and a number has to follow it.
    EXPECT_EQ(common::ui::rowNumberOfKey("*12"), 12);
    EXPECT_EQ(common::ui::rowNumberOfKey("12"), 0);
    EXPECT_EQ(common::ui::rowNumberOfKey("*x"), 0);
}

// A shown list of 60 rows, far more than fit into 100 pixels, scrolled to 20 so that there is room
// to move both up and down.
class ScrollStrips : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 60; ++i)
            list.addItem(QString("row %1").arg(i));
        list.resize(200, 100);
        list.show();
        // The scroll bar takes its range from the laid-out list and clamps values to it, so 20 is
        // set only once the list is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, testenv::kHangMs));
        list.verticalScrollBar()->setValue(20);
    }

    // Sends a drag enter to the strip and returns how far the list moved, 1 for a line down and -1
    // for a line up. The event is delivered before sendEvent returns, so the result holds the
    // first step alone, not those that follow with time.
    int enter(common::ui::DragScrollStrip &strip, const QMimeData &data)
    {
        const int before = list.verticalScrollBar()->value();
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&strip, &event);
        return list.verticalScrollBar()->value() - before;
    }

    QListWidget list;
};

TEST_F(ScrollStrips, StripsScrollTheirListOneLineWhileARowIsDraggedOverThem)
{
    common::ui::DragScrollStrip down(&list, common::ui::DragScrollStrip::Direction::Down);
    common::ui::DragScrollStrip up(&list, common::ui::DragScrollStrip::Direction::Up);
    common::ui::ListDragMimeData ours("*3", &list);

    EXPECT_EQ(enter(down, ours), 1);
    EXPECT_TRUE(down.isScrolling());
    // Taken after the first step, so the wait below needs two more steps that no event asks for.
    const int before = list.verticalScrollBar()->value();
    // Keeps scrolling while the drag rests.
    QTRY_VERIFY_WITH_TIMEOUT(list.verticalScrollBar()->value() - before >= 2, testenv::kHangMs);

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&down, &leave);
    EXPECT_FALSE(down.isScrolling());

    EXPECT_EQ(enter(up, ours), -1);
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &ours, Qt::LeftButton, Qt::NoModifier);
    // Qt sends no leave event after a drop, so the drop has to end the scrolling by itself.
    QCoreApplication::sendEvent(&up, &drop);
    EXPECT_FALSE(drop.isAccepted()) << "a strip never takes the drop";
    EXPECT_FALSE(up.isScrolling());
}

TEST_F(ScrollStrips, StripsIgnoreDragsFromOtherListsAndOtherPrograms)
{
    QObject terminalCardList, inputList;
    common::ui::DragScrollStrip strip(&list, common::ui::DragScrollStrip::Direction::Down);
    // The strip scrolls one list for rows of another: of two drags with the same key "*3", the one
    // from terminalCardList moves it by 1 and the one from inputList by 0.
    strip.setAcceptedSources({&list, &terminalCardList});

    QMimeData foreign;
    foreign.setData(common::ui::listDragFormat(), common::ui::makeListDragBytes("*3"));
    EXPECT_EQ(enter(strip, foreign), 0);
    // The temporary drag object lives to the end of the whole expression, so the event in enter
    // can point to it.
    EXPECT_EQ(enter(strip, common::ui::ListDragMimeData("*3", &inputList)), 0);
    EXPECT_FALSE(strip.isScrolling());
    EXPECT_EQ(enter(strip, common::ui::ListDragMimeData("*3", &terminalCardList)), 1);
}

} // namespace
