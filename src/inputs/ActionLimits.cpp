/*
 * Maps an action code to the limits it uses, through one switch without state.
 */
#include "ActionLimits.h"

#include "InputCodes.h"

namespace inputs {

std::optional<ActionLimits> actionLimits(int action)
{
    switch (action) {
    case NoAction:
        // A known action that watches nothing: the caller gets a value with every flag false,
        // which differs from the empty optional of an unknown code.
        return ActionLimits{};
    case Warning:
        return ActionLimits{.warning = true};
    case Alarm:
        return ActionLimits{.alarm = true};
    case Shutdown:
        return ActionLimits{.shutdown = true};
    case WarningAndAlarm:
        return ActionLimits{.warning = true, .alarm = true};
    case WarningAndShutdown:
        return ActionLimits{.warning = true, .shutdown = true};
    case RpmDependentAlarm:
    case RpmDependentWarning:
    case RpmDependentShutdown:
        return ActionLimits{.rpmDependent = true};
    default:
        return std::nullopt;
    }
}

} // namespace inputs
