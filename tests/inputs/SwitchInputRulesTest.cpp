// Defaults, row icons, copy and move, the mode change and the detail rules
// of the switch inputs, on a setup without a window.
#include "inputs/SwitchInputRules.h"
#include "inputs/InputCodes.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// Gives access to one channel of the setup. Writes through the returned value reach the setup, so
// the tests can fetch the same channel again to check them. The channel must exist, as item is
// dereferenced unchecked.
setup::SwitchInput switchInput(setup::Setup &s, int channel)
{
    return *s.switchInputs().item(channel);
}

TEST(SwitchDefaults, TwelveAlarmInputsOnTerminalsSevenToEighteen)
{
    setup::Setup s;
    ASSERT_TRUE(setDefaultSwitchInputs(s));
    ASSERT_EQ(s.switchInputs().count(), 12);
    for (const setup::SwitchInput &in : s.switchInputs()) {
        // The terminal follows from the channel: channel 1 is on 1 + 6 = 7 and channel 12 on 18.
        EXPECT_EQ(in.Terminal(), QString::number(in.traceChannel() + 6));
        EXPECT_EQ(in.Action(), Alarm);
        EXPECT_EQ(in.Delay(), 2);
        EXPECT_EQ(in.InitialDelay(), 15);
        EXPECT_FALSE(in.Active());
    }
}

// The properties of an input that select its icon, with the expected index. Indices start at 1,
// not 0.
struct SwitchIconCase {
    const char *name;
    bool normallyOpen;
    int action;
    bool run;
    bool active;
    int index;
};

void PrintTo(const SwitchIconCase &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchIcon : public ::testing::TestWithParam<SwitchIconCase> {};

TEST_P(SwitchIcon, IndexIntoTheSwitchIconList)
{
    const SwitchIconCase &c = GetParam();
    EXPECT_EQ(switchIconIndex(c.normallyOpen, c.action, c.run, c.active), c.index);
}

// The index adds up from 1: shutdown adds 1 and warning 2, the RUN mark 3, normally open 6 and
// inactive 12. An inactive, normally open warning with the RUN mark is thus 1 + 2 + 3 + 6 + 12 =
// 24, the highest index. An unknown action adds nothing, like an alarm, so 99 on an inactive input
// gives 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchIcon,
    ::testing::Values(SwitchIconCase{"ActiveNcAlarm", false, Alarm, false, true, 1},
                      SwitchIconCase{"ActiveNcShutdown", false, Shutdown, false, true, 2},
                      SwitchIconCase{"ActiveNcWarningRun", false, Warning, true, true, 6},
                      SwitchIconCase{"ActiveNoAlarm", true, Alarm, false, true, 7},
                      SwitchIconCase{"InactiveNoWarningRun", true, Warning, true, false, 24},
                      SwitchIconCase{"UnknownActionLooksLikeAlarm", false, 99, false, false, 13}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SwitchIcon, AnyNonZeroContactIsNormallyOpen)
{
    setup::Setup s;
    setup::SwitchInput in = switchInput(s, 1);
    // A stored contact type other than 0 or 1 must not lead to an index outside the list. The
    // expected 7 is 1 + 6 for an active, normally open alarm; that it equals the stored type is
    // chance.
    ASSERT_TRUE(in.SetSwitchType(7));
    ASSERT_TRUE(in.SetActive(true));
    ASSERT_TRUE(in.SetAction(Alarm));
    EXPECT_EQ(switchIconIndex(in), 7);
}

// Channel 3 is the filled source of each copy. The tests aim at one target on each side of the
// limit for broken wire detection, channel 9 and channel 5.
class SwitchCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(setDefaultSwitchInputs(s));
        setup::SwitchInput three = switchInput(s, 3);
        setup::SignalRecord signal;
        signal.IdLow = 0x1234;
        signal.Resolution = 0.5f;
        // The values differ from the defaults, for example delay 5 instead of 2 and initial delay
        // 30 instead of 15, so a field the copy misses shows up in the target.
        ASSERT_TRUE(three.SetActive(true) && three.SetDescription("Oil pressure") && three.SetSwitchType(1) &&
                    three.SetAction(Shutdown) && three.SetDelay(5) && three.SetInitialDelay(30) &&
                    three.SetAlarmOnRunOnly(true) && three.SetAdditionalRunDetection(true) &&
                    three.SetBrokenWireDetection(true) && three.SetComments("fitted 2024") &&
                    three.SetSignal(signal));
        // Set on the target beforehand, so that the move has to clear the flag; merely not copying
        // it would leave it true.
        ASSERT_TRUE(switchInput(s, 9).SetBrokenWireDetection(true));
    }
    setup::Setup s;
};

