// A drop between two lists: the question names the entries as their lists
// show them, and a row with the dragged row's key in the other list is
// another entry.

#include "common/Messages.h"
#include "common/ui/ListDropRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ListDropBetweenLists, QuestionNamesTheEntriesByTheirLabels)
{
    const common::ui::ListDrop drop{common::ui::DragListKind::Relays, "*3", "*1",
                                    common::ui::ListDragAction::Move, true};
    const auto question = common::ui::replaceQuestionFor(drop, {"3", "K7", true});
    ASSERT_TRUE(question);
    EXPECT_EQ(question->id, 304);
    EXPECT_EQ(question->args, (QStringList{"K7", "3"}));
}

TEST(ListDropBetweenLists, SameKeyInTheOtherListIsAnotherEntry)
{
    const common::ui::ListDrop drop{common::ui::DragListKind::Relays, "*1", "*1",
                                    common::ui::ListDragAction::Copy, false};
    const auto never = [](int, std::uint32_t, const QStringList &) { return int(common::messages::No); };
    EXPECT_EQ(common::ui::decideListDrop(drop, never), common::ui::ListDragAction::None)
        << "within one list: onto itself";
    EXPECT_EQ(common::ui::decideListDrop(drop, never, {"K7", "1", true}), common::ui::ListDragAction::Copy);
}

} // namespace
