// The back-panel switch settings of the backup system and the preheat relay
// test, as the overview and the report read them from the setup.

#include "settings/BackupSwitches.h"
#include "settings/PreheatRelay.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using settings::backupSwitches;

// One row of the pulse table: the settings given to pickup 0, then the hex digit expected on each
// of the two switches.
struct PickupCase {
    const char *name;
    int source;
    int sender;
    int pulses;
    const char *s1;
    const char *s2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickupCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PickupCase &c, std::ostream *os)
{
    *os << c.name;
}

class BackupPulses : public ::testing::TestWithParam<PickupCase> {};

// The count is split as high digit and low digit: 150 is 9 * 16 + 6, so s1 is 9 and s2 is 6. With
// sender 2 the count is halved first, so 150 becomes 75, which is 4 * 16 + 11, or 4 and B. 151
// also gives 75 because the half is dropped. Only source 1 yields a count here; sources 0, 2 and 3
// give 0 and 0 whatever the pulses are.
TEST_P(BackupPulses, S1AndS2AreTheTwoHexDigitsOfTheCountedPulses)
{
    const PickupCase &c = GetParam();
    setup::Setup project;
    setup::SpeedSensorSettings speed = project.speedSensorSettings();
    ASSERT_TRUE(speed.SetPickupSource(0, c.source));
    ASSERT_TRUE(speed.SetSender(0, c.sender));
    ASSERT_TRUE(speed.SetPulsesPerRevolution(0, c.pulses));
    const settings::BackupSwitches switches = backupSwitches(project);
    EXPECT_EQ(switches.s1, QString::fromLatin1(c.s1));
    EXPECT_EQ(switches.s2, QString::fromLatin1(c.s2));
}

INSTANTIATE_TEST_SUITE_P(Pickups, BackupPulses,
                         ::testing::Values(PickupCase{"LocalAtFlywheel", 1, 1, 150, "9", "6"},
                                           PickupCase{"LocalAtTimingGearHalves", 1, 2, 150, "4", "B"},
                                           PickupCase{"TimingGearDropsTheHalf", 1, 2, 151, "4", "B"},
                                           PickupCase{"LocalSmallCountHasLeadingZero", 1, 1, 5, "0", "5"},
                                           PickupCase{"LocalMaximum", 1, 1, 255, "F", "F"},
                                           PickupCase{"NotUsed", 0, 1, 150, "0", "0"},
                                           PickupCase{"ReadFromJ1939", 2, 1, 150, "0", "0"},
                                           PickupCase{"ReadFromJ1587", 3, 2, 150, "0", "0"}),
                         [](const ::testing::TestParamInfo<PickupCase> &info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique in the table.
                             return std::string(info.param.name);
                         });

TEST(BackupOverspeed, S3IsTheFirstThresholdAtLeastTheOverspeed)
{
    setup::Setup project;
    // The values are deliberately out of order, and each one overwrites the last in the same
    // project. 2730 and 3000 both give F, the highest position, and 0 gives position 0.
    const QList<std::pair<int, QString>> cases{{1725, "7"}, {480, "1"}, {3000, "F"}, {2730, "F"}, {0, "0"}};
    for (const auto &[overspeed, digit] : cases) {
        ASSERT_TRUE(project.speedSensorSettings().SetOverspeed(overspeed));
        EXPECT_EQ(backupSwitches(project).s3, digit) << overspeed;
    }
}

// Lever n is element n - 1 of s4, so inputs 2 and 5 turn on elements 1 and 4. The other inputs
// each miss one condition: input 3 is inactive, input 1 has action 2 instead of 3, and input 7 has
// no element among the six.
TEST(BackupShutdowns, LeverIsOnForAnActiveSwitchInputWithShutdown)
{
    setup::Setup project;
    for (int n : {2, 5}) {
        ASSERT_TRUE(project.switchInputs().item(n)->SetActive(true));
        ASSERT_TRUE(project.switchInputs().item(n)->SetAction(3));
    }
    ASSERT_TRUE(project.switchInputs().item(3)->SetAction(3));    // not active
    ASSERT_TRUE(project.switchInputs().item(1)->SetActive(true)); // alarm only
    ASSERT_TRUE(project.switchInputs().item(1)->SetAction(2));
    ASSERT_TRUE(project.switchInputs().item(7)->SetActive(true)); // beyond the levers
    ASSERT_TRUE(project.switchInputs().item(7)->SetAction(3));
    const std::array<bool, 6> expected{false, true, false, false, true, false};
    EXPECT_EQ(backupSwitches(project).s4, expected);
}

TEST(PreheatRelay, OnlyARelayInUseWithThePreheatFunctionCounts)
{
    setup::Setup project;
    EXPECT_FALSE(settings::hasPreheatRelay(project));
    // The relay object is a handle onto the project: what is set through this copy is seen by
    // hasPreheatRelay(project) below.
    setup::Relay card = *project.relayCardRelays().item(4);
    ASSERT_TRUE(card.SetFunctionCode(68));
    EXPECT_FALSE(settings::hasPreheatRelay(project)) << "not in use";
    ASSERT_TRUE(card.SetInUse(true));
    EXPECT_TRUE(settings::hasPreheatRelay(project));
}

TEST(PreheatRelay, TheTerminalCardIsSearchedToo)
{
    setup::Setup project;
    const common::Result<setup::Relay> relay =
        project.terminalCardRelays().add(2, QString(), QStringLiteral("K2"));
    // The result must be checked before value() is taken from it.
    ASSERT_TRUE(relay);
    setup::Relay terminal = relay.value();
    ASSERT_TRUE(terminal.SetFunctionCode(68));
    ASSERT_TRUE(terminal.SetInUse(true));
    EXPECT_TRUE(settings::hasPreheatRelay(project));
}

} // namespace
