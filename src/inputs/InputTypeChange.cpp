/*
 * Compares input type codes to choose the jumper reminder and to recognise engine-bus switches.
 */
#include "InputTypeChange.h"

#include "InputCodes.h"

namespace inputs {

JumperNoticeKind jumperNoticeKind(int oldType, int newType)
{
    if (oldType != newType && newType == Voltage0To10V)
        return VoltageJumper;
    // Going from voltage to J1939 matches neither test and gives no notice.
    if (oldType == Voltage0To10V && (newType == Current4To20mA || newType == Current0To20mA))
        return CurrentJumper;
    return NoJumperNotice;
}

bool switchReadsEngineBus(int inputType)
{
    return inputType > kSwitchTerminal;
}

} // namespace inputs
