#include "OperationModeActions.h"

#include "setup/Setup.h"

namespace inputs {

bool isSwitchShutdown(int action)
{
    return action == kActionShutdown;
}

bool isAnalogShutdown(int action)
{
    return action == kActionShutdown || action == kActionWarningAndShutdown ||
           action == kActionRpmDependentShutdown;
}

int emergencySwitchAction(int action)
{
    return isSwitchShutdown(action) ? kActionAlarm : action;
}

int emergencyAnalogAction(int action)
{
    switch (action) {
    case kActionShutdown:
        return kActionAlarm;
    case kActionWarningAndShutdown:
        return kActionWarningAndAlarm;
    case kActionRpmDependentShutdown:
        return kActionRpmDependentAlarm;
    default:
        return action;
    }
}

int applyEmergencyToActions(setup::Setup &project)
{
    int changed = 0;
    for (setup::SwitchInput input : project.switchInputs()) {
        const int action = int(input.Action());
        const int converted = emergencySwitchAction(action);
        if (converted != action && input.SetAction(converted))
            ++changed;
    }
    for (setup::AnalogInput input : project.analogInputs()) {
        const int action = int(input.Action());
        const int converted = emergencyAnalogAction(action);
        if (converted != action && input.SetAction(converted))
            ++changed;
    }
    return changed;
}

} // namespace inputs
