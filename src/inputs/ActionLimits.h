#pragma once

// Which limits an analog input's action watches: the fixed warning, alarm
// and shutdown limits, or the RPM-dependent lower and upper setpoints. The
// analog page offers these boxes and the report prints these rows, so both
// read them here.

#include <optional>

namespace inputs {

// Where each limit is stored: the Limit member holds the alarm or shutdown
// limit at 0 and the warning limit at 1; the RPMLimit member the lower
// setpoint at 0 and the upper one at 1.
inline constexpr int kAlarmOrShutdownLimit = 0;
inline constexpr int kWarningLimit = 1;
inline constexpr int kLowerSetpoint = 0;
inline constexpr int kUpperSetpoint = 1;

struct ActionLimits {
    bool warning = false;
    bool alarm = false;
    bool shutdown = false;
    bool rpmDependent = false; // the lower and upper setpoints
};

// None for an action the unit does not know.
std::optional<ActionLimits> actionLimits(int action);

} // namespace inputs
