// The arrangement of the analog page's detail panels, without a window:
// which limit and setpoint panels each input offers and shows.
#include "inputs/AnalogPanels.h"
#include "inputs/InputCodes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

using namespace inputs;
using P = AnalogPanel;

namespace {

// These are the panels whose enabled state the tests gather into a usable set. ActionType,
// ActionInfo, Details and RpmGraph are not in it and have checks of their own, so a new limit or
// setpoint panel has to be added here before any table case can notice it.
const P kLimitPanels[] = {P::Limits,        P::WarningLimit,  P::AlarmLimit,   P::ShutdownLimit,
                          P::LowerSetpoint, P::UpperSetpoint, P::InitialDelay, P::Signal};

// Membership follows the enabled state, not visibility, so a panel can stand in a row and still be
// missing from the set. In TerminalWarning, AlarmLimit is shown in the second row while only
// Limits and WarningLimit are usable.
std::set<P> usableLimitPanels(const AnalogPanels &panels)
{
    std::set<P> usable;
    for (const P panel : kLimitPanels) {
        if (panels.enabled(panel))
            usable.insert(panel);
    }
    return usable;
}

// Describes a selected row whose controls agree with the stored input: chosenInputType repeats
// inputType and activeTicked repeats active. Tests that need the two to differ, or need a
// description, overwrite single fields afterwards.
AnalogArrangeFacts factsOf(int channel, bool active, int action, int inputType)
{
    AnalogArrangeFacts facts;
    facts.rowSelected = true;
    facts.channel = channel;
    facts.active = active;
    facts.action = action;
    facts.inputType = inputType;
    // The position is reduced to 0 for NoAction and 1 for anything else, so Alarm and Shutdown
    // both give 1. It is not the place of the action in a real action list.
    facts.actionPosition = action == NoAction ? 0 : 1;
    facts.chosenInputType = inputType;
    facts.activeTicked = active;
    return facts;
}

// Channel, active, action and inputType are fed through factsOf; the remaining fields are the
// expected outcome.
struct ArrangeCase {
    const char *name;
    int channel;
    bool active;
    int action;
    int inputType;
    std::set<P> usable;
    // The panels shown in the two limit rows; none: left as they were.
    std::optional<P> firstRow;
    std::optional<P> secondRow;
    // Unlike the two rows above, an empty value here is compared too: it demands that the
    // arrangement gives no verdict on the sensor range.
    std::optional<bool> sensorReadOnly;
    bool graph;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ArrangeCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ArrangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnalogArrangeTable : public ::testing::TestWithParam<ArrangeCase> {};

// Every case gets a fresh AnalogPanels. The arrangement keeps state between calls, so a shared
// object would let one case influence the next.
TEST_P(AnalogArrangeTable, UsableAndShownPanels)
{
    const ArrangeCase &c = GetParam();
    AnalogPanels panels;
    const AnalogArrangement out =
        arrangeAnalogDetailPanels(panels, factsOf(c.channel, c.active, c.action, c.inputType));
    EXPECT_EQ(usableLimitPanels(panels), c.usable);
    // With kAsBefore the row is not compared at all, so such a case does not pin which panel
    // stands there. SetpointsShownBeforeStayShownBehindNone checks the kept row for NoAction.
    if (c.firstRow) {
        EXPECT_EQ(panels.shownInRow(0), c.firstRow);
    }
    if (c.secondRow) {
        EXPECT_EQ(panels.shownInRow(1), c.secondRow);
    }
    EXPECT_EQ(out.sensorRangeReadOnly, c.sensorReadOnly);
    EXPECT_EQ(panels.visible(P::RpmGraph), c.graph);
    // One expected flag serves both checks: a redraw must be asked for exactly in the cases where
    // the graph is visible.
    EXPECT_EQ(out.redrawRpmGraph, c.graph);
}

// One current type represents the terminal inputs in the whole table; the other types used there
// are J1939 and J1587.
constexpr int kTerminal = Current4To20mA;
// The value answers "read-only?", so editable is false.
constexpr std::optional<bool> kEditable = false;
constexpr std::optional<bool> kReadOnly = true;
// Holds no value, which is not the same as kEditable: an empty optional does not compare equal to
// one holding false, so the table tells "left alone" from "made editable".
constexpr std::optional<bool> kLeft;
constexpr std::optional<P> kAsBefore;

// clang-format off
const ArrangeCase kCases[] = {
    {"TerminalWarning", 3, true, Warning, kTerminal, {P::Limits, P::WarningLimit}, P::WarningLimit, P::AlarmLimit, kEditable, false},
    {"TerminalAlarm", 3, true, Alarm, kTerminal, {P::Limits, P::AlarmLimit}, P::WarningLimit, P::AlarmLimit, kEditable, false},
    {"TerminalShutdown", 3, true, Shutdown, kTerminal, {P::Limits, P::ShutdownLimit}, P::WarningLimit, P::ShutdownLimit, kEditable, false},
    {"TerminalWarningAndAlarm", 3, true, WarningAndAlarm, kTerminal, {P::Limits, P::WarningLimit, P::AlarmLimit}, P::WarningLimit, P::AlarmLimit, kEditable, false},
    {"TerminalWarningAndShutdown", 3, true, WarningAndShutdown, kTerminal, {P::Limits, P::WarningLimit, P::ShutdownLimit}, P::WarningLimit, P::ShutdownLimit, kEditable, false},
    {"TerminalRpmAlarm", 3, true, RpmDependentAlarm, kTerminal, {P::LowerSetpoint, P::UpperSetpoint}, P::LowerSetpoint, P::UpperSetpoint, kEditable, true},
    {"TerminalRpmWarning", 3, true, RpmDependentWarning, kTerminal, {P::LowerSetpoint, P::UpperSetpoint}, P::LowerSetpoint, P::UpperSetpoint, kEditable, true},
    {"TerminalRpmShutdown", 3, true, RpmDependentShutdown, kTerminal, {P::LowerSetpoint, P::UpperSetpoint}, P::LowerSetpoint, P::UpperSetpoint, kEditable, true},
    {"TerminalNone", 3, true, NoAction, kTerminal, {}, kAsBefore, kAsBefore, kEditable, false},
    {"J1939Warning", 3, true, Warning, J1939, {P::Limits, P::WarningLimit, P::Signal}, P::WarningLimit, P::AlarmLimit, kLeft, false},
    {"J1939Alarm", 3, true, Alarm, J1939, {P::Limits, P::AlarmLimit, P::Signal}, P::WarningLimit, P::AlarmLimit, kLeft, false},
    {"J1939Shutdown", 3, true, Shutdown, J1939, {P::Limits, P::ShutdownLimit, P::Signal}, P::WarningLimit, P::ShutdownLimit, kLeft, false},
    {"J1939WarningAndAlarm", 3, true, WarningAndAlarm, J1939, {P::Limits, P::WarningLimit, P::AlarmLimit, P::Signal}, P::WarningLimit, P::AlarmLimit, kLeft, false},
    {"J1939WarningAndShutdown", 3, true, WarningAndShutdown, J1939, {P::Limits, P::WarningLimit, P::ShutdownLimit, P::Signal}, P::WarningLimit, P::ShutdownLimit, kLeft, false},
    {"J1939RpmAlarm", 3, true, RpmDependentAlarm, J1939, {P::Signal}, kAsBefore, kAsBefore, kLeft, false},
    {"J1939RpmShutdown", 3, true, RpmDependentShutdown, J1939, {P::Signal}, kAsBefore, kAsBefore, kLeft, false},
    {"J1939None", 3, true, NoAction, J1939, {P::Signal}, kAsBefore, kAsBefore, kLeft, false},
    {"EngineBusChannelAlarm", 14, true, Alarm, J1939, {P::Limits, P::AlarmLimit, P::Signal}, P::WarningLimit, P::AlarmLimit, kLeft, false},
    {"EngineBusChannelRpmWarning", 14, true, RpmDependentWarning, J1587, {P::Signal}, kAsBefore, kAsBefore, kLeft, false},
    {"EngineBusChannelTerminalTypeKeepsTheSignal", 14, true, WarningAndAlarm, kTerminal, {P::Limits, P::WarningLimit, P::AlarmLimit, P::Signal}, P::WarningLimit, P::AlarmLimit, kEditable, false},
    {"EngineBusChannelTerminalTypeRpm", 14, true, RpmDependentAlarm, kTerminal, {P::LowerSetpoint, P::UpperSetpoint, P::Signal}, P::LowerSetpoint, P::UpperSetpoint, kEditable, true},
    {"InactiveTerminalAlarm", 3, false, Alarm, kTerminal, {}, kAsBefore, kAsBefore, kReadOnly, false},
    {"InactiveTerminalRpm", 3, false, RpmDependentAlarm, kTerminal, {}, kAsBefore, kAsBefore, kReadOnly, false},
    {"InactiveJ1939Shutdown", 3, false, Shutdown, J1939, {}, kAsBefore, kAsBefore, kReadOnly, false},
    {"InactiveEngineBusChannel", 14, false, WarningAndAlarm, J1939, {}, kAsBefore, kAsBefore, kReadOnly, false},
    {"InactiveEngineBusChannelRpm", 14, false, RpmDependentShutdown, J1939, {}, kAsBefore, kAsBefore, kReadOnly, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inputs, AnalogArrangeTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnalogArrange, NoRowDisablesEveryPanelButTheDetailsThemselves)
{
    AnalogPanels panels;
    // Relies on default-constructed facts meaning that no row is selected; factsOf would set
    // rowSelected.
    AnalogArrangeFacts none;
    const AnalogArrangement out = arrangeAnalogDetailPanels(panels, none);
    EXPECT_TRUE(usableLimitPanels(panels).empty());
    EXPECT_FALSE(panels.enabled(P::ActionType));
    EXPECT_FALSE(panels.enabled(P::ActionInfo));
    EXPECT_TRUE(panels.enabled(P::Details));
    // On an optional this tests whether a value is present, not the value itself. An optional
    // holding false would fail here.
    EXPECT_FALSE(out.sensorRangeReadOnly);
}

TEST(AnalogArrange, AnInactiveRowIsFlaggedOnlyWithADescriptionThatIsNotBlank)
{
    AnalogPanels panels;
    AnalogArrangeFacts facts = factsOf(4, false, Alarm, kTerminal);
    // Three spaces make a string that is not empty but blank, so a plain test for emptiness in the
    // arrangement would fail this case.
    facts.description = "   ";
    EXPECT_FALSE(arrangeAnalogDetailPanels(panels, facts).rowFlagged);
    facts.description = "Oil";
    const AnalogArrangement out = arrangeAnalogDetailPanels(panels, facts);
    EXPECT_TRUE(out.rowFlagged);
    EXPECT_TRUE(out.inactiveNotice);
    // An inactive row that is flagged still has its details disabled; flag, notice and disabled
    // panel come from the same call.
    EXPECT_FALSE(panels.enabled(P::Details));
}

TEST(AnalogArrange, LongDescriptionNoticeFromTheTwentyFirstCharacter)
{
    AnalogPanels panels;
    AnalogArrangeFacts facts = factsOf(4, true, Alarm, kTerminal);
    // The notice goes by shownDescription; the separate description field stays untouched in this
    // test.
    facts.shownDescription = QString(20, QLatin1Char('x'));
    EXPECT_FALSE(arrangeAnalogDetailPanels(panels, facts).longDescriptionNotice);
    // Takes the length from 20 to 21, so both sides of the boundary are covered.
    facts.shownDescription += QLatin1Char('x');
    EXPECT_TRUE(arrangeAnalogDetailPanels(panels, facts).longDescriptionNotice);
}

TEST(AnalogArrange, NoInputTypeChosenDisablesTheDetailsOfAnActiveInput)
{
    AnalogPanels panels;
    AnalogArrangeFacts facts = factsOf(4, true, Alarm, kTerminal);
    // Only the choice in the control is emptied. The stored inputType and active still describe an
    // active 4-20 mA input, so the missing choice alone must disable the details and the alarm
    // limit.
    facts.chosenInputType.reset();
    const AnalogArrangement out = arrangeAnalogDetailPanels(panels, facts);
    EXPECT_FALSE(panels.enabled(P::Details));
    EXPECT_FALSE(panels.enabled(P::AlarmLimit));
    EXPECT_FALSE(out.sensorRangeReadOnly);
}

TEST(AnalogArrange, InitialDelayOnlyWithAnActionAndActionOnRunOnly)
{
    AnalogPanels panels;
    // The tick is handed to the panels object, which remembers it; factsOf sets nothing for it. It
    // is given before arranging so that the following call can take it into account.
    panels.runOnlyChanged(true);
    arrangeAnalogDetailPanels(panels, factsOf(2, true, Alarm, kTerminal));
    EXPECT_TRUE(panels.enabled(P::InitialDelay));

    // The facts below are the same as above, so the changed tick alone accounts for the delay
    // being disabled.
    panels.runOnlyChanged(false);
    arrangeAnalogDetailPanels(panels, factsOf(2, true, Alarm, kTerminal));
    EXPECT_FALSE(panels.enabled(P::InitialDelay));

    // An RPM-dependent J1939 input offers no initial delay, also with
    // "Action on RUN Only" ticked, whatever was shown before.
    for (const bool before : {true, false}) {
        // Two starting points are tried: an active terminal input with Alarm when before is true,
        // an inactive one without an action when it is false.
        AnalogPanels fresh;
        arrangeAnalogDetailPanels(fresh, factsOf(5, before, before ? Alarm : NoAction, kTerminal));
        // The tick falls between the two arrangements. Whatever it does to the delay panel of the
        // first input, the J1939 arrangement that follows must end with the panel disabled.
        fresh.runOnlyChanged(true);
        arrangeAnalogDetailPanels(fresh, factsOf(5, true, RpmDependentAlarm, J1939));
        EXPECT_FALSE(fresh.enabled(P::InitialDelay)) << before;
    }

    // Ticked again so that NoAction is the only reason left for disabling the delay; with the tick
    // off the check would pass for the wrong reason.
    panels.runOnlyChanged(true);
    arrangeAnalogDetailPanels(panels, factsOf(2, true, NoAction, kTerminal));
    EXPECT_FALSE(panels.enabled(P::InitialDelay));
    EXPECT_FALSE(panels.enabled(P::ActionType));
}

TEST(AnalogArrange, AnUnknownActionLeavesTheLimitPanelsAsTheyWere)
{
    AnalogPanels panels;
    arrangeAnalogDetailPanels(panels, factsOf(2, true, WarningAndShutdown, kTerminal));
    // The set is a snapshot and has to be taken before the next call, which works on the same
    // panels object. It holds Limits, WarningLimit and ShutdownLimit, as in the
    // TerminalWarningAndShutdown case.
    const std::set<P> before = usableLimitPanels(panels);
    // 99 matches no action code. The same panels object must be used, since the rule is about what
    // the previous arrangement left behind.
    arrangeAnalogDetailPanels(panels, factsOf(2, true, 99, kTerminal));
    EXPECT_EQ(usableLimitPanels(panels), before);
}

TEST(AnalogArrange, SetpointsShownBeforeStayShownBehindNone)
{
    AnalogPanels panels;
    arrangeAnalogDetailPanels(panels, factsOf(2, true, RpmDependentAlarm, kTerminal));
    // NoAction disables the setpoint panels but does not swap them out of the rows, so the lower
    // setpoint stays visible and unusable.
    arrangeAnalogDetailPanels(panels, factsOf(2, true, NoAction, kTerminal));
    EXPECT_EQ(panels.shownInRow(0), P::LowerSetpoint);
    EXPECT_FALSE(panels.enabled(P::LowerSetpoint));
    // The next action that has limit panels of its own replaces the setpoint in the first row.
    arrangeAnalogDetailPanels(panels, factsOf(2, true, Alarm, kTerminal));
    EXPECT_EQ(panels.shownInRow(0), P::WarningLimit);
}

} // namespace
