/*
 * Derives event and register numbers from a channel counted from 1: events lie 8 apart, value
 * registers 1 apart. Callers keep to the channel ranges, as numbers outside them still give a
 * result.
 */
#include "ModbusNumbers.h"

namespace report::modbus {

int switchAlarmEvent(int channel)
{
    return 10199 + 8 * (channel - 1);
}

std::optional<int> switchBrokenWireEvent(int channel)
{
    if (channel > 6)
        return std::nullopt;
    return switchAlarmEvent(channel) - 1;
}

int analogAlarmEvent(int channel)
{
    // Channel 5 gives 10327; channel 6 starts a new block at 10415.
    return channel <= 5 ? 10295 + 8 * (channel - 1) : 10415 + 8 * (channel - 6);
}

std::optional<int> analogBrokenWireEvent(int channel)
{
    if (channel > 11)
        return std::nullopt;
    return analogAlarmEvent(channel) - 1;
}

int analogValueRegister(int channel)
{
    if (channel <= 5)
        return 42832 + (channel - 1);
    if (channel <= 11)
        return 42848 + (channel - 6);
    return 42864 + (channel - 12);
}

} // namespace report::modbus
