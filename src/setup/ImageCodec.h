#pragma once

#include "SetupData.h"
#include "SetupImage.h"
#include "common/Result.h"

namespace setup::image {

// The whole image (7242 words) of the data; only the areas that the target
// firmware holds are filled (an empty target: every area).
SetupImage encode(const SetupData &data, const QString &targetFirmware);

// Fills `data` from an image read from a unit of that firmware; the members
// of areas the firmware does not hold keep their values. On failure `data`
// may be half-filled: decode into a copy.
common::Status decode(const SetupImage &words, const QString &firmware, SetupData &data);

} // namespace setup::image
