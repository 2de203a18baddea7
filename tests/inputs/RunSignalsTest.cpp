// The Additional RUN Detection list: which inputs it offers, in what order,
// with which icon, and how a tick reaches the setup.
#include "inputs/RunSignals.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/SwitchInputRules.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

using namespace inputs;

namespace {

// Holds a project with default inputs, which the tests edit one input at a time. Rows are built
// afresh from the project at each call, so a row list taken before a change does not show it.
class RunSignals : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(setDefaultSwitchInputs(project));
        ASSERT_TRUE(setDefaultAnalogInputs(project));
    }
    // The value returned still writes into the project, so setters may be called on the temporary.
    // The channel must exist, since the result of item is not checked.
    setup::SwitchInput switchInput(int channel) { return *project.switchInputs().item(channel); }
    setup::AnalogInput analogInput(int channel) { return *project.analogInputs().item(channel); }
    QStringList keys() const
    {
        QStringList keys;
        for (const RunSignalRow &row : runSignalRows(project))
            keys << row.key;
        return keys;
    }
    setup::Setup project;
};

TEST_F(RunSignals, ASetupWithoutActiveInputsOffersNone)
{
    EXPECT_TRUE(runSignalRows(project).isEmpty());
    EXPECT_EQ(runSignalCaption(0), "None Selected");
    EXPECT_EQ(runSignalCaption(2), "2 Selected");
}

TEST_F(RunSignals, ActiveInputsSwitchesFirstEachInChannelOrderAnalogOnlyWithAnAction)
{
    // The && runs the setters from left to right and stops at the first that fails, which then
    // fails the assertion. Analog inputs are set before switches, and switch 9 before 3, so the
    // expected order cannot stem from the order of these calls.
    ASSERT_TRUE(analogInput(2).SetActive(true) && analogInput(2).SetAction(Warning));
    ASSERT_TRUE(analogInput(1).SetActive(true) && analogInput(1).SetAction(NoAction) &&
                analogInput(1).SetAdditionalRunDetection(true));
    // An action alone does not list an analog input; it must be active as well.
    ASSERT_TRUE(analogInput(4).SetAction(Alarm)); // not active
    ASSERT_TRUE(switchInput(9).SetActive(true) && switchInput(3).SetActive(true));
    ASSERT_TRUE(switchInput(3).SetDescription("Oil pressure") &&
                switchInput(3).SetAdditionalRunDetection(true));

    // Analog 1 is missing because it has no action, despite its RUN flag, and analog 4 because it
    // is inactive.
    EXPECT_EQ(keys(), (QStringList{"SW*3", "SW*9", "AI*2"}));
    const RunSignalRow first = runSignalRows(project).front();
    EXPECT_EQ(first.source, RunSignalSource::Switch);
    EXPECT_EQ(first.channel, 3);
    EXPECT_EQ(first.text, "SW 3");
    EXPECT_EQ(first.description, "Oil pressure");
    EXPECT_TRUE(first.ticked);
    EXPECT_EQ(runSignalRows(project).back().text, "AI 2");
    EXPECT_FALSE(runSignalRows(project).back().ticked);
}

// A ticked row shows the input's active icon without the RUN mark, an
// unticked one the inactive icon; analog icons follow the 24 switch icons.
TEST_F(RunSignals, ARowShowsItsInputsIconWithoutTheRunMarkOrInactive)
{
    // Inputs come in pairs that differ in the RUN flag alone, so any difference between the two
    // icons of a pair comes from the tick.
    ASSERT_TRUE(switchInput(1).SetActive(true) && switchInput(1).SetAction(Alarm));
    ASSERT_TRUE(switchInput(2).SetActive(true) && switchInput(2).SetAction(Alarm) &&
                switchInput(2).SetAdditionalRunDetection(true));
    ASSERT_TRUE(analogInput(1).SetActive(true) && analogInput(1).SetAction(WarningAndShutdown) &&
                analogInput(1).SetActionDirection(kBelowLimit));
    ASSERT_TRUE(analogInput(2).SetActive(true) && analogInput(2).SetAction(WarningAndShutdown) &&
                analogInput(2).SetActionDirection(kBelowLimit) &&
                analogInput(2).SetAdditionalRunDetection(true));

    const QList<RunSignalRow> rows = runSignalRows(project);
    ASSERT_EQ(rows.size(), 4);
    // All four inputs are active, but the last argument, the active state of the icon, follows the
    // tick instead. The RUN argument before it stays false even for ticked rows, since the tick
    // already shows it.
    EXPECT_EQ(rows[0].icon, switchIconIndex(false, Alarm, false, false));
    EXPECT_EQ(rows[1].icon, switchIconIndex(false, Alarm, false, true));
    // The second argument is true because the input acts below its limit. It must survive the
    // change to the inactive icon.
    EXPECT_EQ(rows[2].icon, 24 + analogIconIndex(WarningAndShutdown, true, false, false));
    EXPECT_EQ(rows[3].icon, 24 + analogIconIndex(WarningAndShutdown, true, false, true));
}

TEST_F(RunSignals, ATickReachesTheInputOfItsKey)
{
    // Ticking sets the RUN flag only. Switch 3 stays inactive, so its own icon becomes the
    // inactive one with the RUN mark.
    ASSERT_TRUE(setRunSignal(project, "SW*3", true));
    EXPECT_TRUE(switchInput(3).AdditionalRunDetection());
    EXPECT_EQ(switchIconIndex(switchInput(3)), switchIconIndex(false, Alarm, true, false));
    // Channel 17 is the highest analog channel accepted here; the next test has "AI*18" refused.
    ASSERT_TRUE(setRunSignal(project, "AI*17", true));
    EXPECT_TRUE(analogInput(17).AdditionalRunDetection());
    ASSERT_TRUE(setRunSignal(project, "SW*3", false));
    EXPECT_FALSE(switchInput(3).AdditionalRunDetection());
}

TEST_F(RunSignals, AKeyNamingNoInputIsRefused)
{
    // These keys cover a missing star, channels just outside the range (13 for switches, 0 and 18
    // for analog), an unknown prefix and no prefix at all. "SW*03" is refused although its number
    // would be 3, so a key has to match the written form exactly. The failing key is printed, as
    // the loop would otherwise not tell which one it was.
    for (const char *key : {"SW3", "SW*13", "AI*0", "AI*18", "XX*3", "*3", "", "SW*03"})
        EXPECT_FALSE(setRunSignal(project, QString::fromLatin1(key), true)) << key;
}

} // namespace