TEST_F(SwitchCopy, MoveOntoChannelNineDropsBrokenWireAndResetsTheSource)
{
    setup::SwitchInput nine = switchInput(s, 9);
    // The last argument chooses between move and copy: true resets the source afterwards.
    ASSERT_TRUE(copySwitchInput(switchInput(s, 3), nine, true));
    EXPECT_TRUE(nine.Active());
    EXPECT_EQ(nine.Description(), "Oil pressure");
    EXPECT_EQ(nine.Action(), Shutdown);
    EXPECT_EQ(nine.SwitchType(), 1);
    EXPECT_EQ(nine.Delay(), 5);
    EXPECT_EQ(nine.InitialDelay(), 30);
    EXPECT_TRUE(nine.AlarmOnRunOnly());
    EXPECT_TRUE(nine.AdditionalRunDetection());
    EXPECT_EQ(nine.Comments(), "fitted 2024");
    EXPECT_EQ(nine.Signal().IdLow, 0x1234);
    EXPECT_FALSE(nine.BrokenWireDetection());
    // A terminal belongs to its channel and does not travel with the input: channel 9 stays on 9 +
    // 6 = 15, and the source stays on 9.
    EXPECT_EQ(nine.Terminal(), "15");

    const setup::SwitchInput three = switchInput(s, 3);
    // The source goes back to the values of setDefaultSwitchInputs, alarm with delays 2 and 15,
    // and not to zeros.
    EXPECT_FALSE(three.Active());
    EXPECT_EQ(three.Action(), Alarm);
    EXPECT_EQ(three.Delay(), 2);
    EXPECT_EQ(three.InitialDelay(), 15);
    EXPECT_TRUE(three.Description().isEmpty());
    EXPECT_TRUE(three.Comments().isEmpty());
    EXPECT_FALSE(three.BrokenWireDetection());
    EXPECT_EQ(three.Signal(), setup::SignalRecord{});
    EXPECT_EQ(three.Terminal(), "9");
}

TEST_F(SwitchCopy, CopyKeepsTheSourceAndCarriesBrokenWireOntoChannelsOneToSix)
{
    setup::SwitchInput five = switchInput(s, 5);
    ASSERT_TRUE(copySwitchInput(switchInput(s, 3), five, false));
    // Channel 5 can hold broken wire detection, so the source's flag comes along. On channel 9 the
    // same flag was dropped.
    EXPECT_TRUE(five.BrokenWireDetection());
    EXPECT_TRUE(switchInput(s, 3).Active());
    EXPECT_EQ(switchInput(s, 3).Description(), "Oil pressure");
}

TEST(SwitchDelays, UnitWord)
{
    EXPECT_EQ(secondsWord(1), "Second");
    // Only exactly one second takes the singular; zero is plural.
    EXPECT_EQ(secondsWord(0), "Seconds");
    EXPECT_EQ(secondsWord(2), "Seconds");
}

// A contact type chosen for an input and the answer to it. A message of 0 means no objection, and
// corrected tells whether the contact is to be changed to normally open.
struct ContactCase {
    const char *name;
    int channel;
    int action;
    int switchType;
    bool shift;
    int message;
    bool corrected;
};

void PrintTo(const ContactCase &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchContact : public ::testing::TestWithParam<ContactCase> {};

// The check only returns its verdict; the message number and the correction are separate results,
// since a message can come without a correction.
TEST_P(SwitchContact, ChoiceOfContactType)
{
    const ContactCase &c = GetParam();
    const ContactCheck check = checkContactType(c.channel, c.action, c.switchType, c.shift);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.correctToNormallyOpen, c.corrected);
}

// Only a normally closed shutdown, switch type 0, is objected to. On channel 3 it is corrected
// whether or not shift is held. On channel 9 it gives a message and keeps the contact, and shift
// suppresses even that message. A normally open shutdown or a normally closed alarm passes in
// silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchContact,
    ::testing::Values(ContactCase{"ShutdownNcOnChannel3", 3, Shutdown, 0, false, 161, true},
                      ContactCase{"ShutdownNcOnChannel3WithShift", 3, Shutdown, 0, true, 161, true},
                      ContactCase{"ShutdownNcOnChannel9", 9, Shutdown, 0, false, 110, false},
                      ContactCase{"ShutdownNcOnChannel9WithShift", 9, Shutdown, 0, true, 0, false},
                      ContactCase{"ShutdownNo", 3, Shutdown, 1, false, 0, false},
                      ContactCase{"AlarmNc", 3, Alarm, 0, false, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SwitchClassifiable, ShutdownAndBrokenWireRules)
{
    // The contact proposed for a shutdown is normally open, in line with checkContactType, which
    // objects to a normally closed one.
    EXPECT_EQ(contactForAction(Shutdown), kNormallyOpen);
    EXPECT_EQ(contactForAction(Warning), kNormallyClosed);
    // The limit lies between channels 6 and 7, the same one that decides whether a copy may carry
    // broken wire detection. With the first argument false, nothing is refused.
    EXPECT_TRUE(classifiableRefusesAction(true, 7, Shutdown));
    EXPECT_FALSE(classifiableRefusesAction(true, 6, Shutdown));
    EXPECT_FALSE(classifiableRefusesAction(false, 7, Shutdown));
    EXPECT_TRUE(classifiableKeepsBrokenWire(true, true, Shutdown));
    EXPECT_FALSE(classifiableKeepsBrokenWire(true, false, Shutdown));
    // A shutdown forces broken wire detection on channel 4 but not on channel 7, where the
    // shutdown itself is already refused.
    EXPECT_TRUE(classifiableForcesBrokenWire(true, 4, Shutdown));
    EXPECT_FALSE(classifiableForcesBrokenWire(true, 7, Shutdown));
    EXPECT_EQ(defaultSwitchDescription(5), "Switch Input 5");
}

} // namespace
