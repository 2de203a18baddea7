/*
 * Works out where the member values sit in the image and hands out the result as one shared
 * constant table. For each group and area, build() first lays out a single record from offset 0,
 * then looks for the first free stretch in the area and shifts the record there. Members of the
 * counter and service blocks skip the search and take fixed places. As the search is first-fit, a
 * change to the placement order, a capacity or a member list can move other regions and so change
 * the image format.
 */
#include "ImageLayout.h"

#include "FirmwareTable.h"
#include "ServiceRecord.h"
#include "SetupImage.h"

#include <algorithm>
#include <stdexcept>

namespace setup::image {

namespace {

bool aligned(const MemberDesc &m)
{
    // A signal record counts as aligned because its own numbers lie on even offsets inside it;
    // bytes and texts may start anywhere.
    switch (m.enc) {
    case Enc::I16:
    case Enc::U16:
    case Enc::I32:
    case Enc::Hours:
    case Enc::F32:
    case Enc::F64:
    case Enc::Signal:
        return true;
    default:
        return false;
    }
}

bool isRegionArea(Area a)
{
    return a == Area::Base || a == Area::Fw640 || a == Area::Fw652 || a == Area::Fw653;
}

// Bytes the unit keeps for itself inside the base area.
struct Span {
    int start;
    int end;
};
const Span kFixedBlocks[] = {
    {0, 6},                                                      // handshake and control words
    {kCounterBlockByte, kCounterBlockByte + kCounterBlockBytes}, // counter block
    {kServiceBlockByte, kServiceBlockByte + kServiceBlockBytes}, // service records
};

// Regions are placed in this order, the largest first, so that they fit
// between the fixed blocks.
const Group kPlacementOrder[] = {
    Group::AnalogInput,
    Group::SwitchInput,
    Group::Info,
    Group::General,
    Group::Main,
    Group::Standby,
    Group::SpeedSensor,
    Group::Battery,
    Group::Service,
    Group::Fuel,
    Group::AdditionalSwitchInput,
    Group::SpeedRelay,
    Group::RelayCardRelay,
    Group::TerminalCardRelay,
    Group::SPNAlarm,
};

Layout build()
{
    Layout out;
    // Shared by all groups and areas, and extended by each region placed, so later regions keep
    // clear of earlier ones.
    std::vector<Span> taken(std::begin(kFixedBlocks), std::end(kFixedBlocks));
    for (Group gid : kPlacementOrder) {
        const GroupDesc &g = groupDesc(gid);
        for (Area area : {Area::Base, Area::Fw640, Area::Fw652, Area::Fw653}) {
            // The record: number byte, then the members of this area.
            int offset = g.isCollection() ? 1 : 0;
            std::vector<Placement> members;
            for (const MemberDesc &m : g.members) {
                if (m.area != area || !m.inImage())
                    continue;
                for (int i = 0; i < m.count; ++i) {
                    // Adds 1 only when the offset is odd: after the number byte and two single
                    // bytes the offset is 3, so a word goes to 4.
                    if (aligned(m))
                        offset += offset % 2;
                    members.push_back(Placement{&g, &m, i, offset, 0, g.capacity, area});
                    offset += imageWidth(m);
                }
            }
            if (members.empty())
                continue;
            // An even stride keeps the alignment in all slots, not just the first: a record of 23
            // bytes takes 24.
            const int stride = offset + offset % 2;
            const int size = stride * g.capacity;
            // First fit inside the area, around what is taken.
            auto [lo, hi] = areaBounds(area);
            int start = lo;
            // The spans are not sorted, so a jump past one may land in another already passed; the
            // scan repeats until a full pass moves nothing. It ends because `start` only grows.
            // Starting at 0, the block {0, 6} moves it to 6.
            for (bool moved = true; moved;) {
                moved = false;
                for (const Span &s : taken) {
                    if (start < s.end && start + size > s.start) {
                        start = s.end + s.end % 2;
                        moved = true;
                    }
                }
            }
            if (start + size > hi)
                throw std::logic_error(std::string("setup image: no room for ") + g.name);
            taken.push_back({start, start + size});
            out.regions.push_back(Region{&g, area, start, stride, g.capacity});
            for (Placement &p : members) {
                p.offset += start;
                p.stride = stride;
                out.placements.push_back(p);
            }
        }
        // Members at fixed places of the unit's blocks.
        for (const MemberDesc &m : g.members) {
            if (isRegionArea(m.area) || !m.inImage())
                continue;
            // For the service block the index picks the service record; a counter member's byte
            // comes from its fixed offset alone.
            for (int i = 0; i < m.count; ++i) {
                const int byte = m.area == Area::CounterBlock ? kCounterBlockByte + m.fixedOffset
                                                              : serviceImageByte(i, m.fixedOffset);
                out.placements.push_back(Placement{&g, &m, i, byte, 0, 1, m.area});
            }
        }
    }
    // Only the regions are sorted; the placements stay in build order, with the members of a group
    // together.
    std::sort(out.regions.begin(), out.regions.end(),
              [](const Region &a, const Region &b) { return a.start < b.start; });
    return out;
}

} // namespace

std::pair<int, int> areaBounds(Area a)
{
    switch (a) {
    case Area::Base:
    case Area::Fw640:
    case Area::Fw652:
    case Area::Fw653: {
        const firmware::WordSpan words = firmware::areaWords(a);
        return {words.word * 2, words.end() * 2};
    }
    case Area::CounterBlock:
        return {kCounterBlockByte, kCounterBlockByte + kCounterBlockBytes};
    case Area::ServiceBlock:
        return {kServiceBlockByte, kServiceBlockByte + kServiceBlockBytes};
    case Area::File:
        break;
    }
    return {0, 0};
}

const Layout &layout()
{
    // Built on the first call, which is also when a lack of room throws; later calls return the
    // same object.
    static const Layout built = build();
    return built;
}

int wordsNeeded(const QString &firmware)
{
    // Takes the furthest end and not a sum, since the areas are stretches of one image: ends at
    // 5000 and 7000 need 7000 words.
    int needed = 0;
    for (Area a : {Area::Base, Area::Fw640, Area::Fw653}) {
        if (firmware::holds(a, firmware))
            needed = std::max(needed, firmware::areaWords(a).end());
    }
    return needed;
}

} // namespace setup::image
