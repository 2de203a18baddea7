// What the two input lists share: keys, the clear question, cleared inputs,
// the channel rules, drag data and row state.
#include "inputs/ListEditRules.h"
#include "inputs/InputCodes.h"
#include "inputs/RowState.h"

#include "common/Messages.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

TEST(ListClear, QuestionNamesTheListAndRow)
{
    const ListQuestion analog = clearQuestion(InputListKind::Analog, 4);
    // The question carries only an id and arguments; the words come from the message library,
    // which the global test environment must have loaded first.
    EXPECT_EQ(common::messages::getMessageTextArgs(analog.id, analog.args),
              QStringLiteral("Do you want to clear Analog Input channel 4?"));
    // The Switch kind appears to the user as "Digital Input".
    const ListQuestion digital = clearQuestion(InputListKind::Switch, 11);
    EXPECT_EQ(common::messages::getMessageTextArgs(digital.id, digital.args),
              QStringLiteral("Do you want to clear Digital Input channel 11?"));
    // With Yes and No as buttons the second one is No, so confirming without reading does not
    // clear the channel.
    EXPECT_EQ(clearQuestionStyle(),
              common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2);
    // Either flag being true is enough to skip the question; it is asked only when both are false.
    EXPECT_TRUE(clearAsksFirst(false, false));
    EXPECT_FALSE(clearAsksFirst(true, false));
    EXPECT_FALSE(clearAsksFirst(false, true));
}

TEST(ListKeys, SpaceAndEnterToggleDeleteClears)
{
    // Return and the keypad's Enter are separate Qt key codes, so each needs its own check.
    EXPECT_EQ(listKeyCommand(Qt::Key_Space), ListKeyCommand::ToggleActive);
    EXPECT_EQ(listKeyCommand(Qt::Key_Return), ListKeyCommand::ToggleActive);
    EXPECT_EQ(listKeyCommand(Qt::Key_Enter), ListKeyCommand::ToggleActive);
    EXPECT_EQ(listKeyCommand(Qt::Key_Delete), ListKeyCommand::Clear);
    EXPECT_EQ(listKeyCommand(Qt::Key_Backspace), ListKeyCommand::None);
}

// Source and target are channel numbers, and sourceType is the input type of the dragged input.
struct ChannelRuleCase {
    const char *name;
    InputListKind kind;
    int source;
    int target;
    int sourceType;
    bool refused;
};

