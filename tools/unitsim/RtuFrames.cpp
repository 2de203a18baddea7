/*
 * Tells from the first bytes of a buffer what kind of frame starts there and how long it is, and
 * computes the check bytes at a frame's end. frameAt() does not look at the CRC, so a frame cut
 * out by its length still has to pass crcMatches().
 */
#include "RtuFrames.h"

namespace unitsim {

std::uint16_t crc16(const char *data, qsizetype size)
{
    std::uint16_t crc = 0xFFFF;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

bool crcMatches(const QByteArray &frame)
{
    // Address, function code and two CRC bytes are the least a frame can have.
    if (frame.size() < 4)
        return false;
    const std::uint16_t crc = crc16(frame.constData(), frame.size() - 2);
    return static_cast<std::uint8_t>(frame.at(frame.size() - 2)) == (crc & 0xFF) &&
           static_cast<std::uint8_t>(frame.at(frame.size() - 1)) == (crc >> 8);
}

QByteArray withCrc(QByteArray frame)
{
    const std::uint16_t crc = crc16(frame.constData(), frame.size());
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

FrameStart frameAt(const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return {};
    // 27 could also be a unit's address, so the letter decides; as function codes the letters
    // would be 73, 67 and 76, none of those below.
    if (buffer.at(0) == kEscape && (buffer.at(1) == 'I' || buffer.at(1) == 'C' || buffer.at(1) == 'L'))
        return {FrameKind::LogRequest, 2};
    switch (static_cast<std::uint8_t>(buffer.at(1))) {
    case 3: // read holding registers
    case 4: // read input registers
    case 6: // write single register
    case 8: // diagnostics
        // Address, function, two 16-bit fields and the CRC.
        return {FrameKind::Modbus, 8};
    case 16: { // write multiple registers: byte count at offset 6
        if (buffer.size() < 7)
            return {};
        // Seven bytes up to the count plus two of CRC: two registers are 4 data bytes, 13 in all.
        return {FrameKind::Modbus, 9 + static_cast<std::uint8_t>(buffer.at(6))};
    }
    default:
        return {FrameKind::Unknown, 0};
    }
}

} // namespace unitsim
