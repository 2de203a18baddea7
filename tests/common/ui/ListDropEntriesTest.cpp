// A drop between two lists: the question names the entries as their lists
// show them, and a row with the dragged row's key in the other list is
// another entry.

#include "common/Messages.h"
#include "common/ui/ListDropRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ListDropBetweenLists, QuestionNamesTheEntriesByTheirLabels)
{
    const ListDrop drop{DragListKind::Relays, "*3", "*1", ListDragAction::Move, true};
    const auto question = ReplaceQuestionFor(drop, {"3", "K7", true});
    ASSERT_TRUE(question);
    EXPECT_EQ(question->id, 304);
    EXPECT_EQ(question->args, (QStringList{"K7", "3"}));
}

TEST(ListDropBetweenLists, SameKeyInTheOtherListIsAnotherEntry)
{
    const ListDrop drop{DragListKind::Relays, "*1", "*1", ListDragAction::Copy, false};
    const auto never = [](int, std::uint32_t, const QStringList &) { return int(messages::No); };
    EXPECT_EQ(DecideListDrop(drop, never), ListDragAction::None) << "within one list: onto itself";
    EXPECT_EQ(DecideListDrop(drop, never, {"K7", "1", true}), ListDragAction::Copy);
}

} // namespace
