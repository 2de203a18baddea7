#pragma once

// The limits of a J1939 analog input are stored counted from its signal's
// offset, so that the unit compares them with the raw signal; the page
// shows and takes them in the signal's own unit.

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

// The offset of the signal with that key in the catalogue: the offset of
// the signal's alternative whose unit is `units` when there is one, else
// the signal's own. 0 for no catalogue, key 0, a signal the catalogue does
// not hold, and a missing or unreadable offset.
double signalOffset(const common::Catalogue *catalogue, double signalKey, const QString &units);

// The range a J1939 input's limits lie in, as the page shows its sensor
// range: the offset and maximum of its stored signal in its unit. None for
// another input type, without a catalogue, for a signal the catalogue does
// not hold, and for one without a maximum above its offset.
std::optional<SignalRange> engineBusRange(const common::Catalogue *catalogue,
                                          const setup::AnalogInputView &input);

} // namespace inputs
