/*
 * Builds the engine-bus entries from the message library, J1939 before J1587. Both lists skip a
 * message that does not exist, so they may hold two entries, one or none.
 */
#include "CatalogueLists.h"

#include "common/Messages.h"

namespace settings::cataloguelists {

namespace {

constexpr int kPickupJ1939 = 4001, kPickupJ1587 = 4002;
constexpr int kBatteryJ1939 = 4003, kBatteryJ1587 = 4004;

} // namespace

QList<common::ComboEntry> batteryReadEntries()
{
    QList<common::ComboEntry> entries;
    for (int id : {kBatteryJ1939, kBatteryJ1587}) {
        if (!common::messages::messageExists(id))
            continue;
        // The message carries both parts of the entry: the number before the "-" becomes the item
        // data and the rest the caption.
        const common::messages::CodeText entry =
            common::messages::splitCodeText(common::messages::loadMessage(id));
        entries.append({entry.caption, entry.code, QString()});
    }
    return entries;
}

QList<common::ComboEntry> pickupReadEntries()
{
    QList<common::ComboEntry> entries;
    for (int id : {kPickupJ1939, kPickupJ1587}) {
        // Here the message is the whole caption, and both entries share one item data value, so
        // that value cannot tell them apart.
        if (common::messages::messageExists(id))
            entries.append({common::messages::loadMessage(id), kPickupReadData, QString()});
    }
    return entries;
}

} // namespace settings::cataloguelists
