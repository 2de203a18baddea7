#pragma once

// The rules of the Fuel Consumption page: which of its two forms a unit
// takes (a measuring type before firmware 6.48, the estimation from four
// nominal values from 6.48 on), when the unit's firmware must be read
// again, and the one default of a new setup that differs from the member
// table.

#include "common/Result.h"

#include <QString>

#include <optional>

namespace setup {
class Setup;
}

namespace settings::fuel {

// The measuring type stored when the catalogue offers none to choose.
inline constexpr int kNoMeasuringType = 10;

// The frame of the measuring type is in use exactly while the firmware-6.48
// form is not; the estimation frame exactly while it is.
struct Frames {
    bool measuringType = false;
    bool estimation = false;
};
Frames framesOf(bool firmwareFormat648);

// True when the cached firmware of the unit must be read again: none read
// yet, no unit answered ("N/A"), or a unit older than 6.48.
bool needsVersionRead(const QString &cachedFirmware);

// A new project's idle constant is written with a single-precision value,
// as the unit's earlier programs did; the member table gives the exact one.
common::Status writeDefaults(setup::Setup &project);

} // namespace settings::fuel
