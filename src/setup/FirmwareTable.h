#pragma once

// What each firmware of the unit takes, in one table: the features a
// firmware brings, the areas of the setup image it holds and the words of
// the setup block a transfer moves. Every rule that depends on the unit's
// firmware asks here, by feature or by area, so that a new firmware is a
// line in FirmwareTable.cpp. Versions compare as version numbers: "N/A" (no
// unit answered) and an empty text lie below every firmware, and "6.5" lies
// below "6.40".

#include "Member.h"

#include <QString>

namespace setup::firmware {

enum class Feature {
    UnitPasswords,     // the unit stores a password, which a transmit asks for
    EngineHoursAtOnce, // a new engine-hours reading counts without a power cycle
    ShutdownOverride,  // shutdown override also overrides overspeed (the 6.40 area)
    FuelEstimation,    // fuel consumption estimated from four nominal values
    DiagnoseBlocks,    // a transmit writes the diagnosis data with the setup
    StopTimeOverride,  // the stop-time override, written only
    SpnAlarms,         // J1939 SPN alarms, kept with the diagnosis data
    RelayFunction95,   // the relay function of code 95
};

// True when the table can place the firmware: a version of the unit family
// it describes (major 6). "N/A", an empty text, "0.0" (a unit that did not
// fill in its version) and every other major number are unknown: neither
// the image's layout nor the unit's features follow from them, so nothing
// is read, written or decided by them.
bool known(const QString &firmware);

// True when that firmware has the feature.
bool has(Feature feature, const QString &firmware);
// The first firmware with the feature, as the texts shown to the user name it.
QString firstWith(Feature feature);

// A run of image words from a word address on.
struct WordSpan {
    int word = 0;
    int words = 0;

    int end() const { return word + words; }
};

// Where an image area lies; {0, 0} for the unit's fixed blocks and the
// members of the project file only, which no firmware table places.
WordSpan areaWords(Area area);
// True when the firmware holds the area, so that a transmit for it fills
// the area and a receive from it reads the area. The unit's fixed blocks
// and the base area are held by every firmware.
bool holds(Area area, const QString &firmware);
// The first firmware that holds the area; empty for areas every firmware holds.
QString firstHolding(Area area);

// The unit's setup block: the words from word 0 that a receive reads first
// and that a transmit writes when it writes no diagnosis data.
int setupBlockWords(const QString &firmware);

} // namespace setup::firmware
