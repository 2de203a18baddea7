// The analog inputs' rules without a window: defaults, row icons, copy and
// move, the mode change, the shared engine speeds, the action rules, and
// how typed values and catalogue offsets become the stored tenths.
#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/SignalOffset.h"

#include "common/Catalogue.h"
#include "common/CatalogueNumber.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// Reads the message number from the member table, so the expectation follows the table if the
// number there changes.
int rangeMessageOf(setup::AnalogInputMember member)
{
    return setup::describe(member).rangeMessage;
}

// Gives each test a setup with the default inputs. input() returns a handle by value that still
// writes into project, which is why the tests can chain setters on it and read the result through
// a new call. The channel must exist, as the item is dereferenced unchecked.
class AnalogRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(setDefaultAnalogInputs(project)); }
    setup::AnalogInput input(int channel) { return *project.analogInputs().item(channel); }
    setup::Setup project;
};

TEST_F(AnalogRules, NewSetupHoldsSeventeenInputsEngineBusFromChannelTwelve)
{
    ASSERT_EQ(project.analogInputs().count(), kAnalogChannels);
    EXPECT_EQ(input(1).Terminal(), "19-20");
    EXPECT_EQ(input(11).Terminal(), "ZL-2:13-14");
    for (int channel = 1; channel <= kAnalogChannels; ++channel) {
        const setup::AnalogInput in = input(channel);
        SCOPED_TRACE(channel);
        // Channels 1 to 11 start as current inputs, 12 and up on the engine bus.
        EXPECT_EQ(in.InputType(), channel >= 12 ? J1939 : Current4To20mA);
        EXPECT_EQ(in.SensorMin(), 0);
        // Sensor values are stored in tenths, so 1000 stands for 100.0.
        EXPECT_EQ(in.SensorMax(), 1000);
        EXPECT_EQ(in.AlarmDelay(), 2);
        EXPECT_EQ(in.RPMPoint(0), 600);
        EXPECT_EQ(in.RPMPoint(1), 1200);
        EXPECT_EQ(in.Signal(), setup::SignalRecord{});
        EXPECT_FALSE(in.Active());
    }
    EXPECT_EQ(input(14).Terminal(), "J1939/J1587");
    // The column names the bus in use, while the stored terminal names both.
    EXPECT_EQ(analogTerminalColumn(input(14)), "J1939");
}

TEST_F(AnalogRules, TerminalColumnOfChannelFiveAndOfAJ1939Input)
{
    // The column does not repeat the stored terminal for this channel: whatever text is handed in
    // here, the fixed one is shown.
    ASSERT_TRUE(project.analogInputs().add(5, "somewhere else"));
    EXPECT_EQ(analogTerminalColumn(input(5)), "27-28 (ZL-2:1-2)");
    ASSERT_TRUE(input(5).SetInputType(J1939));
    EXPECT_EQ(analogTerminalColumn(input(5)), "J1939");
    // Only J1939 replaces the terminal in the column; J1587 brings the terminal text back.
    ASSERT_TRUE(input(5).SetInputType(J1587));
    EXPECT_EQ(analogTerminalColumn(input(5)), "27-28 (ZL-2:1-2)");
    EXPECT_EQ(analogTerminalColumn(input(4)), "25-26");
}

// One row of the icon table: the inputs and the expected index. The name becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct IconCase {
    const char *name;
    int action;
    bool below;
    bool run;
    bool active;
    int index;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnalogIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(AnalogIcon, IndexIntoTheFiftyTwoIcons)
{
    const IconCase &c = GetParam();
    EXPECT_EQ(analogIconIndex(c.action, c.below, c.run, c.active), c.index);
}

