#pragma once

// The engine-bus entries that the battery and speed sensor pages offer
// besides their own: the start battery voltage and the pickup source may be
// read from J1939 or J1587 instead of measured. Their texts come from the
// message library; an entry whose text the library lacks is left out.

#include "common/ComboSink.h"

#include <QList>

namespace settings::cataloguelists {

// Item data of both pickup-source entries; never stored (the pickup source
// is the entry's position).
inline constexpr int kPickupReadData = 99;

// The start battery voltage's entries: the texts of 4003 and 4004 after
// their "-" ("Read From J1939", "Read From J1587"), item data the number
// before it (1, 2).
QList<common::ComboEntry> batteryReadEntries();
// A pickup-source list's entries: the texts of 4001 and 4002 as they stand,
// item data 99.
QList<common::ComboEntry> pickupReadEntries();

} // namespace settings::cataloguelists
