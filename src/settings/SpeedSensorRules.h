#pragma once

// The rules of the Speed Sensor page: the pickup lists and what a choice
// of pickup one does to pickup two, the overspeed that follows the nominal
// speed and the overspeed caption. The boxes' limits are the member table's.

#include "SpeedSensorCodes.h"
#include "SpeedSensorWords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace settings::speedsensor {

// The list entries, the pulses caption and the overspeed percentage are
// the words the report prints too; they live with the rules it reads.
using settings::fixedSourceEntries;
using settings::pulsesLabel;
using settings::senderEntries;

// A pickup has sender settings only while it is wired to the terminals.
bool pickupSettingsEnabled(int source);
// Pickup two is only possible besides a local pickup one, and pickup one
// read from J1939 leaves it unused.
bool pickupTwoEnabled(int pickupOneSource);
int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource);

// A nominal speed above the overspeed raises the overspeed to it; the
// nominal speed is also the overspeed's lowest value.
double overspeedAfterNominal(double nominal, double overspeed);

// "RPM (15.0%) after": how far the overspeed lies above the nominal speed
// (settings::overspeedPercentText); "RPM after" below it. None for a nominal
// speed of 0 (the caption stays as it was).
std::optional<QString> overspeedCaption(double overspeed, double nominal);

} // namespace settings::speedsensor
