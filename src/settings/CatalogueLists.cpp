#include "CatalogueLists.h"

#include "common/Messages.h"

namespace settings::cataloguelists {

namespace {

constexpr int kPickupJ1939 = 4001, kPickupJ1587 = 4002;
constexpr int kBatteryJ1939 = 4003, kBatteryJ1587 = 4004;

} // namespace

QList<ComboEntry> batteryReadEntries()
{
    QList<ComboEntry> entries;
    for (int id : {kBatteryJ1939, kBatteryJ1587}) {
        if (!messages::MessageExists(id))
            continue;
        const messages::CodeText entry = messages::SplitCodeText(messages::LoadMessage(id));
        entries.append({entry.caption, entry.code});
    }
    return entries;
}

QList<ComboEntry> pickupReadEntries()
{
    QList<ComboEntry> entries;
    for (int id : {kPickupJ1939, kPickupJ1587}) {
        if (messages::MessageExists(id))
            entries.append({messages::LoadMessage(id), kPickupReadData});
    }
    return entries;
}

} // namespace settings::cataloguelists
