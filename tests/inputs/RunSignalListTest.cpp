// The Additional RUN detection list without a window: which inputs it
// lists, their order, keys, ticks and icons, and its caption.
#include "inputs/RunSignalList.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/SwitchInputRules.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// Every test starts from a project filled with the default switch and analog inputs. Tests change
// that project through the setters of single inputs and then ask for the rows again, so each call
// of runSignalRows has to reflect the current state.
class RunSignalRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion here makes GoogleTest skip the test body, so no test runs on a
        // half-filled project.
        ASSERT_TRUE(setDefaultSwitchInputs(project));
        ASSERT_TRUE(setDefaultAnalogInputs(project));
    }
    // Returned by value, yet a setter called on the result reaches the project: the tests write
    // through one call and read through the next. The result of item is dereferenced unchecked, so
    // the channel must exist.
    setup::SwitchInput switchInput(int channel) { return *project.switchInputs().item(channel); }
    setup::AnalogInput analogInput(int channel) { return *project.analogInputs().item(channel); }
    QStringList keys()
    {
        QStringList out;
        for (const RunSignalRow &row : runSignalRows(project))
            out << row.key;
        return out;
    }
    setup::Setup project;
};

TEST_F(RunSignalRules, NoActiveInputGivesAnEmptyListAndNoneSelected)
{
    // The defaults leave the inputs inactive, which is why no row appears without further setup.
    EXPECT_TRUE(runSignalRows(project).isEmpty());
    EXPECT_EQ(runSignalCaption(0), "None Selected");
    EXPECT_EQ(runSignalCaption(2), "2 Selected");
}

TEST_F(RunSignalRules, SwitchRowsFirstThenAnalogRowsWithAnActionEachInChannelOrder)
{
    // Switched on in the order 7, 3 so that the sorted result cannot simply come from the order of
    // the calls.
    for (const int channel : {7, 3})
        ASSERT_TRUE(switchInput(channel).SetActive(true));
    ASSERT_TRUE(analogInput(12).SetActive(true));
    ASSERT_TRUE(analogInput(12).SetAction(Alarm));
    ASSERT_TRUE(analogInput(2).SetActive(true));
    ASSERT_TRUE(analogInput(2).SetAction(Warning));
    // Active without an action: not listed, even marked for RUN detection.
    ASSERT_TRUE(analogInput(4).SetActive(true));
    ASSERT_TRUE(analogInput(4).SetAction(NoAction));
    ASSERT_TRUE(analogInput(4).SetAdditionalRunDetection(true));
    // Channel order is numeric: sorted as text, "AI*12" would come before "AI*2".
    EXPECT_EQ(keys(), QStringList({"SW*3", "SW*7", "AI*2", "AI*12"}));
    const RunSignalRow first = runSignalRows(project).first();
    EXPECT_EQ(first.text, "SW 3");
    // The row key is the input's own key behind a two-letter prefix for its kind, so "SW*3" gives
    // back "*3".
    EXPECT_EQ(inputKeyOfRunRow(first.key), "*3");
    EXPECT_EQ(runRowKind(first.key), RunSignalKind::Switch);
    EXPECT_EQ(runRowKind(QStringLiteral("AI*12")), RunSignalKind::Analog);
}

TEST_F(RunSignalRules, ATickedRowShowsTheActiveIconWithoutTheRunMark)
{
    ASSERT_TRUE(switchInput(3).SetActive(true));
    ASSERT_TRUE(switchInput(3).SetAdditionalRunDetection(true));
    ASSERT_TRUE(analogInput(1).SetActive(true));
    ASSERT_TRUE(analogInput(1).SetAction(Alarm));
    const QList<RunSignalRow> rows = runSignalRows(project);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].ticked);
    // The RUN mark adds 3 to a switch icon index. This active, normally closed alarm input has
    // index 4 itself, and its row shows 4 - 3 = 1.
    EXPECT_EQ(rows[0].icon, switchIconIndex(switchInput(3)) - 3);
    EXPECT_EQ(rows[0].icon, switchIconIndex(false, Alarm, false, true));
    EXPECT_FALSE(rows[1].ticked);
    // Analog icons follow the switch icons in one shared list, hence the added count. The input is
    // active, but its row is not ticked and so takes the inactive icon.
    EXPECT_EQ(rows[1].icon, kSwitchIconCount + analogIconIndex(Alarm, false, false, false));
}

// One conversion from an input's own icon index to the icon of its row. The field move is the step
// that brings a row's icon to the given tick state from the opposite one.
struct IconCase {
    const char *name;
    RunSignalKind kind;
    int own;
    bool ticked;
    int icon;
    int move;
};
// GoogleTest finds this by the argument's type and prints the case name in place of raw bytes, so
// it has to stay in the namespace of the struct.
void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.name;
}
class RunRowIcon : public ::testing::TestWithParam<IconCase> {};
TEST_P(RunRowIcon, FromTheInputsOwnIcon)
{
    const IconCase &c = GetParam();
    EXPECT_EQ(runRowIcon(c.kind, c.own, c.ticked), c.icon);
    EXPECT_EQ(runRowIconMove(c.kind, c.ticked), c.move);
}
// For switches, inactive icons lie 12 above active ones: own index 4 loses its RUN mark and gives
// 1 when ticked, while own index 1 gives 1 + 12 = 13 when not. Analog icons start after 24 switch
// icons, with 13 for the RUN mark and 26 for inactive: 15 - 13 + 24 = 26 ticked, 2 + 26 + 24 = 52
// unticked.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunRowIcon,
    ::testing::Values(IconCase{"SwitchTicked", RunSignalKind::Switch, 4, true, 1, -12},
                      IconCase{"SwitchUnticked", RunSignalKind::Switch, 1, false, 13, 12},
                      IconCase{"AnalogTicked", RunSignalKind::Analog, 15, true, 26, -26},
                      IconCase{"AnalogUnticked", RunSignalKind::Analog, 2, false, 52, 26}),
    [](const auto &info) { return std::string(info.param.name); });

struct JumperCase {
    const char *name;
    int from;
    int to;
    JumperNoticeKind kind;
};
void PrintTo(const JumperCase &c, std::ostream *os)
{
    *os << c.name;
}
class JumperNotice : public ::testing::TestWithParam<JumperCase> {};
TEST_P(JumperNotice, KindOfTheTypeChange)
{
    EXPECT_EQ(jumperNoticeKind(GetParam().from, GetParam().to), GetParam().kind);
}
// Going to voltage from a current type or from J1939 asks for the voltage jumper, and going from
// voltage to either current range asks for the current jumper. A change to a bus type, between the
// two current ranges or to the same type gives no notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumperNotice,
    ::testing::Values(JumperCase{"CurrentToVoltage", Current4To20mA, Voltage0To10V, VoltageJumper},
                      JumperCase{"J1939ToVoltage", J1939, Voltage0To10V, VoltageJumper},
                      JumperCase{"VoltageToFourToTwenty", Voltage0To10V, Current4To20mA, CurrentJumper},
                      JumperCase{"VoltageToZeroToTwenty", Voltage0To10V, Current0To20mA, CurrentJumper},
                      JumperCase{"VoltageToJ1939", Voltage0To10V, J1939, NoJumperNotice},
                      JumperCase{"VoltageToJ1587", Voltage0To10V, J1587, NoJumperNotice},
                      JumperCase{"SameType", Voltage0To10V, Voltage0To10V, NoJumperNotice},
                      JumperCase{"BetweenCurrents", Current4To20mA, Current0To20mA, NoJumperNotice}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