// The expected numbers fit four blocks of 13. Within a block 1 is no action, then each action has
// a pair, above and below, with the RPM dependent actions sharing 12 and 13. Run detection adds 13
// and an inactive input 26: WarningAndShutdown below is 11, and 11 + 13 + 26 gives 50. NoAction
// ignores the direction, but an unknown action does not: 99 below gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalogIcon,
    ::testing::Values(
        IconCase{"NoneActive", NoAction, false, false, true, 1},
        IconCase{"NoneBelowHasNoDirection", NoAction, true, false, true, 1},
        IconCase{"AlarmBelow", Alarm, true, false, true, 3},
        IconCase{"ShutdownAbove", Shutdown, false, false, true, 4},
        IconCase{"WarningBelow", Warning, true, false, true, 7},
        IconCase{"WarningAndAlarm", WarningAndAlarm, false, false, true, 8},
        IconCase{"RpmDependentBelow", RpmDependentShutdown, true, false, true, 13},
        IconCase{"RunDetection", Alarm, false, true, true, 15},
        IconCase{"InactiveWarningShutdownBelowWithRun", WarningAndShutdown, true, true, false, 50},
        IconCase{"InactiveRpmBelowWithRunIsTheLast", RpmDependentWarning, true, true, false, 52},
        IconCase{"UnknownActionBelow", 99, true, false, true, 2},
        IconCase{"NegativeActionAbove", -1, false, false, true, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalogRules, MoveOfChannelFourteenOntoThreeResetsTheSource)
{
    // A handle on channel 14, so the setters below change the project and input(14) sees them.
    setup::AnalogInput source = input(14);
    setup::SignalRecord signal;
    signal.IdHigh = 0x18FE;
    signal.IdLow = 0xEE00;
    signal.Position = 0x10;
    signal.Timeout = 5;
    signal.Shr = 3;
    signal.Sub = 7;
    signal.Resolution = 0.5f;
    signal.Offset = -40.0f;
    ASSERT_TRUE(source.SetActive(true) && source.SetDescription("Coolant") && source.SetSignal(signal) &&
                source.SetAction(RpmDependentAlarm) && source.SetRPMPoint(0, 900) &&
                source.SetLimit(0, 505) && source.SetComments("from the engine") &&
                source.SetAdditionalRunDetection(true));
    setup::AnalogInput target = input(3);
    // The last argument makes this a move: after the copy the source is reset.
    ASSERT_TRUE(copyAnalogInput(source, target, true));

    EXPECT_TRUE(input(3).Active());
    EXPECT_EQ(input(3).Description(), "Coolant");
    EXPECT_EQ(input(3).InputType(), J1939);
    EXPECT_EQ(input(3).Signal(), signal);
    EXPECT_EQ(input(3).RPMPoint(0), 900);
    EXPECT_EQ(input(3).Limit(0), 505);
    // The terminal belongs to the channel and is not copied, so channel 3 keeps its own.
    EXPECT_EQ(input(3).Terminal(), "23-24");

    const setup::AnalogInput moved = input(14);
    EXPECT_FALSE(moved.Active());
    // Channel 14 stays on the bus after the reset, whereas a terminal input goes back to 4 to 20
    // mA.
    EXPECT_EQ(moved.InputType(), J1939);
    EXPECT_EQ(moved.SensorMin(), 0);
    // The reset leaves 100 here, not the 1000 of a new setup, so it is not the same as setting the
    // defaults again.
    EXPECT_EQ(moved.SensorMax(), 100);
    EXPECT_EQ(moved.RPMPoint(0), 600);
    EXPECT_EQ(moved.RPMPoint(1), 1200);
    EXPECT_EQ(moved.Action(), NoAction);
    EXPECT_TRUE(moved.Description().isEmpty());
    EXPECT_TRUE(moved.Comments().isEmpty());
    EXPECT_FALSE(moved.AdditionalRunDetection());
    EXPECT_EQ(moved.Terminal(), "J1939/J1587");
    // The reset clears the signal's identifiers, position, timeout, Shr and Sub but keeps
    // resolution and offset, so the expected record sets just these two.
    setup::SignalRecord left;
    left.Resolution = 0.5f;
    left.Offset = -40.0f;
    EXPECT_EQ(moved.Signal(), left);
}

TEST_F(AnalogRules, CopyLeavesTheSourceAndAMovedTerminalInputBecomesFourToTwenty)
{
    ASSERT_TRUE(input(2).SetActive(true) && input(2).SetInputType(Voltage0To10V) && input(2).SetUnits("Bar"));
    setup::AnalogInput target = input(9);
    ASSERT_TRUE(copyAnalogInput(input(2), target, false));
    EXPECT_TRUE(input(2).Active());
    EXPECT_EQ(input(9).Units(), "Bar");
    EXPECT_EQ(input(9).InputType(), Voltage0To10V);

    // Points the handle at another channel; the copy in channel 9 stays as it is.
    target = input(10);
    ASSERT_TRUE(copyAnalogInput(input(2), target, true));
    // The source was a voltage input, so this shows the type being reset and not merely kept.
    EXPECT_EQ(input(2).InputType(), Current4To20mA);
    EXPECT_TRUE(input(2).Units().isEmpty());
}

TEST_F(AnalogRules, RpmDependentInputsShareTheFirstActiveInputsEngineSpeeds)
{
    // Channel 2 inactive before the first active RPM input loses its
    // action; channel 9 after it keeps it.
    ASSERT_TRUE(input(2).SetAction(RpmDependentShutdown));
    // Channel 4 is the lowest active RPM dependent input, so its 800 and 1500 are the speeds to
    // share.
    ASSERT_TRUE(input(4).SetActive(true) && input(4).SetAction(RpmDependentAlarm) &&
                input(4).SetRPMPoint(0, 800) && input(4).SetRPMPoint(1, 1500));
    ASSERT_TRUE(input(9).SetAction(RpmDependentWarning));
    // Channel 6 still holds the default speeds 600 and 1200, so taking over the shared ones is
    // visible.
    ASSERT_TRUE(input(6).SetActive(true) && input(6).SetAction(RpmDependentWarning));

    const auto shared = shareRpmPoints(project, 6);
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared.value().taken);
    // The result lists the channels whose action was removed, so a caller can tell which inputs
    // changed besides the one it asked about.
    EXPECT_EQ(shared.value().actionLost, QList<int>{2});
    EXPECT_EQ(input(6).RPMPoint(0), 800);
    EXPECT_EQ(input(6).RPMPoint(1), 1500);
    EXPECT_EQ(input(2).Action(), NoAction);
    EXPECT_EQ(input(9).Action(), RpmDependentWarning);
}

