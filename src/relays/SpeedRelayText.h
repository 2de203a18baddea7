#pragma once

// The function text of a speed relay in use, as the relay lists, the relay
// function picker and the report show it: "Speed Relay 2, 1450 RPM", the
// speed and its unit written as the member table writes them.

#include <QString>

namespace relays {

QString speedRelayText(int number, qint64 speed);

} // namespace relays
