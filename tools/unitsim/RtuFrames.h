#pragma once

// Framing of what arrives on the unit's line: Modbus RTU frames and the
// two-byte log requests (escape and a letter).

#include <QByteArray>

#include <cstdint>

namespace unitsim {

// The Modbus RTU check: CRC-16, polynomial 0xA001, start 0xFFFF; on the
// line its low byte goes first.
std::uint16_t crc16(const char *data, qsizetype size);

// True when the frame's last two bytes are the CRC of the rest.
bool crcMatches(const QByteArray &frame);

// The frame with its CRC appended.
QByteArray withCrc(QByteArray frame);

enum class FrameKind {
    Incomplete, // wait for more bytes
    LogRequest, // escape and "I", "C" or "L": two bytes
    Modbus,     // a request of known length
    Unknown,    // a length only silence can end
};

struct FrameStart {
    FrameKind kind = FrameKind::Incomplete;
    qsizetype length = 0; // LogRequest and Modbus: the bytes it takes
};

// What the bytes at the start of the buffer are.
FrameStart frameAt(const QByteArray &buffer);

inline constexpr char kEscape = 27;

} // namespace unitsim
