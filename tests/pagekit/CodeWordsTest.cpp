// The words for codes come from the real message texts.

#include "common/CodeWords.h"
#include "FakePageHost.h"

#include <gtest/gtest.h>

using namespace common::codewords;

namespace {

// Needs the message library before anything else: a fatal failure in SetUp() keeps the test body
// from running, so no word is compared with texts that were never loaded.
class CodeWords : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loadMessageTexts()); }
};

// Keeps the order of the list, so a comparison with its result checks the order of the entries as
// well as their codes.
QList<int> codesOf(const QList<CodedEntry> &list)
{
    QList<int> codes;
    for (const CodedEntry &e : list)
        codes << e.code;
    return codes;
}

TEST_F(CodeWords, ActionListsFollowTheOperationMode)
{
    // Emergency mode leaves out 3, 5 and 8. The rest keeps its order, with 7 before 6, so the
    // lists are not sorted by code.
    EXPECT_EQ(codesOf(actionList(InputKind::Analog, kEmergency)), (QList<int>{0, 1, 2, 4, 7, 6}));
    EXPECT_EQ(codesOf(actionList(InputKind::Analog, 0)), (QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8}));
    // An unknown mode falls back to the list of mode 0.
    EXPECT_EQ(codesOf(actionList(InputKind::Analog, 99)), codesOf(actionList(InputKind::Analog, 0)));
    EXPECT_EQ(codesOf(restrictedAnalogActionList()), (QList<int>{0, 1, 2, 4}));
    EXPECT_EQ(codesOf(actionList(InputKind::Switch, 1)), (QList<int>{1, 2, 3}));
    EXPECT_EQ(actionWord(InputKind::Analog, 0, 4), "Warning and Alarm");
    EXPECT_EQ(actionWord(InputKind::Analog, kEmergency, 3), "") << "no shutdown in Emergency mode";
}

TEST_F(CodeWords, ModesTypesAndContacts)
{
    EXPECT_EQ(operationModeWord(3), "Emergency");
    EXPECT_EQ(operationModeWord(2), "Propulsion");
    EXPECT_EQ(operationModeWord(99), "");
    EXPECT_EQ(inputTypeWord(InputKind::Analog, 1), "0..20mA / 0..5V");
    EXPECT_EQ(inputTypeWord(InputKind::Analog, 4), "J1939");
    EXPECT_EQ(inputTypeWord(InputKind::Switch, 0), "Switch");
    EXPECT_EQ(contactTypeWord(0), "Normally Closed");
    // An unknown contact type still gets a word, whereas the unknown operation mode 99 above gives
    // an empty one.
    EXPECT_EQ(contactTypeWord(7), "Normally Open");
}

TEST_F(CodeWords, RelayFunctionNames)
{
    EXPECT_EQ(relayFunctionName(0, "left over"), "");
    EXPECT_EQ(relayFunctionName(62, "  Own text "), "Own text");
    // The entry text is trimmed before it is judged, so three spaces fall back to the fixed name.
    EXPECT_EQ(relayFunctionName(74, "   "), "Speed Relay 1") << "a blank entry text counts as none";
    EXPECT_EQ(relayFunctionName(99, ""), "No 99 - Invalid!");
    EXPECT_FALSE(fixedFunctionName(62).startsWith('!'));
}

} // namespace
