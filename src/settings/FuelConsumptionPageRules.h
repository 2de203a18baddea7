#pragma once

// The rules of the Fuel Consumption page: which of its two forms a unit
// takes (a measuring type before firmware 6.48, the estimation from four
// nominal values from 6.48 on), the limits of the estimation values, when
// the unit's firmware must be read again, and the defaults of a new setup.

#include "common/Result.h"

#include <QString>

#include <optional>

namespace setup {
class Setup;
}

namespace settings::fuel {

// The measuring type stored when the catalogue offers none to choose.
inline constexpr int kNoMeasuringType = 10;

struct Limits {
    double minimum;
    double maximum;
    int decimals;
    double step;
};
inline constexpr Limits kConsumption{0, 500, 1, 0.1};
inline constexpr Limits kAirInletPressure{0.01, 1000, 2, 0.01};
inline constexpr Limits kNominalRpm{0, 10000, 0, 1};
inline constexpr Limits kIdleConstant{0, 10, 3, 0.001};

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
