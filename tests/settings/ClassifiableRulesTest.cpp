// Which inputs keep a project from being Classifiable: the eligibility that
// locks the check box and the stricter test of a tick.

#include "settings/ClassifiableRules.h"
#include "inputs/AnalogInputRules.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

using namespace settings::classifiable;

// The helpers write straight into the fixture's project, and the channel number they take is the
// one the rules report back. An ASSERT that fails inside a helper leaves only the helper, so the
// calling test runs on with a half-set channel.
class ClassifiableProject : public ::testing::Test {
protected:
    void switchInput(int channel, bool active, int action, bool brokenWire)
    {
        setup::SwitchInput input = *project.switchInputs().item(channel);
        ASSERT_TRUE(input.SetActive(active));
        ASSERT_TRUE(input.SetAction(action));
        ASSERT_TRUE(input.SetBrokenWireDetection(brokenWire));
    }
    void analogInput(int channel, bool active, int action, int direction)
    {
        setup::AnalogInput input = *project.analogInputs().item(channel);
        ASSERT_TRUE(input.SetActive(active));
        ASSERT_TRUE(input.SetAction(action));
        ASSERT_TRUE(input.SetActionDirection(direction));
    }
    int analogAction(int channel) { return project.analogInputs().item(channel)->Action(); }

    setup::Setup project;
};

TEST_F(ClassifiableProject, ABlankProjectIsEligible)
{
    // A message number of 0 means that the tick is accepted.
    const Offenders offenders = eligibilityOffenders(project);
    EXPECT_FALSE(offenders.any());
    EXPECT_EQ(ineligibilityReason(offenders), "");
    EXPECT_EQ(tick(project).messageId, 0);
}

// Up to channel 6 broken-wire detection makes an active shutdown acceptable, so 4 passes and 3
// does not. Above 6 it does not help, which is why 8 is listed although it is supervised. Inactive
// channels and other actions, such as 9 and 10, are left out.
TEST_F(ClassifiableProject, ShutdownWithoutSupervisionRulesItOut)
{
    switchInput(3, true, 3, false);  // no broken-wire detection
    switchInput(4, true, 3, true);   // supervised: allowed
    switchInput(8, true, 3, true);   // above 6: never allowed
    switchInput(9, false, 3, false); // inactive
    switchInput(10, true, 2, false); // an alarm
    const Offenders offenders = eligibilityOffenders(project);
    EXPECT_EQ(offenders.switchChannels, QList<int>({3, 8}));
    EXPECT_EQ(ineligibilityReason(offenders), "Disabled due to Switch Input Channels 3, 8");
}

// The reason is built from two lists, each with its own singular or plural, joined by "and" only
// when both have entries. The project is changed step by step, so each expectation depends on the
// calls before it.
TEST_F(ClassifiableProject, ReasonNamesSwitchAndAnalogChannels)
{
    switchInput(3, true, 3, false);
    EXPECT_EQ(ineligibilityReason(eligibilityOffenders(project)), "Disabled due to Switch Input Channel 3");
    analogInput(2, true, 3, inputs::kBelowLimit);
    analogInput(4, true, 3, inputs::kBelowLimit);
    analogInput(5, true, 3, inputs::kAboveLimit); // above the limit: allowed
    analogInput(6, false, 5, inputs::kBelowLimit);
    analogInput(7, true, 4, inputs::kBelowLimit); // no shutdown
    const Offenders offenders = eligibilityOffenders(project);
    EXPECT_EQ(offenders.analogChannels, QList<int>({2, 4}));
    EXPECT_EQ(ineligibilityReason(offenders),
              "Disabled due to Switch Input Channel 3 and Analog Input Channels 2, 4");
    EXPECT_EQ(debugText(offenders), "DI: 3; AI: 2, 4");
    // Making channel 3 inactive is enough to take the switch part and the "and" out of the
    // sentence, though its action is still a shutdown.
    switchInput(3, false, 3, false);
    EXPECT_EQ(ineligibilityReason(eligibilityOffenders(project)),
              "Disabled due to Analog Input Channels 2, 4");
}

// Actions 3, 5 and 8 count as shutdowns for analog inputs; action 6 on channel 4 does not, so the
// list ends at 3.
TEST_F(ClassifiableProject, EveryShutdownKindBelowTheLimitCounts)
{
    analogInput(1, true, 3, inputs::kBelowLimit);
    analogInput(2, true, 5, inputs::kBelowLimit);
    analogInput(3, true, 8, inputs::kBelowLimit);
    analogInput(4, true, 6, inputs::kBelowLimit);
    EXPECT_EQ(eligibilityOffenders(project).analogChannels, QList<int>({1, 2, 3}));
}

// The tick is stricter than the eligibility: the same input passes the first check and is refused
// by the second. The arguments are the analog list, the switch list and the word for the number of
// switch channels, which is "Channels" when there are none.
TEST_F(ClassifiableProject, TickRefusesAnActiveAnalogShutdownAboveTheLimit)
{
    analogInput(5, true, 3, inputs::kAboveLimit);
    EXPECT_FALSE(eligibilityOffenders(project).any());
    const Tick t = tick(project);
    EXPECT_EQ(t.messageId, 168);
    EXPECT_EQ(t.arguments, QStringList({"5", "", "Channels"}));
}

