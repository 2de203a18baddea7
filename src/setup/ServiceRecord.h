#pragma once

// The unit's service block: one record of 44 bytes per service interval,
// four records from byte 3584 of the image (word 1792). The unit counts
// each record's next-service hour down to the next service. The setup
// image, the transmit that keeps the unit's running values and the service
// hours dialog all read and write the records by this layout.
//
// Bytes of a record (numbers high byte first):
//   0       unused, 0
//   1-38    the message text in the unit's character set, NUL padded
//   39      the next service's ten-thousands of hours
//   40-41   the next service's remainder below 10000
//   42-43   the repeat interval in hours
// A next service of 0 means the unit has the interval switched off.

#include <QByteArray>
#include <QtGlobal>

namespace setup::image {

inline constexpr int kServiceBlockByte = 3584;
inline constexpr int kServiceRecordBytes = 44;
inline constexpr int kServiceRecords = 4;
inline constexpr int kServiceBlockBytes = kServiceRecords * kServiceRecordBytes;

// Places inside a record.
inline constexpr int kServiceTextByte = 1;
inline constexpr int kServiceTextBytes = 38;
inline constexpr int kServiceNextByte = 39;
inline constexpr int kServiceNextBytes = 3;
inline constexpr int kServiceIntervalByte = 42;

// Byte `offset` of record `record`, counted from the block's first byte.
constexpr int serviceBlockOffset(int record, int offset)
{
    return record * kServiceRecordBytes + offset;
}

// The same byte counted from the image's first byte.
constexpr int serviceImageByte(int record, int offset)
{
    return kServiceBlockByte + serviceBlockOffset(record, offset);
}

// The block's bytes up to and with the last record's next-service value.
inline constexpr int kServiceBytesThroughLastNext =
    serviceBlockOffset(kServiceRecords - 1, kServiceNextByte + kServiceNextBytes);

// The next-service hours in the kServiceNextBytes bytes from `at`.
qint64 nextServiceHours(const QByteArray &bytes, qsizetype at);
// Writes `hours` into the kServiceNextBytes bytes from `at`: the
// ten-thousands, then the remainder.
void putNextServiceHours(QByteArray &bytes, qsizetype at, qint64 hours);

} // namespace setup::image
