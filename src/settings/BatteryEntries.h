#pragma once

// The start battery entries of the Battery page and what they do to the
// alarm voltage: its limits (narrower than the member table's, one range
// per voltage) and its scale (halved into the 12 V scale, doubled back
// into the 24 V one).

#include <QList>
#include <QString>

#include <optional>

namespace settings::battery {

// Start battery entries by the value the setup stores.
inline constexpr int k12Volt = 12;
inline constexpr int k24Volt = 24;
inline constexpr int kReadJ1939 = 1;
inline constexpr int kReadJ1587 = 2;
// An external battery source: offered only for a setup that holds it.
inline constexpr int kExternal = 999;

struct Entry {
    QString text;
    int value;
};
// "12 Volt" and "24 Volt"; the engine-bus entries come from the message library.
QList<Entry> fixedEntries();
Entry externalEntry();

// The J1939 voltage locations.
QList<Entry> locationEntries();

// The start battery entry a stored value shows; none when no entry has it.
std::optional<int> entryOf(double startBatteryVoltage);

struct Limits {
    double minimum;
    double maximum;
};
// The alarm box's limits while that entry is chosen.
Limits alarmLimits(int entry);
// The range the alarm must hold when the page is left: 9..15 for 12 V,
// 18..30 for any other entry (the engine-bus sources included).
Limits requiredAlarmRange(std::optional<int> entry);

// The alarm box's scale: the 24 V scale, the 12 V one (values halved on
// entering it) or the scale of the engine-bus and external entries.
enum class Scale { Volt24, Volt12, Wide };
Scale scaleOf(int entry);

// What a new choice of entry does to the alarm box.
struct ScaleStep {
    Limits limits;
    // The alarm value in the new scale; none: unchanged.
    std::optional<double> value;
    Scale scale;
};
// from: the scale before the choice; value: the alarm box's value.
ScaleStep chooseEntry(int entry, Scale from, std::optional<double> value);

} // namespace settings::battery
