// Entering Emergency mode turns every shutdown kind into its alarm kind.

#include "inputs/OperationModeActions.h"

#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

// The analog pairs are 3 to 2, 5 to 4 and 8 to 6. The last one skips 7, so the mapping is not
// simply "one less". Codes outside the pairs come back unchanged, including 9, which is no
// catalogue code.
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
    project.switchInputs().item(1)->SetAction(3);
    project.switchInputs().item(12)->SetAction(1);
    project.analogInputs().item(2)->SetAction(3);
    project.analogInputs().item(5)->SetAction(5);
    project.analogInputs().item(17)->SetAction(8);
    project.analogInputs().item(3)->SetAction(7);
    // The result counts changed inputs, not visited ones. Six were set, and four change: switch 1
    // and analog 2, 5 and 17. Switch 12 with code 1 and analog 3 with code 7 stay as they are.
    EXPECT_EQ(inputs::applyEmergencyToActions(project), 4);
    EXPECT_EQ(project.switchInputs().item(1)->Action(), 2);
    EXPECT_EQ(project.switchInputs().item(12)->Action(), 1);
    EXPECT_EQ(project.analogInputs().item(2)->Action(), 2);
    EXPECT_EQ(project.analogInputs().item(5)->Action(), 4);
    EXPECT_EQ(project.analogInputs().item(17)->Action(), 6);
    EXPECT_EQ(project.analogInputs().item(3)->Action(), 7);
    // The results 2, 4 and 6 map to themselves, so repeating the conversion is harmless.
    EXPECT_EQ(inputs::applyEmergencyToActions(project), 0) << "a second run finds nothing";
}

} // namespace
