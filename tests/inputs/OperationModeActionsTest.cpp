// Entering Emergency mode turns every shutdown kind into its alarm kind.

#include "inputs/OperationModeActions.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

TEST(EmergencyActions, ShutdownKindsBecomeTheirAlarmKinds)
{
    EXPECT_EQ(inputs::emergencySwitchAction(3), 2);
    for (int action : {0, 1, 2, 4})
        EXPECT_EQ(inputs::emergencySwitchAction(action), action) << action;
    EXPECT_EQ(inputs::emergencyAnalogAction(3), 2);
    EXPECT_EQ(inputs::emergencyAnalogAction(5), 4);
    EXPECT_EQ(inputs::emergencyAnalogAction(8), 6);
    for (int action : {0, 1, 2, 4, 6, 7, 9})
        EXPECT_EQ(inputs::emergencyAnalogAction(action), action) << action;
}

TEST(EmergencyActions, EveryInputOfTheSetupIsConvertedActiveOrNot)
{
    setup::Setup project;
    project.SwitchInputs().Item(1)->SetAction(3);
    project.SwitchInputs().Item(12)->SetAction(1);
    project.AnalogInputs().Item(2)->SetAction(3);
    project.AnalogInputs().Item(5)->SetAction(5);
    project.AnalogInputs().Item(17)->SetAction(8);
    project.AnalogInputs().Item(3)->SetAction(7);
    EXPECT_EQ(inputs::applyEmergencyToActions(project), 4);
    EXPECT_EQ(project.SwitchInputs().Item(1)->Action(), 2);
    EXPECT_EQ(project.SwitchInputs().Item(12)->Action(), 1);
    EXPECT_EQ(project.AnalogInputs().Item(2)->Action(), 2);
    EXPECT_EQ(project.AnalogInputs().Item(5)->Action(), 4);
    EXPECT_EQ(project.AnalogInputs().Item(17)->Action(), 6);
    EXPECT_EQ(project.AnalogInputs().Item(3)->Action(), 7);
    EXPECT_EQ(inputs::applyEmergencyToActions(project), 0) << "a second run finds nothing";
}

} // namespace
