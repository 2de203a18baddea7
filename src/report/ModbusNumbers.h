#pragma once

// The unit's Modbus event and value numbers of the inputs. The input
// sections and the Modbus summary print the same numbers for a channel.

#include <optional>

namespace report::modbus {

// Switch inputs 1 to 12: the alarm event; the broken-wire event is the one
// before it, on channels 1 to 6 only (7 to 12 have no wire check).
int switchAlarmEvent(int channel);
std::optional<int> switchBrokenWireEvent(int channel);

// Analog inputs 1 to 17: channels 1-5 sit on the base unit, 6-11 on the
// expansion card and 12-17 are read from the engine bus only (no wire, so
// no broken-wire event).
int analogAlarmEvent(int channel);
std::optional<int> analogBrokenWireEvent(int channel);
int analogValueRegister(int channel);

// The additional switch inputs' events by terminal (61, 62).
inline constexpr int kTerminal61Event = 10065;
inline constexpr int kTerminal62Event = 10064;

} // namespace report::modbus
