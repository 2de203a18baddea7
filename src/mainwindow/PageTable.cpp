/*
 * Holds the fixed tables behind the main window's pages: the tabs, the container each tab shows,
 * the help topics and two processing orders. Tab positions and container numbers are separate
 * numberings that differ at 12 and 13, so convert between them with containerOfTab and
 * tabOfContainer.
 */
#include "PageTable.h"

namespace mainwindow::pages {

const std::array<TabItem, kPageCount> &tabItems()
{
    // The array index is the tab position. A row left out would still compile and leave null texts
    // at the end, so keep kPageCount rows.
    static const std::array<TabItem, kPageCount> items{{
        {"MAIN", "&Main"},
        {"DIGITAL", "S&witch inputs"},
        {"ADDITIONAL", "A&dditional Switch inputs"},
        {"ANALOG", "&Analog inputs"},
        {"STANDBY", "S&tandby Operation"},
        {"PRELUBE", "&Prelube"},
        {"SPEEDSENSOR", "&Speed Sensor"},
        {"SPEEDRELAYS", "Speed Rela&ys"},
        {"BATTERY", "&Battery"},
        {"INFO", "&Information"},
        {"RELAYS", "&Relays"},
        {"SERVICE", "Ser&vice"},
        {"SPN", "SP&N Alarms"},
        {"FUEL", "F&uel Consumption"},
    }};
    return items;
}

// Every other number passes through unchanged, including -1 from tabPositionOfKey.
int containerOfTab(int tabPosition)
{
    if (tabPosition == 12)
        return Spn;
    if (tabPosition == 13)
        return Fuel;
    return tabPosition;
}

int tabOfContainer(int container)
{
    return containerOfTab(container); // the swap is its own inverse
}

// Compares the whole key without regard to case: "fuel" gives 13, a tab position and not a
// container.
int tabPositionOfKey(const QString &key)
{
    const auto &items = tabItems();
    for (int i = 0; i < kPageCount; ++i)
        if (key.compare(QLatin1String(items[i].key), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int helpTopic(int container)
{
    switch (container) {
    case Main:
        return 26;
    case Digital:
        return 30;
    case Analog:
        return 41;
    case Standby:
        return 52;
    case SpeedSensor:
        return 59;
    case Battery:
        return 69;
    case Info:
        return 72;
    case Relays:
        return 73;
    default:
        return 0;
    }
}

// The place in the array sets the sequence, while step is only a label: 4 occurs twice and 9 not
// at all, so it cannot serve as an index or unique key.
const std::array<PageStep, kPageCount> &defaultOrder()
{
    // Prelube settings are part of standby operation, so that page follows
    // it with the same step; the relay page fills both relay cards.
    static const std::array<PageStep, kPageCount> order{{
        {Main, 1},
        {Digital, 2},
        {Analog, 3},
        {Standby, 4},
        {Prelube, 4},
        {SpeedSensor, 5},
        {Info, 6},
        {Battery, 7},
        {Relays, 8},
        {SpeedRelays, 10},
        {Additional, 11},
        {Fuel, 12},
        {Service, 13},
        {Spn, 14},
    }};
    return order;
}

// Step numbers have meaning only within their own table: 12 is the service page here but the fuel
// page in defaultOrder.
const std::array<PageStep, kPageCount> &showOrder()
{
    // The additional switch inputs depend on the switch and analog inputs
    // already shown, so they come last.
    static const std::array<PageStep, kPageCount> order{{
        {Main, 2},
        {Digital, 3},
        {Analog, 4},
        {Standby, 5},
        {Prelube, 5},
        {SpeedSensor, 6},
        {Info, 7},
        {Battery, 8},
        {Relays, 9},
        {SpeedRelays, 11},
        {Service, 12},
        {Fuel, 13},
        {Spn, 14},
        {Additional, 15},
    }};
    return order;
}

} // namespace mainwindow::pages
