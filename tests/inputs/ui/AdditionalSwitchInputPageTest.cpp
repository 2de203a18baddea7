// The Additional Switch inputs page: the two function lists and what a
// choice and a show write into the setup.
#include "PageFixture.h"

#include "inputs/ui/AdditionalSwitchInputPage.h"

#include "pagekit/ProgramState.h"

using inputs::ui::AdditionalSwitchInputPage;

namespace {

// Drives the page through its combo boxes and checks the outcome in the project. Entries are
// numbered 1 and 2, like the boxes, and are fetched anew for each check, so the values read are
// those stored at that moment.
class AdditionalPage : public PageFixture<AdditionalSwitchInputPage> {
protected:
    setup::AdditionalSwitchInput entry(int number)
    {
        return *project().additionalSwitchInputs().item(number);
    }
};

TEST_F(AdditionalPage, ListsHoldTheEmptyEntryAndFiveFunctions)
{
    for (int number : {1, 2}) {
        QComboBox *combo = page->combo(number);
        ASSERT_EQ(combo->count(), 6);
        EXPECT_EQ(combo->itemText(0), "");
        EXPECT_EQ(combo->itemText(3), "Start Disabled");
        EXPECT_EQ(combo->itemText(5), "Prelube Done");
        // The item data is the function number that a choice stores, here equal to the position in
        // the list.
        EXPECT_EQ(combo->itemData(5).toInt(), 5);
        EXPECT_EQ(combo->currentIndex(), 0);
    }
}

TEST_F(AdditionalPage, ChoosingStartDisabledForTerminal62)
{
    choose(page->combo(2), 3);
    EXPECT_TRUE(entry(2).Enabled());
    EXPECT_EQ(entry(2).Function(), 3);
    EXPECT_EQ(entry(2).Text(), "Start Disabled");
    EXPECT_FALSE(entry(1).Enabled());

    // The empty entry is a real choice: it clears the enabled flag, the number and the text
    // together, so nothing of the former function remains.
    choose(page->combo(2), 0);
    EXPECT_FALSE(entry(2).Enabled());
    EXPECT_EQ(entry(2).Function(), 0);
    EXPECT_EQ(entry(2).Text(), "");
}

TEST_F(AdditionalPage, OpenedProjectShowsItsFunction)
{
    // Written past the page, as an opened project would be; the combo box follows only once the
    // setup is shown.
    ASSERT_TRUE(entry(1).SetEnabled(true) && entry(1).SetFunction(2) && entry(1).SetText("LCD Light On"));
    ASSERT_TRUE(page->showSetup(project()));
    EXPECT_EQ(page->combo(1)->currentText(), "LCD Light On");
}

TEST_F(AdditionalPage, ShowingWritesBackUnlessThePagesAreRebuilt)
{
    // The entry has a function but is not enabled, so it is shown as empty. Whether that empty
    // choice is written back is what the two steps below tell apart.
    ASSERT_TRUE(entry(2).SetFunction(4) && entry(2).SetText("LOCAL Mode"));
    {
        // While this scope lives, showing leaves the setup alone and function 4 survives. The
        // braces end it before the refresh, which then writes the empty choice back.
        pagekit::FillingScope filling(host.programState);
        ASSERT_TRUE(page->showSetup(project()));
    }
    EXPECT_EQ(entry(2).Function(), 4);
    ASSERT_TRUE(page->refresh(project()));
    EXPECT_EQ(page->combo(2)->currentIndex(), 0);
    EXPECT_EQ(entry(2).Function(), 0);
    EXPECT_EQ(entry(2).Text(), "");
}

TEST_F(AdditionalPage, StoredFunctionTheListLacksShowsNoEntryAndIsKept)
{
    ASSERT_TRUE(entry(1).SetEnabled(true) && entry(1).SetFunction(9));
    ASSERT_TRUE(page->refresh(project()));
    // Index -1 means no selection, which differs from the empty entry at 0. Nothing is written
    // back in this state, otherwise showing the page would erase a function it does not know.
    EXPECT_EQ(page->combo(1)->currentIndex(), -1);
    EXPECT_EQ(entry(1).Function(), 9);
    EXPECT_TRUE(entry(1).Enabled());
}

TEST_F(AdditionalPage, Screenshot)
{
    // Both boxes get a choice so that the picture shows filled lists; no value is checked here.
    choose(page->combo(1), 1);
    choose(page->combo(2), 5);
    screenshot(QStringLiteral("additional-switch-inputs.png"));
}

} // namespace
