#pragma once

// The unit's service block as the service hours dialog reads it, shows it
// and writes chosen next-service values back; the records' layout is the
// setup image's (setup/ServiceRecord.h).

#include "SerialLink.h"
#include "UnitAccess.h"
#include "common/Result.h"
#include "setup/ServiceRecord.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace unitlink {

using setup::image::kServiceRecordBytes;
using setup::image::kServiceRecords;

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

// The block with the next-service value of one record replaced; every other
// byte as it was. Fails for a block of another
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
