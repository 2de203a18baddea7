#pragma once

// The relay function code: one byte per relay entry that tells the unit
// what drives the relay. This is the one place that says which codes stand
// for what and which picture of the relay icon list each kind shows.
//
//   0              no function
//   1-12           switch input n, at its own action's level
//   193-204        switch input n - 192, at warning level
//   13-17, 28-33   analog input n - 12 (1-5) and n - 22 (6-11)
//   205-209, 220-225  the same inputs at warning level
//   74-77          speed relay n - 73
//   18-27, 35-38   alarm-type fixed functions (named by message 5200 + code)
//   anything else  event-type fixed function
//
// Analog inputs 12 to 17 (read from the engine bus only) have no code: 34
// to 39 would collide with the fixed functions 35 to 37.

#include <optional>

namespace relays {

// An analog input's type when it is read from the J1939 bus: its relay
// functions carry the J1939 mark and picture.
inline constexpr int kJ1939InputType = 4;

// Positions in the relay icon list (common/ui StateIcons' relay list,
// 1-based; 0 = no picture).
namespace image {
inline constexpr int kNone = 0;
inline constexpr int kEvent = 1;
inline constexpr int kAlarm = 2;
inline constexpr int kRelay = 3;
inline constexpr int kRelayOff = 4;
// Switch inputs: normally closed warning, alarm, shutdown, then normally
// open; the same six for an input that is not active start at kSwitch + 6.
inline constexpr int kSwitch = 5;
inline constexpr int kSwitchInactiveOffset = 6;
// Analog inputs: warning above, warning below, alarm above ... RPM
// dependent below; the eight for an input that is not active follow.
inline constexpr int kAnalog = 17;
inline constexpr int kAnalogInactiveOffset = 8;
inline constexpr int kAnalogOff = 33;
inline constexpr int kAnalogJ1939 = 34;
} // namespace image

enum class FunctionKind { None, SwitchInput, AnalogInput, SpeedRelay, AlarmFunction, EventFunction };

struct DecodedFunction {
    FunctionKind kind = FunctionKind::None;
    // The switch or analog input's channel, the speed relay's number, or
    // the code itself for a fixed function.
    int number = 0;
    // A warning-level code of a switch or analog input.
    bool warningLevel = false;
};

// Speed relay codes reach up to 73 + this many.
inline constexpr int kSpeedRelayCount = 4;
inline constexpr int kFirstSpeedRelayCode = 74;

// Decodes in the order none, switch, analog, speed relay, fixed function.
// A speed relay code above 73 + speedRelays is a fixed function.
DecodedFunction decodeFunction(int code, int speedRelays = kSpeedRelayCount);

// The codes of an input channel; none for a channel without one (analog
// 12-17) or outside the range.
std::optional<int> switchCode(int channel, bool warningLevel);
std::optional<int> analogCode(int channel, bool warningLevel);
inline int speedRelayCode(int number)
{
    return kFirstSpeedRelayCode - 1 + number;
}

// The picture of a switch input behind a relay: its contact and level
// (a warning-level code always shows the warning picture).
int switchImage(bool normallyOpen, int action, bool warningLevel, bool active);
// The picture of an analog input's level: warning (or none), alarm,
// shutdown or RPM dependent, above or below the limit; the warning code of
// a two-level action shows the warning picture.
int analogLevelImage(int action, bool warningLevel, bool below);
// The picture of a fixed function (alarm or event type), the one every
// code shows that decodes to nothing else.
int fixedFunctionImage(int code);

} // namespace relays
