// The two additional switch inputs: defaults, a choice, and what showing
// the page writes back.
#include "inputs/AdditionalSwitchInputRules.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

using namespace inputs;

namespace {

// Each test starts from a setup holding the default entries. entry() returns a handle by value
// whose setters write into s, so a later entry() call sees the change. It dereferences the item
// unchecked, so use it only with numbers that exist, here 1 and 2.
class AdditionalInputs : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running on a setup without entries.
    void SetUp() override { ASSERT_TRUE(setDefaultAdditionalSwitchInputs(s)); }
    setup::AdditionalSwitchInput entry(int number) { return *s.additionalSwitchInputs().item(number); }
    setup::Setup s;
    const CodedList functions = additionalFunctionList();
};

TEST_F(AdditionalInputs, EntriesOnTerminals61And62)
{
    EXPECT_EQ(entry(1).Terminal(), 61);
    EXPECT_EQ(entry(2).Terminal(), 62);
    EXPECT_FALSE(entry(1).Enabled());
}

TEST_F(AdditionalInputs, ChoiceAndEmptyChoice)
{
    ASSERT_TRUE(storeAdditionalChoice(s, 2, 3, 3, "Start Disabled"));
    EXPECT_TRUE(entry(2).Enabled());
    EXPECT_EQ(entry(2).Function(), 3);
    EXPECT_EQ(entry(2).Text(), "Start Disabled");
    // Position 0 is the empty choice: it disables the input and clears its function and text
    // together.
    ASSERT_TRUE(storeAdditionalChoice(s, 2, 0, 0, QString()));
    EXPECT_FALSE(entry(2).Enabled());
    EXPECT_EQ(entry(2).Function(), 0);
    EXPECT_EQ(entry(2).Text(), "");
    // There is no third entry, so the store reports failure.
    EXPECT_FALSE(storeAdditionalChoice(s, 3, 1, 1, "Standby"));
}

TEST_F(AdditionalInputs, ShownPositionAndWriteBack)
{
    // Enabled with a function the list offers: shown, its current name stored.
    ASSERT_TRUE(entry(1).SetEnabled(true) && entry(1).SetFunction(2) && entry(1).SetText("old name"));
    // Position 2 is the second function, as position 0 belongs to the empty entry.
    EXPECT_EQ(additionalShownPosition(s, 1, functions), 2);
    ASSERT_TRUE(writeBackShownChoice(s, 1, functions));
    EXPECT_EQ(entry(1).Text(), "LCD Light On");

    // Not enabled: the empty entry, and the stored code is dropped.
    ASSERT_TRUE(entry(2).SetFunction(4) && entry(2).SetText("LOCAL Mode"));
    EXPECT_EQ(additionalShownPosition(s, 2, functions), 0);
    ASSERT_TRUE(writeBackShownChoice(s, 2, functions));
    EXPECT_EQ(entry(2).Function(), 0);
    EXPECT_EQ(entry(2).Text(), "");
}

TEST_F(AdditionalInputs, UnknownFunctionShowsNothingAndIsKept)
{
    ASSERT_TRUE(entry(1).SetEnabled(true) && entry(1).SetFunction(9) && entry(1).SetText("Nine"));
    // -1 means that nothing can be shown, unlike 0 for the empty entry; the write-back must then
    // leave the stored function and text alone.
    EXPECT_EQ(additionalShownPosition(s, 1, functions), -1);
    ASSERT_TRUE(writeBackShownChoice(s, 1, functions));
    EXPECT_EQ(entry(1).Function(), 9);
    EXPECT_EQ(entry(1).Text(), "Nine");
}

TEST_F(AdditionalInputs, PrelubeDoneCanBeChosen)
{
    // The list counts from 0 and the shown positions from 1, hence the added one; a code not found
    // as -1 would become 0 and stop at the assertion.
    const int position = positionOfCode(functions, kPrelubeDoneFunction) + 1;
    ASSERT_GT(position, 0);
    ASSERT_TRUE(storeAdditionalChoice(s, 1, position, kPrelubeDoneFunction, "Prelube Done"));
    EXPECT_EQ(additionalShownPosition(s, 1, functions), 5);
}

} // namespace
