/*
 * Replaces shutdown actions by their alarm counterparts across a setup. applyEmergencyToActions
 * walks both input collections, maps each action through the function for its kind and writes back
 * only those that differ. A converted action maps to itself, so a second run leaves it alone.
 */
#include "OperationModeActions.h"

#include "InputCodes.h"

#include "setup/Setup.h"

namespace inputs {

bool isSwitchShutdown(int action)
{
    return action == Shutdown;
}

bool isAnalogShutdown(int action)
{
    return action == Shutdown || action == WarningAndShutdown || action == RpmDependentShutdown;
}

int emergencySwitchAction(int action)
{
    return isSwitchShutdown(action) ? Alarm : action;
}

int emergencyAnalogAction(int action)
{
    switch (action) {
    case Shutdown:
        return Alarm;
    case WarningAndShutdown:
        return WarningAndAlarm;
    case RpmDependentShutdown:
        return RpmDependentAlarm;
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
        // An action counts only when its store succeeds; a refused one does not stop the loop.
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