TEST_F(AnalogRules, AloneTheRpmDependentInputKeepsItsEngineSpeeds)
{
    ASSERT_TRUE(input(3).SetActive(true) && input(3).SetAction(RpmDependentAlarm) &&
                input(3).SetRPMPoint(0, 700));
    // With no other active RPM dependent input there is nothing to take over: the call succeeds,
    // but taken is false.
    const auto shared = shareRpmPoints(project, 3);
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared.value().taken);
    EXPECT_EQ(input(3).RPMPoint(0), 700);
    // No input has channel 40, so the result is a failure, not a success with nothing taken.
    EXPECT_FALSE(shareRpmPoints(project, 40));
}

TEST(AnalogActionRules, ClassifiableRefusesOnlyANewShutdownKindBelowTheLimit)
{
    // The third argument is the present action and the fourth the new one. A refusal needs all of
    // these: a classifiable setup, the direction below, a new action that includes a shutdown and
    // a present one that does not.
    EXPECT_TRUE(classifiableRefusesAnalogAction(true, kBelowLimit, Alarm, Shutdown));
    EXPECT_TRUE(classifiableRefusesAnalogAction(true, kBelowLimit, NoAction, WarningAndShutdown));
    EXPECT_TRUE(classifiableRefusesAnalogAction(true, kBelowLimit, NoAction, RpmDependentShutdown));
    // A shutdown already set may be chosen again, so an existing setup is not refused for what it
    // holds.
    EXPECT_FALSE(classifiableRefusesAnalogAction(true, kBelowLimit, Shutdown, Shutdown));
    EXPECT_FALSE(classifiableRefusesAnalogAction(true, kAboveLimit, Alarm, Shutdown));
    EXPECT_FALSE(classifiableRefusesAnalogAction(false, kBelowLimit, Alarm, Shutdown));
    EXPECT_FALSE(classifiableRefusesAnalogAction(true, kBelowLimit, Shutdown, WarningAndAlarm));

    // The same rule seen from the direction: turning to below is refused while a shutdown is set,
    // and only with both flags true.
    EXPECT_TRUE(classifiableRefusesDirection(true, true, Shutdown, kBelowLimit));
    EXPECT_FALSE(classifiableRefusesDirection(true, false, Shutdown, kBelowLimit));
    EXPECT_FALSE(classifiableRefusesDirection(true, true, Alarm, kBelowLimit));
    EXPECT_FALSE(classifiableRefusesDirection(true, true, Shutdown, kAboveLimit));

    // True only when an action gives way to none while the run signal is on.
    EXPECT_TRUE(actionDropsRunSignal(Alarm, NoAction, true));
    EXPECT_FALSE(actionDropsRunSignal(Alarm, Warning, true));
    EXPECT_FALSE(actionDropsRunSignal(Alarm, NoAction, false));
    // None chosen again asks nothing.
    EXPECT_FALSE(actionDropsRunSignal(NoAction, NoAction, true));
}

