/*
 * Converts a next-service hour count to and from three bytes, so 25000 hours becomes 2, 19, 136.
 */
#include "ServiceRecord.h"

namespace setup::image {

namespace {

constexpr int kHoursPerStep = 10000;

int byteAt(const QByteArray &bytes, qsizetype at)
{
    // Where char is signed, a stored 136 would read as -120 without this cast.
    return static_cast<unsigned char>(bytes.at(at));
}

} // namespace

qint64 nextServiceHours(const QByteArray &bytes, qsizetype at)
{
    return qint64(byteAt(bytes, at)) * kHoursPerStep + byteAt(bytes, at + 1) * 256 + byteAt(bytes, at + 2);
}

void putNextServiceHours(QByteArray &bytes, qsizetype at, qint64 hours)
{
    const int remainder = int(hours % kHoursPerStep);
    bytes[at] = char(hours / kHoursPerStep);
    bytes[at + 1] = char(remainder >> 8);
    bytes[at + 2] = char(remainder & 0xFF);
}

} // namespace setup::image
