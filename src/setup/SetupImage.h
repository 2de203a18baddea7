#pragma once

// The unit's setup memory as 16-bit words, one word per element, index =
// word address; seen as bytes each word is high byte first.

#include <QtGlobal>

#include <vector>

namespace setup {

using SetupImage = std::vector<quint16>;

namespace image {

// Bytes 0-14483. Which words each firmware holds: setup/FirmwareTable.h.
inline constexpr int kWholeImageWords = 7242;

inline constexpr int kCounterBlockByte = 3072; // 12 words
inline constexpr int kCounterBlockBytes = 24;
// The service block and its records: ServiceRecord.h.

// The image holds 0 in the counter block's words other than the password
// (1536-1539 and 1544-1547, the engine-hours setting among them). Before a
// transmit writes the counter block, this copies the unit's own words there
// (the 12 words read at word 1536), so that the unit keeps its engine hours.
// A block of the wrong size changes nothing and returns false.
bool keepUnitCounterBlock(SetupImage &image, const SetupImage &unitCounterBlock);

} // namespace image

} // namespace setup
