#pragma once

// The unit's service block: four records of 44 bytes at word 1792, one per
// service interval of the setup. The unit counts each record's next-service
// hour down to the next service; the service hours dialog reads the block,
// shows it and writes chosen next-service values back.
//
// Bytes of a record: 0 unused here, 1-38 the message text (unit character
// set, NUL padded), 39 the next service's ten-thousands of hours, 40-41 its
// remainder below 10000, 42-43 the repeat interval in hours (16-bit values
// high byte first). A next service of 0 means the unit has the interval
// switched off.

#include "SerialLink.h"
#include "UnitAccess.h"
#include "common/Result.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace unitlink {

inline constexpr int kServiceRecordBytes = 44;
inline constexpr int kServiceRecords = 4;

struct ServiceRecordView {
    QString text;
    int interval = 0;
    std::int64_t next = 0;
    // Only a record the unit counts down may be given a new value.
    bool enabled() const { return next > 0; }
};

// The records of a whole block (kServiceBlockWords words); empty for a
// block of another size.
QList<ServiceRecordView> serviceRecords(const SerialLink::Words &block, int count = kServiceRecords);

// "Message: OIL - Every 250 hours", " (Disabled)" appended for a record the
// unit has switched off.
QString serviceRecordCaption(const ServiceRecordView &record);
// "Current Control Unit setting: 123456 hours" or "Disabled in Control Unit!".
QString serviceRecordToolTip(const ServiceRecordView &record);

// The block with the next-service value of one record replaced (bytes 39
// and 40-41); every other byte as it was. Fails for a block of another
// size, a record outside 0..3, and a value below 0 (0: disabled) or above
// the upper limit of the setup's next-service member.
common::Result<SerialLink::Words> withNextService(const SerialLink::Words &block, int record,
                                                  std::int64_t next);

// Reads the block over a link of its own on the configured port.
common::Result<SerialLink::Words> readServiceBlock();

// Unlocks the unit, writes the whole block and releases word 0 again on
// every way out once the unlock was written, retried; the outcome says when
// the unit may still be unlocked. A block of another size is refused before
// the link opens.
UnitChange writeServiceBlock(const SerialLink::Words &block);

} // namespace unitlink
