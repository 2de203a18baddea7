/*
 * Translates between relay function codes and the input, speed relay or fixed function they stand
 * for, and picks an icon position for the decoded parts. The functions keep no state and read no
 * setup, so callers pass in the action, direction and active state. decodeFunction undoes what
 * switchCode and analogCode build, so their ranges and offsets must change together.
 */
#include "RelayFunctionCode.h"

namespace relays {

namespace {

constexpr int kWarningOffset = 192;

bool within(int code, int first, int last)
{
    return code >= first && code <= last;
}

// Analog channel of a plain analog code; 0 for another code.
int analogChannelOf(int plainCode)
{
    if (within(plainCode, 13, 17))
        return plainCode - 12;
    if (within(plainCode, 28, 33))
        return plainCode - 22;
    return 0;
}

} // namespace

DecodedFunction decodeFunction(int code, int speedRelays)
{
    if (code == 0)
        return {FunctionKind::None, 0, false};
    if (within(code, 1, 12))
        return {FunctionKind::SwitchInput, code, false};
    if (within(code, 1 + kWarningOffset, 12 + kWarningOffset))
        return {FunctionKind::SwitchInput, code - kWarningOffset, true};
    // Channel numbers start at 1, so the 0 from analogChannelOf doubles as "not an analog code"
    // and ends the test.
    if (const int channel = analogChannelOf(code))
        return {FunctionKind::AnalogInput, channel, false};
    if (code > kWarningOffset) {
        // Code 220 gives 220 - 192 = 28, and 28 - 22 makes it analog input 6 at warning level.
        if (const int channel = analogChannelOf(code - kWarningOffset))
            return {FunctionKind::AnalogInput, channel, true};
    }
    // With speedRelays = 2, code 75 is speed relay 2, while 76 falls through to an event function.
    if (code >= kFirstSpeedRelayCode && code < kFirstSpeedRelayCode + speedRelays)
        return {FunctionKind::SpeedRelay, code - kFirstSpeedRelayCode + 1, false};
    if (within(code, 18, 27) || within(code, 35, 38))
        return {FunctionKind::AlarmFunction, code, false};
    return {FunctionKind::EventFunction, code, false};
}

std::optional<int> switchCode(int channel, bool warningLevel)
{
    if (!within(channel, 1, 12))
        return std::nullopt;
    return channel + (warningLevel ? kWarningOffset : 0);
}

std::optional<int> analogCode(int channel, bool warningLevel)
{
    int plain = 0;
    if (within(channel, 1, 5))
        plain = channel + 12;
    else if (within(channel, 6, 11))
        plain = channel + 22;
    else
        return std::nullopt;
    return plain + (warningLevel ? kWarningOffset : 0);
}

int switchImage(bool normallyOpen, int action, bool warningLevel, bool active)
{
    // A normally open contact with action 3 gives 5 + 3 + 2 = 10, or 16 when not active.
    int picture = image::kSwitch + (normallyOpen ? 3 : 0);
    if (!warningLevel) {
        if (action == 2)
            picture += 1;
        else if (action == 3)
            picture += 2;
    }
    return active ? picture : picture + image::kSwitchInactiveOffset;
}

int analogLevelImage(int action, bool warningLevel, bool below)
{
    // Offsets go in steps of two because each level has an "above" and a "below" picture: action 5
    // below the limit gives 17 + 4 + 1 = 22.
    int offset = 0;
    switch (action) {
    case 2:
        offset = 2;
        break;
    case 3:
        offset = 4;
        break;
    case 4:
        offset = warningLevel ? 0 : 2;
        break;
    case 5:
        offset = warningLevel ? 0 : 4;
        break;
    case 6:
    case 7:
    case 8:
        offset = 6;
        break;
    default:
        break;
    }
    return image::kAnalog + offset + (below ? 1 : 0);
}

int fixedFunctionImage(int code)
{
    if (within(code, 18, 27) || within(code, 35, 38))
        return image::kAlarm;
    if (within(code, kFirstSpeedRelayCode, kFirstSpeedRelayCode + kSpeedRelayCount - 1))
        return image::kRelay;
    return image::kEvent;
}

} // namespace relays
