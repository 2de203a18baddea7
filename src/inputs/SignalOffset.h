#pragma once

// The limits of a J1939 analog input are stored counted from its signal's
// offset, so that the unit compares them with the raw signal; the page
// shows and takes them in the signal's own unit, and shows the signal's
// range as the sensor range. The page and the report both ask here, so the
// report prints what the page shows.

#include "SignalChoice.h"

#include <QString>

#include <optional>

namespace common {
class Catalogue;
}
namespace setup {
class AnalogInputView;
}

namespace inputs {

// The range of the signal with that key in the catalogue, of the signal's
// alternative whose unit is `units` when there is one, else the signal's
// own: its offset (where the shown limits count from and the sensor range
// begins) and its maximum. None for no catalogue, key 0 and a signal the
// catalogue does not hold; a missing or unreadable number counts as 0.
std::optional<SignalRange> signalScale(const common::Catalogue *catalogue, double signalKey,
                                       const QString &units);

// The offset alone; 0 where signalScale gives none.
double signalOffset(const common::Catalogue *catalogue, double signalKey, const QString &units);

// The range a J1939 input's limits lie in, as the page shows its sensor
// range: the offset and maximum of its stored signal in its unit. None for
// another input type, without a catalogue, for a signal the catalogue does
// not hold, and for one without a maximum above its offset.
std::optional<SignalRange> engineBusRange(const common::Catalogue *catalogue,
                                          const setup::AnalogInputView &input);

} // namespace inputs
