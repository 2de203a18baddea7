#pragma once

// The codes every input editor shares: actions, input (signal source)
// types, contact types, the channel counts and the key by which a list row
// and a setup collection item are found.

#include <QString>

namespace inputs {

// Action codes of switch and analog inputs (the Action member).
enum ActionCode : int {
    NoAction = 0,
    Warning = 1,
    Alarm = 2,
    Shutdown = 3,
    WarningAndAlarm = 4,
    WarningAndShutdown = 5,
    RpmDependentAlarm = 6,
    RpmDependentWarning = 7,
    RpmDependentShutdown = 8,
};

// Input types (the InputType member). A switch input's 0 is its own
// terminal ("Switch"); 3 and 4 are read from the engine bus.
enum InputTypeCode : int {
    Current4To20mA = 0,
    Current0To20mA = 1,
    Voltage0To10V = 2,
    J1587 = 3,
    J1939 = 4,
};
inline constexpr int kSwitchTerminal = 0;

// Contact types of a switch input (the SwitchType member, also the position
// in the contact-type list). Every value other than 0 counts as NO.
inline constexpr int kNormallyClosed = 0;
inline constexpr int kNormallyOpen = 1;
inline bool isNormallyOpen(int switchType)
{
    return switchType != kNormallyClosed;
}

inline constexpr int kSwitchChannels = 12;
inline constexpr int kAnalogChannels = 17;
inline constexpr int kAdditionalSwitchInputs = 2;

// "*" followed by the channel number without leading zeros.
QString rowKey(int channel);
// The channel a row key names; 0 for a key of another form.
int channelOfKey(const QString &key);

} // namespace inputs
