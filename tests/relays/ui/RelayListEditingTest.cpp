// Giving relay entries their functions through the picker, clearing them,
// the buttons and the keys of the relay lists.

#include "ListClicks.h"
#include "RelaysPageFixture.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "relays/ui/RelayPickerDialog.h"

#include "DoubleClick.h"
#include <QPushButton>

#include <QTest>

using relays::Card;
using relays::ui::RelayPickerDialog;

namespace {

// Replaces the picker's user with a prepared answer and records how often the picker was run and
// which entry it had selected.
class RelayListEditing : public RelaysPageFixture {
protected:
    // The picker answers by choosing the entry with this key (empty: Cancel).
    void answerPicker(const QString &key)
    {
        // The key is captured by value because the page keeps this function and calls it after
        // answerPicker has returned.
        page->setPickerRunner([this, key](RelayPickerDialog &picker) {
            ++pickerShown;
            // Read before anything is chosen, so it is the picker's own preselection; it stays
            // empty when no entry is current.
            preselected = picker.list()->currentItem()
                              ? picker.list()->currentItem()->data(0, Qt::UserRole).toString()
                              : QString();
            // With an empty key the loop does not run, so the picker returns without a choice,
            // which is how a Cancel looks to the page.
            for (int i = 0; !key.isEmpty() && i < picker.list()->topLevelItemCount(); ++i) {
                if (picker.list()->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
                    picker.chooseEntry(picker.list()->topLevelItem(i));
            }
        });
    }
    int pickerShown = 0;
    QString preselected;
};

// The chosen key \"*78\" becomes function code 78, and the name is stored in the entry as well as
// shown in the row. The buttons follow at once: Remove is off for a free entry and on after the
// choice.
TEST_F(RelayListEditing, AddGivesTheChosenFunction)
{
    answerPicker("*78");
    select(Card::RelayCard, 4);
    ASSERT_TRUE(page->addButton(Card::RelayCard)->isEnabled());
    EXPECT_FALSE(page->removeButton(Card::RelayCard)->isEnabled());
    page->addButton(Card::RelayCard)->click();

    EXPECT_EQ(pickerShown, 1);
    EXPECT_TRUE(entry(Card::RelayCard, 4).InUse());
    EXPECT_EQ(entry(Card::RelayCard, 4).FunctionCode(), 78);
    EXPECT_EQ(entry(Card::RelayCard, 4).Text(), "Night Mode");
    EXPECT_EQ(row(Card::RelayCard, 4)->text(1), "Night Mode");
    EXPECT_TRUE(page->removeButton(Card::RelayCard)->isEnabled());
    EXPECT_EQ(page->picker(), nullptr) << "a choice releases the picker";
}

// Terminal entry 1 holds function 62 by default, hence the preselected \"*62\". After a Cancel the
// picker object stays, whereas a choice releases it.
TEST_F(RelayListEditing, CancelChangesNothingAndKeepsThePicker)
{
    answerPicker(QString());
    select(Card::TerminalCard, 1);
    pressKey(Card::TerminalCard, Qt::Key_Space);
    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(preselected, "*62");
    EXPECT_EQ(entry(Card::TerminalCard, 1).FunctionCode(), 62);
    EXPECT_NE(page->picker(), nullptr);
}

// A warning code has a key of its own form, \"D195\" instead of \"*195\". Here 195 is 192 + 3, the
// warning code of switch 3, and the preselection has to build that form from the entry's code.
TEST_F(RelayListEditing, PickerPreselectsASwitchWarningCode)
{
    project().switchInputs().item(3)->SetActive(true);
    project().switchInputs().item(3)->SetAction(1);
    give(Card::RelayCard, 2, 195);
    answerPicker(QString());
    select(Card::RelayCard, 2);
    pressKey(Card::RelayCard, Qt::Key_Return);
    EXPECT_EQ(preselected, "D195");
}

// The button clears at once, unlike the Delete key, which asks with message 305 first.
TEST_F(RelayListEditing, RemoveClearsWithoutAQuestion)
{
    give(Card::RelayCard, 5, 60);
    select(Card::RelayCard, 5);
    ASSERT_TRUE(page->removeButton(Card::RelayCard)->isEnabled());
    page->removeButton(Card::RelayCard)->click();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(entry(Card::RelayCard, 5).InUse());
    EXPECT_FALSE(page->removeButton(Card::RelayCard)->isEnabled());
}

// Moves between rows with real mouse clicks, to show that the buttons act on the row clicked last
// and not on one remembered from before.
TEST_F(RelayListEditing, AddAndRemoveFollowTheClickedRow)
{
    give(Card::RelayCard, 5, 60);
    select(Card::RelayCard, 5);
    ASSERT_TRUE(page->removeButton(Card::RelayCard)->isEnabled());
    // The row index counts from 0, so 6 is entry 7 and the 4 further down is entry 5.
    pagetest::clickRow(list(Card::RelayCard), 6);
    EXPECT_FALSE(page->removeButton(Card::RelayCard)->isEnabled()) << "entry 7 has no function to remove";
    // The button is disabled by now and ignores the click. Had it stayed enabled for entry 5, that
    // entry would be cleared here.
    QTest::mouseClick(page->removeButton(Card::RelayCard), Qt::LeftButton);
    EXPECT_TRUE(entry(Card::RelayCard, 5).InUse()) << "the previous row's entry keeps its function";

    pagetest::clickRow(list(Card::RelayCard), 4);
    ASSERT_TRUE(page->removeButton(Card::RelayCard)->isEnabled());
    QTest::mouseClick(page->removeButton(Card::RelayCard), Qt::LeftButton);
    EXPECT_FALSE(entry(Card::RelayCard, 5).InUse());
}

// A list with the two message arguments expected for it: the kind of entry and its label.
struct DeleteCase {
    const char *name;
    Card card;
    int entry;
    QStringList args;
};

void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << c.name;
}

class RelayDeleteKey : public RelaysPageFixture, public ::testing::WithParamInterface<DeleteCase> {};

// Presses Delete twice on one entry, answered first with No and then with Yes. The second press
// needs no new selection because No leaves everything as it was.
TEST_P(RelayDeleteKey, AsksByTheEntrysLabel)
{
    const DeleteCase &c = GetParam();
    give(c.card, c.entry, 60);
    select(c.card, c.entry);
    host.answers[305] = common::messages::No;
    pressKey(c.card, Qt::Key_Delete);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].args, c.args);
    // The second button, No, is the default, so an unthinking Enter keeps the function.
    EXPECT_EQ(host.messages[0].style,
              common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2);
    EXPECT_TRUE(entry(c.card, c.entry).InUse()) << "No keeps the entry";

    host.answers[305] = common::messages::Yes;
    pressKey(c.card, Qt::Key_Delete);
    EXPECT_FALSE(entry(c.card, c.entry).InUse());
    EXPECT_EQ(entry(c.card, c.entry).FunctionCode(), 0);
}