// A tick also counts an inactive switch input with an unsupervised shutdown, but only up to
// channel 6, so 2 is named and 11 is not. The eligibility looks at active inputs only and finds
// nothing. One switch channel makes the last argument "Channel".
TEST_F(ClassifiableProject, TickNamesTheSwitchInputsThatAloneRefuseIt)
{
    switchInput(2, false, 3, false);
    switchInput(11, false, 3, false); // inactive above 6: not counted
    EXPECT_FALSE(eligibilityOffenders(project).any());
    const Tick t = tick(project);
    EXPECT_EQ(t.messageId, 168);
    EXPECT_EQ(t.arguments, QStringList({"", "2", "Channel"}));
}

// Two analog offenders select message 169, where none or one gives 168. The number of switch
// offenders affects only the last argument.
TEST_F(ClassifiableProject, TickWithSeveralAnalogOffendersUsesTheOtherMessage)
{
    analogInput(1, true, 5, inputs::kAboveLimit);
    analogInput(3, true, 8, inputs::kAboveLimit);
    switchInput(7, true, 3, true);
    const Tick t = tick(project);
    EXPECT_EQ(t.messageId, 169);
    EXPECT_EQ(t.arguments, QStringList({"1, 3", "7", "Channel"}));
}

// The refusal names only the kinds of channel concerned, each in the
// singular or plural its count asks for.
TEST_F(ClassifiableProject, RefusalListsOnlyTheChannelsConcernedInTheirNumber)
{
    struct Case {
        QList<int> analog;
        QList<int> switches;
        QString lists;
    };
    const QList<Case> cases{
        {{}, {2}, "\n\nSwitch Input Channel concerned: 2"},
        {{}, {2, 8}, "\n\nSwitch Input Channels concerned: 2, 8"},
        {{5}, {}, "\n\nAnalog Input Channel concerned: 5"},
        {{1, 3}, {}, "\n\nAnalog Input Channels concerned: 1, 3"},
        {{1, 3}, {7}, "\n\nAnalog Input Channels concerned: 1, 3\nSwitch Input Channel concerned: 7"},
        {{4}, {2, 3}, "\n\nAnalog Input Channel concerned: 4\nSwitch Input Channels concerned: 2, 3"},
    };
    for (const Case &c : cases) {
        // The helpers only add settings, so without a new project the offenders of earlier rows
        // would show up in this row's lists.
        project = setup::Setup();
        for (int channel : c.analog)
            analogInput(channel, true, 3, inputs::kAboveLimit);
        for (int channel : c.switches)
            switchInput(channel, true, 3, false);
        const QString text = refusalText(tick(project));
        EXPECT_TRUE(text.startsWith("This project can not be marked as a Classifiable Project.\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.lists)) << text.toStdString();
        // One heading is expected for each list that is not empty, which proves that an empty list
        // leaves no heading behind.
        EXPECT_EQ(text.count("concerned"), (c.analog.isEmpty() ? 0 : 1) + (c.switches.isEmpty() ? 0 : 1));
    }
    EXPECT_EQ(refusalText(Tick{}), "");
}

// A tick writes to the project it is given. It sets the action of each inactive analog input with
// a shutdown (3, 5 or 8) to 0, whichever its direction, and reports the channels; channel 9 keeps
// action 4 because that is no shutdown. Callers must expect this change even when the message
// number says the tick was refused.
TEST_F(ClassifiableProject, TickClearsTheShutdownsOfInactiveAnalogInputsWhateverTheOutcome)
{
    analogInput(6, false, 3, inputs::kAboveLimit);
    analogInput(7, false, 5, inputs::kBelowLimit);
    analogInput(8, false, 8, inputs::kAboveLimit);
    analogInput(9, false, 4, inputs::kAboveLimit);
    const Tick t = tick(project);
    EXPECT_EQ(t.messageId, 0);
    EXPECT_EQ(t.clearedAnalogChannels, QList<int>({6, 7, 8}));
    EXPECT_EQ(analogAction(6), 0);
    EXPECT_EQ(analogAction(7), 0);
    EXPECT_EQ(analogAction(8), 0);
    EXPECT_EQ(analogAction(9), 4);

    analogInput(10, false, 3, inputs::kAboveLimit);
    // Channel 2 is active with a shutdown above the limit, so it causes the refusal while channel
    // 10 is still cleared in the same call.
    analogInput(2, true, 3, inputs::kAboveLimit);
    EXPECT_EQ(tick(project).messageId, 168);
    EXPECT_EQ(analogAction(10), 0) << "also when the tick is refused";
    EXPECT_EQ(analogAction(2), 3) << "active inputs keep theirs";
}

// The arguments are, in order, whether the project is eligible, whether the Main page is shown,
// whether setValue is given, and the tick the box has so far. For an eligible project the box is
// checked if either of the last two is true. An ineligible project overrides them all: the box is
// off and locked.
TEST(ClassifiableBox, EligibleBoxIsUsableOnlyOnTheMainPageAndIneligibleIsLocked)
{
    EXPECT_EQ(boxState(true, true, false, true).enabled, true);
    EXPECT_EQ(boxState(true, true, false, true).checked, true);
    EXPECT_EQ(boxState(true, false, false, false).enabled, false);
    EXPECT_EQ(boxState(true, true, true, false).checked, true) << "setValue ticks it";
    EXPECT_EQ(boxState(true, true, false, false).checked, false);
    EXPECT_EQ(boxState(false, true, true, true).enabled, false);
    EXPECT_EQ(boxState(false, true, true, true).checked, false);
    EXPECT_EQ(panelText(true), "Classifiable");
    EXPECT_EQ(panelText(false), "");
}

} // namespace
