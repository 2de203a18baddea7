#pragma once

// The limits of a J1939 analog input are stored counted from its signal's
// offset, so that the unit compares them with the raw signal; the page
// shows and takes them in the signal's own unit.

#include <QString>

namespace common {
class Catalogue;
}

namespace inputs {

// The offset of the signal with that key in the catalogue: the offset of
// the signal's alternative whose unit is `units` when there is one, else
// the signal's own. 0 for no catalogue, key 0, a signal the catalogue does
// not hold, and a missing or unreadable offset.
double signalOffset(const common::Catalogue *catalogue, double signalKey, const QString &units);

} // namespace inputs