TEST(AnalogValues, TypedLimitsBecomeTenthsCountedFromTheOffset)
{
    // The distance from the offset is stored in tenths: (10.5 + 40) * 10 = 505. Reading back
    // reverses it: 1200 / 10 - 40 = 80.
    EXPECT_EQ(storedLimit(10.5, -40), 505);
    EXPECT_EQ(storedLimit(10.5, 0), 105);
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Rounding halves up
    // would give 13 here.
    EXPECT_EQ(storedLimit(1.25, 0), 12);
    EXPECT_EQ(storedLimit(1.35, 0), 14);
    EXPECT_EQ(storedLimit(-2.5, 0), -25);
    EXPECT_DOUBLE_EQ(shownLimit(1200, -40), 80.0);
    EXPECT_DOUBLE_EQ(shownLimit(-25, 0), -2.5);
    EXPECT_EQ(storedSensorValue(100.0), 1000);
    // 2.5 tenths also round to the even 2.
    EXPECT_EQ(storedSensorValue(0.25), 2);
}

TEST(AnalogValues, StepIsATenthBelowTenAndAUnitFromTenOn)
{
    EXPECT_DOUBLE_EQ(decimalStep(9.9, 9.8), 0.1);
    // The order of the two values matters: 9.9 then 10.0 gives a whole unit, 10.0 then 9.9 a
    // tenth.
    EXPECT_DOUBLE_EQ(decimalStep(9.9, 10.0), 1.0);
    EXPECT_DOUBLE_EQ(decimalStep(10.0, 9.9), 0.1);
    // Two equal values of 10.0 still give a tenth, although both have reached ten.
    EXPECT_DOUBLE_EQ(decimalStep(10.0, 10.0), 0.1);
    EXPECT_DOUBLE_EQ(decimalStep(11.0, 10.1), 1.0);
    // The size counts and not the sign, so values below -10 step by a unit too.
    EXPECT_DOUBLE_EQ(decimalStep(-12.0, -11.0), 1.0);
}

TEST(AnalogValues, DescriptionNoticeAfterTwentyCharactersOfAnActiveInput)
{
    // Twenty characters still fit; the notice starts with the twenty-first and only for an active
    // input.
    EXPECT_FALSE(descriptionTooLong(true, QString(20, QLatin1Char('x'))));
    EXPECT_TRUE(descriptionTooLong(true, QString(21, QLatin1Char('x'))));
    EXPECT_FALSE(descriptionTooLong(false, QString(21, QLatin1Char('x'))));
    EXPECT_EQ(defaultAnalogDescription(7), "Analog Input 7");
    // Equal speeds count as in order; only a first speed above the second does not.
    EXPECT_TRUE(rpmPointsInOrder(1200, 1200));
    EXPECT_FALSE(rpmPointsInOrder(1300, 1200));
}

// A catalogue of one signal with an offset of -40 and an alternative unit.
class SignalOffsetRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.initFromData(R"(<?xml version="1.0"?>
<parvel><j1939s>
  <j1939 type="analog" id="18FEEE00" position="1" size="1">
    <description>Coolant Temperature</description><units>C</units><offset>-40</offset><max>210</max>
    <alternative><units>F</units><offset>-40,5</offset></alternative>
    <alternative><units>K</units></alternative>
  </j1939>
  <j1939 type="analog" id="18FEEF00" position="2" size="1">
    <description>Oil</description><units>Bar</units><offset>n/a</offset>
  </j1939>
</j1939s></parvel>)"));
    }
    common::Catalogue catalogue;
    // The key is the signal's hexadecimal id followed by two digits for its position: 18FEEE00 and
    // 01. It needs more than 32 bits, hence the LL, and a double still holds it exactly.
    const double coolant = double(0x18FEEE0001LL);
    const double oil = double(0x18FEEF0002LL);
};

