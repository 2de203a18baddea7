#pragma once

// The unit's memory as the program uses it: 7242 16-bit words addressed by
// word (byte offset / 2), each word high byte first, and the numbered
// parameters it reads. docs/link-protocol.md tells how they travel.

#include "setup/ServiceRecord.h"
#include "setup/SetupImage.h"

#include <QString>

#include <cstdint>

namespace unitlink {

// Words 0..7241: the setup image's words.
inline constexpr int kUnitMemoryWords = setup::image::kWholeImageWords;

// Word 0: the unlock value written and read back unlocks the unit for
// writing; 0 releases it.
inline constexpr int kHandshakeWord = 0;

// Words 0..2; the low byte of word 2 is the command byte.
inline constexpr int kControlBlockWord = 0;
inline constexpr int kControlBlockWords = 3;
inline constexpr int kCommandByteWord = 2;

// Codes written into the command byte; the unit clears it when done.
enum UnitCommand : std::uint8_t { ResetCounters = 72, DeleteLog = 76 };

// Words 1536..1547: the unit's stored password (words 1540..1543) and the
// engine-hours setting (1546: hours / 10000, 1547: remainder).
inline constexpr int kCounterBlockWord = setup::image::kCounterBlockByte / 2;
inline constexpr int kCounterBlockWords = setup::image::kCounterBlockBytes / 2;
inline constexpr int kUnitPasswordWord = 1540;
inline constexpr int kUnitPasswordWords = 4;
inline constexpr int kEngineHoursHighIndex = 10; // within the counter block
inline constexpr int kEngineHoursLowIndex = 11;

// Words 1792..1879: the service block, laid out as setup/ServiceRecord.h tells.
inline constexpr int kServiceBlockWord = setup::image::kServiceBlockByte / 2;
inline constexpr int kServiceBlockWords = setup::image::kServiceBlockBytes / 2;

// The unit's parameters (read with SerialLink::readParameter).
enum UnitParameter : int {
    EngineState = 2816,     // 0 = ready (engine stopped)
    FirmwareVersion = 2825, // high byte major, low byte minor
    HardwareVersion = 2826, // low byte
    EngineHours = 2828,     // whole hours, 32 bits
};

// "6.5" for major 6, minor 5; "6.40" for major 6, minor 40: both numbers in
// plain decimal.
QString firmwareVersionText(std::uint32_t word);
// The low byte in plain decimal.
QString hardwareVersionText(std::uint32_t word);

// The version text of a version that was not read.
inline constexpr const char *kNoVersion = "N/A";

} // namespace unitlink
