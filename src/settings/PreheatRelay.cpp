/*
 * Looks through the relays of both cards and stops at the first one in use with the preheat
 * function; the preheat code on an unused relay does not count.
 */
#include "PreheatRelay.h"

#include "setup/Setup.h"

namespace settings {

namespace {

bool anyPreheat(const setup::RelaysView &relays)
{
    for (const setup::RelayView relay : relays) {
        if (relay.InUse() && relay.FunctionCode() == kPreheatFunction)
            return true;
    }
    return false;
}

} // namespace

bool hasPreheatRelay(const setup::Setup &project)
{
    return anyPreheat(project.relayCardRelays()) || anyPreheat(project.terminalCardRelays());
}

} // namespace settings
