#pragma once

// The words of the Speed Sensor page that the report prints as well: the
// fixed entries of the pickup lists, the sender list, the pulses caption
// and the overspeed's distance above the nominal speed. Both read them
// here, so paper and screen never disagree.

#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

// The fixed entries of a pickup's source list (pickup 0 or 1); the engine-bus
// entries follow them when the message library holds their texts.
QStringList fixedSourceEntries(int pickup);
QStringList senderEntries();

// What the pulses box counts for the stored sender.
QString pulsesLabel(int sender);

// How far the overspeed lies above the nominal speed in percent, in the
// pattern "0.0" with the user's decimal separator and no digit grouping
// ("15.0" for 1725 over 1500). Reckoned in single precision, so that a
// value on a rounding edge reads as it always has. Empty when the overspeed is below the nominal speed; none
// for a nominal speed of 0, which the page never allows.
std::optional<QString> overspeedPercentText(double overspeed, double nominal);

} // namespace settings
