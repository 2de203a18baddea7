#pragma once

// Where every member lives in the setup image. Worked out once from the
// member descriptions: inside each area, each settings object and each
// collection gets a region (one record per item) placed first-fit around the
// unit's fixed blocks; inside a record the members follow their list order,
// numbers of two or more bytes on even offsets. A collection record starts
// with the item's number (0 for an empty slot).

#include "MemberTable.h"

#include <vector>

namespace setup::image {

struct Region {
    const GroupDesc *group;
    Area area;
    int start;   // first byte
    int stride;  // bytes per record
    int records; // records
};

// One member value at one place: the byte offset is that of slot 0; slot k
// lies k * stride further on.
struct Placement {
    const GroupDesc *group;
    const MemberDesc *member;
    int index;  // of an indexed member
    int offset; // byte of slot 0 (fixed blocks: the byte itself)
    int stride; // 0 for a fixed place
    int records;
    Area area;
};

struct Layout {
    std::vector<Region> regions;
    std::vector<Placement> placements;
};

const Layout &layout();

// First byte and the byte after the last of an area.
std::pair<int, int> areaBounds(Area a);

// Image words a receive from that firmware must deliver for the areas it
// reads back (setup/FirmwareTable.h tells which the firmware holds; the
// written-only area is not read back).
int wordsNeeded(const QString &firmware);

} // namespace setup::image
