#pragma once

// The unit's setup memory as 16-bit words, one word per element, index =
// word address; seen as bytes each word is high byte first.

#include <QtGlobal>

#include <vector>

namespace setup {

using SetupImage = std::vector<quint16>;

namespace image {

inline constexpr int kWholeImageWords = 7242; // bytes 0-14483
inline constexpr int kBaseWords = 2108;       // firmware below 6.40: bytes 0-4215
inline constexpr int kFw640Words = 5472;      // 6.40 up to below 6.50: bytes 0-10943
inline constexpr int kFw650Words = 2364;      // 6.50 and later: bytes 0-4727
inline constexpr int kFw652ExtraWord = 5472;  // 6.52 and later: 66 words written only
inline constexpr int kFw652ExtraWords = 66;
inline constexpr int kFw653ExtraWord = 5834; // 6.53 and later: 1408 words read on receive
inline constexpr int kFw653ExtraWords = 1408;

inline constexpr int kCounterBlockByte = 3072; // 12 words
inline constexpr int kCounterBlockBytes = 24;
inline constexpr int kServiceBlockByte = 3584; // 4 records of 44 bytes
inline constexpr int kServiceRecordBytes = 44;
inline constexpr int kServiceRecords = 4;

// The image holds 0 in the counter block's words other than the password
// (1536-1539 and 1544-1547, the engine-hours setting among them). Before a
// transmit writes the counter block, this copies the unit's own words there
// (the 12 words read at word 1536), so that the unit keeps its engine hours.
// A block of the wrong size changes nothing and returns false.
bool keepUnitCounterBlock(SetupImage &image, const SetupImage &unitCounterBlock);

} // namespace image

} // namespace setup
