/*
 * Maps start battery entries to the scale, limits and value of the alarm voltage, holding no state
 * of its own. scaleOf sorts an entry into one of three scales, alarmLimits derives the box's
 * limits from that, and chooseEntry combines both when the user picks another entry.
 */
#include "BatteryEntries.h"

#include <cmath>

namespace settings::battery {

QList<Entry> fixedEntries()
{
    return {{QStringLiteral("12 Volt"), k12Volt}, {QStringLiteral("24 Volt"), k24Volt}};
}

Entry externalEntry()
{
    return {QStringLiteral("External Battery Source"), kExternal};
}

QList<Entry> locationEntries()
{
    return {{QStringLiteral("Alternator Voltage"), 34},
            {QStringLiteral("Battery Voltage"), 38},
            {QStringLiteral("Electrical Voltage"), 36}};
}

std::optional<int> entryOf(double startBatteryVoltage)
{
    // The comparison is exact, so a stored 12.5 matches no entry and gives none.
    for (int value : {k12Volt, k24Volt, kReadJ1939, kReadJ1587, kExternal}) {
        if (startBatteryVoltage == value)
            return value;
    }
    return std::nullopt;
}

Scale scaleOf(int entry)
{
    switch (entry) {
    case k12Volt:
        return Scale::Volt12;
    case k24Volt:
        return Scale::Volt24;
    default:
        return Scale::Wide;
    }
}

Limits alarmLimits(int entry)
{
    switch (scaleOf(entry)) {
    case Scale::Volt12:
        return {9, 15};
    case Scale::Volt24:
        return {18, 30};
    case Scale::Wide:
        break;
    }
    return {9, 30};
}

Limits requiredAlarmRange(std::optional<int> entry)
{
    // Differs from alarmLimits for the engine-bus and external entries: the box accepts 9 to 30
    // there, but 18 to 30 is required. No entry counts as not 12 V.
    return entry == k12Volt ? Limits{9, 15} : Limits{18, 30};
}

ScaleStep chooseEntry(int entry, Scale from, std::optional<double> value)
{
    ScaleStep step{alarmLimits(entry), std::nullopt, scaleOf(entry)};
    if (!value)
        return step;
    // Halving rounds to one decimal, so 27.5 becomes 13.8 and doubling that back gives 27.6. A
    // change to or from the wide scale leaves step.value empty, and a converted value is not
    // clamped to the new limits.
    if (step.scale == Scale::Volt12 && from == Scale::Volt24)
        step.value = std::round(*value / 2 * 10) / 10;
    else if (step.scale == Scale::Volt24 && from == Scale::Volt12)
        step.value = *value * 2;
    return step;
}

} // namespace settings::battery