TEST_F(SignalOffsetRules, TheAlternativeOfTheInputsUnitWins)
{
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, coolant, "C"), -40);
    // The catalogue writes this offset with a comma, -40,5, and it must read as -40.5.
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, coolant, "F"), -40.5);
    // No alternative has this unit, so the signal's own offset applies.
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, coolant, "Bar"), -40);
    // An alternative without an offset of its own counts from 0.
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, coolant, "K"), 0);
}

TEST_F(SignalOffsetRules, MissingOrUnreadableOffsetsCountAsZero)
{
    // The offset reads n/a, which is no number.
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, oil, "Bar"), 0);
    // Key 0 and the unlisted key below find no signal, and a null catalogue is accepted; each
    // gives 0 and no error.
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, 0, "C"), 0);
    EXPECT_DOUBLE_EQ(signalOffset(&catalogue, double(0x1234567801LL), "C"), 0);
    EXPECT_DOUBLE_EQ(signalOffset(nullptr, coolant, "C"), 0);
}

TEST_F(SignalOffsetRules, AJ1939InputsLimitsLieInItsSignalsRange)
{
    setup::Setup project = setup::Setup::newWithDefaults();
    // A handle on the first engine bus channel; the setters below change project, which
    // firstSensorRangeProblem then searches.
    auto in = *project.analogInputs().item(12);
    setup::SignalRecord coolantRecord;
    coolantRecord.IdHigh = 0x18FE;
    coolantRecord.IdLow = 0xEE00;
    ASSERT_TRUE(in.SetActive(true) && in.SetInputType(J1939) && in.SetUnits("C") &&
                in.SetSignal(coolantRecord) && in.SetAction(Warning));
    // 110 degrees, counted from the signal's offset of -40.
    ASSERT_TRUE(in.SetLimit(1, 1500));
    EXPECT_FALSE(sensorRangeProblem(in, &catalogue));
    // 0 means that no input has a problem, which works because channels count from 1.
    EXPECT_EQ(firstSensorRangeProblem(project, &catalogue), 0);
    // 300 degrees lies above the signal's 210.
    ASSERT_TRUE(in.SetLimit(1, 3400));
    const std::optional<SensorRangeProblem> problem = sensorRangeProblem(in, &catalogue);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, rangeMessageOf(setup::AnalogInputMember::Limit));
    // The message gets the signal's range in shown units with one decimal, not the stored tenths.
    EXPECT_EQ(problem->args, (QStringList{"-40.0", "210.0"}));
    EXPECT_EQ(firstSensorRangeProblem(project, &catalogue), 12);
    EXPECT_FALSE(sensorRangeProblem(in, nullptr)) << "without a catalogue the signal's range is unknown";
    // Below the offset is outside as well.
    ASSERT_TRUE(in.SetLimit(1, -10));
    // -10 is one degree under the offset, so it stands for -41, just below the range's -40.
    EXPECT_TRUE(sensorRangeProblem(in, &catalogue));
}

TEST(CatalogueNumbers, ReadTheSameOnEveryLocale)
{
    // A default QLocale is the one now in force. It is put back at the end because the setting
    // holds for the whole process and would reach later tests.
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // 0.03125 and 40.5 are exact in binary, so plain equality is enough.
        EXPECT_EQ(common::catalogueNumber(u"0,03125"), 0.03125);
        EXPECT_EQ(common::catalogueNumber(u"-40.5"), -40.5);
        EXPECT_EQ(common::catalogueNumber(u" 233 "), 233.0);
        // Empty or unreadable text gives no value instead of 0, so a caller can tell it from a
        // real zero.
        EXPECT_FALSE(common::catalogueNumber(u""));
        EXPECT_FALSE(common::catalogueNumber(u"n/a"));
    }
    QLocale::setDefault(before);
}

} // namespace
