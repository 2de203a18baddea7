#pragma once

#include <QString>

namespace unitlink {

// The connected unit's firmware version ("6.48", high byte "." low byte) or,
// with firmware false, its hardware version (a decimal number). "N/A" when
// no port is configured, no unit answers or the exchange fails. Blocks the
// caller for the exchange and shows no message.
QString readUnitVersion(bool firmware);

} // namespace unitlink