// The terminal case expects the label K7 for entry 1, so passing on the bare entry number would
// fail here.
INSTANTIATE_TEST_SUITE_P(
    Lists, RelayDeleteKey,
    ::testing::Values(DeleteCase{"RelayCard", Card::RelayCard, 5, {"Relay channel", "5"}},
                      DeleteCase{
                          "TerminalCard", Card::TerminalCard, 1, {"Relay selected for terminal", "K7"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Covers two separate reasons for silence. Entry 2 of the relay card is free, so there is nothing
// to clear; K9 is in use, but the held Shift skips the question.
TEST_F(RelayListEditing, DeleteWithShiftOrOnAFreeEntryAsksNothing)
{
    select(Card::RelayCard, 2);
    pressKey(Card::RelayCard, Qt::Key_Delete);
    // Set only after the first Delete, so that the free entry is tested without Shift.
    host.heldKeys.insert(common::vk::Shift);
    select(Card::TerminalCard, 2);
    pressKey(Card::TerminalCard, Qt::Key_Delete);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(entry(Card::TerminalCard, 2).InUse());
}

// Expert mode skips the question as Shift does, but the entry and its row must still be cleared.
TEST_F(RelayListEditing, DeleteInExpertModeAsksNothing)
{
    host.programState.setExpertMode(true);
    select(Card::TerminalCard, 1);
    pressKey(Card::TerminalCard, Qt::Key_Delete);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(entry(Card::TerminalCard, 1).InUse());
    EXPECT_EQ(row(Card::TerminalCard, 1)->text(1), "");
}

// Ghosting blocks giving a function but not removing one, so a function left on a shared entry can
// still be cleared. Input 6 takes the shared entries without its type being set.
TEST_F(RelayListEditing, GhostedRowsOpenNoPickerButCanBeCleared)
{
    give(Card::RelayCard, 12, 60);
    project().analogInputs().item(6)->SetActive(true);
    emit host.notes.expansionInputsChanged();
    answerPicker(QString());
    select(Card::RelayCard, 12);
    EXPECT_FALSE(page->addButton(Card::RelayCard)->isEnabled());
    EXPECT_TRUE(page->removeButton(Card::RelayCard)->isEnabled());
    // Tries both other ways to the picker, the key and the double click, since a disabled Add
    // button blocks neither.
    pressKey(Card::RelayCard, Qt::Key_Space);
    doubleClick(list(Card::RelayCard)->viewport(), Qt::LeftButton,
                list(Card::RelayCard)->visualItemRect(row(Card::RelayCard, 12)).center());
    EXPECT_EQ(pickerShown, 0);
    // A ghosted row is drawn in the palette's colour for disabled text, although the row can still
    // be selected.
    EXPECT_EQ(row(Card::RelayCard, 12)->foreground(0).color(),
              list(Card::RelayCard)->palette().color(QPalette::Disabled, QPalette::Text));

    host.answers[305] = common::messages::Yes;
    pressKey(Card::RelayCard, Qt::Key_Delete);
    EXPECT_FALSE(entry(Card::RelayCard, 12).InUse());

    // Freeing the input has to enable Add again for the row that is still selected, with no new
    // click.
    project().analogInputs().item(6)->SetActive(false);
    emit host.notes.expansionInputsChanged();
    EXPECT_TRUE(page->addButton(Card::RelayCard)->isEnabled());
}

// Sends the full sequence of a double click with each button, so the presses before the last event
// are covered too.
TEST_F(RelayListEditing, OnlyALeftDoubleClickOpensThePicker)
{
    answerPicker(QString());
    const QPoint at = list(Card::RelayCard)->visualItemRect(row(Card::RelayCard, 3)).center();
    doubleClick(list(Card::RelayCard)->viewport(), Qt::RightButton, at);
    EXPECT_EQ(pickerShown, 0);
    // Forgets the status texts gathered so far, so that the comparison below sees only what the
    // left double click sends.
    host.statusTexts.clear();
    doubleClick(list(Card::RelayCard)->viewport(), Qt::LeftButton, at);
    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(host.statusTexts, QStringList{""}) << "the status text is cleared first";
    EXPECT_EQ(list(Card::RelayCard)->selectedKey(), "*3");
}

// The request has to bring both the row and the stored text up to date, because give() set only
// the code and the in-use flag.
TEST_F(RelayListEditing, PrintRequestRefreshesTheRows)
{
    project().switchInputs().item(1)->SetActive(true);
    project().switchInputs().item(1)->SetDescription("Start");
    give(Card::RelayCard, 1, 1);
    emit host.notes.relayListsRefreshRequested();
    EXPECT_EQ(row(Card::RelayCard, 1)->text(1), "SW1, Start");
    EXPECT_EQ(entry(Card::RelayCard, 1).Text(), "SW1, Start");
}

} // namespace