void PrintTo(const ChannelRuleCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListChannelRule : public ::testing::TestWithParam<ChannelRuleCase> {};

TEST_P(ListChannelRule, RefusesOnlyTheNamedPairs)
{
    const ChannelRuleCase &c = GetParam();
    EXPECT_EQ(channelRuleRefuses(c.kind, c.source, c.target, c.sourceType), c.refused);
}

// In the switch list a J1939 input may not leave channels 10 to 12 for 9 or below, while J1587
// may. In the analog list a target from 12 on refuses anything but J1939, even J1587, but moving
// from 14 down to 3 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListChannelRule,
    ::testing::Values(ChannelRuleCase{"SwitchJ1939From10Onto9", InputListKind::Switch, 10, 9, J1939, true},
                      ChannelRuleCase{"SwitchJ1939From12Onto1", InputListKind::Switch, 12, 1, J1939, true},
                      ChannelRuleCase{"SwitchJ1587From10Onto9", InputListKind::Switch, 10, 9, J1587, false},
                      ChannelRuleCase{"SwitchJ1939From10Onto11", InputListKind::Switch, 10, 11, J1939, false},
                      ChannelRuleCase{"SwitchTerminalFrom3Onto11", InputListKind::Switch, 3, 11, 0, false},
                      ChannelRuleCase{"AnalogTerminalFrom11Onto12", InputListKind::Analog, 11, 12, 0, true},
                      ChannelRuleCase{"AnalogJ1587From3Onto17", InputListKind::Analog, 3, 17, J1587, true},
                      ChannelRuleCase{"AnalogJ1939From3Onto17", InputListKind::Analog, 3, 17, J1939, false},
                      ChannelRuleCase{"AnalogFrom14Onto3", InputListKind::Analog, 14, 3, J1939, false},
                      ChannelRuleCase{"AnalogFrom2Onto11", InputListKind::Analog, 2, 11, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListChannelRule, OnlyTheAnalogListTestsAgainAtTheDrop)
{
    // The switch list does not repeat the channel rule at the drop, so for that list a refusal has
    // to come earlier.
    EXPECT_TRUE(channelRuleAtDrop(InputListKind::Analog));
    EXPECT_FALSE(channelRuleAtDrop(InputListKind::Switch));
}

TEST(ListClear, SwitchInputKeepsTypeSignalCommentAndBrokenWire)
{
    setup::Setup s;
    // This is a copy, so the setup itself stays unchanged. Channel 11 is one of those that offer
    // the engine bus types, which suits the J1939 type set below.
    setup::SwitchInput in = *s.switchInputs().item(11);
    setup::SignalRecord signal;
    signal.IdHigh = 7;
    // Each field that clearing resets first gets a value different from its cleared one, for
    // example delay 0 against 2, so a reset that was left out shows up. The chain stops at the
    // first setter that refuses, and the test ends there.
    ASSERT_TRUE(in.SetActive(true) && in.SetDescription("Door") && in.SetAction(Shutdown) && in.SetDelay(0) &&
                in.SetInitialDelay(3) && in.SetAlarmOnRunOnly(true) && in.SetAdditionalRunDetection(true) &&
                in.SetSwitchType(1) && in.SetInputType(J1939) && in.SetSignal(signal) &&
                in.SetComments("c") && in.SetBrokenWireDetection(true));
    ASSERT_TRUE(clearSwitchInput(in));
    EXPECT_FALSE(in.Active());
    EXPECT_TRUE(in.Description().isEmpty());
    // A cleared switch input goes back to Warning, whereas a cleared analog input gets NoAction.
    // The initial delays differ as well: 15 here, 0 there.
    EXPECT_EQ(in.Action(), Warning);
    EXPECT_EQ(in.Delay(), 2);
    EXPECT_EQ(in.InitialDelay(), 15);
    EXPECT_FALSE(in.AlarmOnRunOnly());
    EXPECT_FALSE(in.AdditionalRunDetection());
    EXPECT_EQ(in.SwitchType(), 0);
    // From here on the values must be the ones set above, because clearing leaves them alone.
    EXPECT_EQ(in.InputType(), J1939);
    EXPECT_EQ(in.Signal(), signal);
    EXPECT_EQ(in.Comments(), "c");
    EXPECT_TRUE(in.BrokenWireDetection());
}

TEST(ListClear, AnalogInputKeepsTypeSignalCommentDoubleScaleAndRpmPoints)
{
    setup::Setup s;
    setup::AnalogInput in = *s.analogInputs().item(4);
    // Limits, delays, sensor range and texts all start away from their cleared values, while type,
    // double scale, RPM point and comment are set so that their survival can be seen.
    ASSERT_TRUE(in.SetActive(true) && in.SetDescription("Coolant") && in.SetUnits("C") && in.SetAction(5) &&
                in.SetActionDirection(1) && in.SetAlarmDelay(9) && in.SetInitialDelay(9) &&
                in.SetLimit(0, 800) && in.SetLimit(1, 900) && in.SetSensorMin(-400) &&
                in.SetSensorMax(1500) && in.SetInputType(1) && in.SetDoubleScale(true) &&
                in.SetRPMPoint(0, 600) && in.SetComments("c") && in.SetAdditionalRunDetection(true) &&
                in.SetAlarmOnRunOnly(true));
    ASSERT_TRUE(clearAnalogInput(in));
    EXPECT_FALSE(in.Active());
    EXPECT_EQ(in.Action(), NoAction);
    EXPECT_EQ(in.ActionDirection(), 0);
    EXPECT_EQ(in.AlarmDelay(), 2);
    EXPECT_EQ(in.InitialDelay(), 0);
    EXPECT_EQ(in.Limit(0), 0);
    EXPECT_EQ(in.Limit(1), 0);
    EXPECT_EQ(in.SensorMin(), 0);
    // The cleared sensor range is 0 to 100, not 0 to 0, so it keeps a span.
    EXPECT_EQ(in.SensorMax(), 100);
    EXPECT_TRUE(in.Description().isEmpty());
    EXPECT_TRUE(in.Units().isEmpty());
    EXPECT_FALSE(in.AlarmOnRunOnly());
    EXPECT_FALSE(in.AdditionalRunDetection());
    // The input type, scale, RPM point and comment outlive the clearing.
    EXPECT_EQ(in.InputType(), 1);
    EXPECT_TRUE(in.DoubleScale());
    EXPECT_EQ(in.RPMPoint(0), 600);
    EXPECT_EQ(in.Comments(), "c");
}

TEST(RowState, FlaggedRowsAndCountCaptions)
{
    // The first argument is the active state: a row is flagged when it is inactive but still has a
    // description that is not blank.
    EXPECT_TRUE(rowFlagged(false, "Fuel leak"));
    EXPECT_FALSE(rowFlagged(false, "   "));
    EXPECT_FALSE(rowFlagged(true, "Fuel leak"));
    // Zero has a wording of its own instead of "0 Active".
    EXPECT_EQ(activeCountCaption(0), "None Active");
    EXPECT_EQ(activeCountCaption(1), "1 Active");
    EXPECT_EQ(activeCountCaption(17), "17 Active");
}

} // namespace
