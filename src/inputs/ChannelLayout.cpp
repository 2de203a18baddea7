/*
 * Derives terminal message ids, terminal texts and default input types from the channel number
 * alone; the analog answers all rest on analogPlace.
 */
#include "ChannelLayout.h"

#include "InputCodes.h"

#include "common/Messages.h"

namespace inputs {

namespace {
constexpr int kSwitchTerminals = 900;
constexpr int kAnalogTerminals = 920;
constexpr int kLastBaseUnitChannel = 5;
constexpr int kLastExpansionChannel = 11;
} // namespace

int switchTerminalId(int channel)
{
    return kSwitchTerminals + channel;
}

QString switchTerminalText(int channel)
{
    return common::messages::loadMessage(switchTerminalId(channel));
}

// There is no range check: 0 and negative channels count as BaseUnit, and everything above 11 as
// EngineBusOnly.
AnalogPlace analogPlace(int channel)
{
    if (channel <= kLastBaseUnitChannel)
        return AnalogPlace::BaseUnit;
    if (channel <= kLastExpansionChannel)
        return AnalogPlace::ExpansionCard;
    return AnalogPlace::EngineBusOnly;
}

int analogTerminalId(int channel)
{
    // Channel 11 gives 931, but channel 12 gives 920 again, as the engine-bus channels share one
    // text.
    return analogPlace(channel) == AnalogPlace::EngineBusOnly ? kAnalogTerminals : kAnalogTerminals + channel;
}

QString analogTerminalText(int channel)
{
    return common::messages::loadMessage(analogTerminalId(channel));
}

int analogDefaultInputType(int channel)
{
    return analogPlace(channel) == AnalogPlace::EngineBusOnly ? J1939 : Current4To20mA;
}

} // namespace inputs
