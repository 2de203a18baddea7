#pragma once

// The rules of the Speed Sensor page: the pickup lists and what a choice
// of pickup one does to pickup two, the overspeed that follows the nominal
// speed, the overspeed caption, the limits and the checks before the page
// is left, and the defaults of a new setup.

#include "RangeChecks.h"
#include "SpeedSensorCodes.h"
#include "SpeedSensorWords.h"
#include "common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace setup {
class Setup;
}

namespace settings::speedsensor {

// The list entries, the pulses caption and the overspeed percentage are
// the words the report prints too; they live with the rules it reads.
using rules::fixedSourceEntries;
using rules::pulsesLabel;
using rules::senderEntries;

// A pickup has sender settings only while it is wired to the terminals.
bool pickupSettingsEnabled(int source);
// Pickup two is only possible besides a local pickup one, and pickup one
// read from J1939 leaves it unused.
bool pickupTwoEnabled(int pickupOneSource);
int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource);

// Limits of the boxes.
inline constexpr double kPulsesMinimum = 0, kPulsesMaximum = 255;
inline constexpr double kSpeedMinimum = 100, kSpeedMaximum = 6000;
inline constexpr double kOverspeedMaximum = 7500;
inline constexpr double kDelayMinimum = 0.1, kDelayMaximum = 1.0;
inline constexpr double kRunAtMinimum = 50, kRunAtMaximum = 600, kRunAtStep = 50;
inline constexpr double kRunDelayMinimum = 1, kRunDelayMaximum = 254;

// Messages naming the ranges.
inline constexpr int kPulsesMessage = 841;
inline constexpr int kNominalMessage = 842;
inline constexpr int kOverspeedMessage = 843;
inline constexpr int kDelayMessage = 844;
inline constexpr int kReadyMessage = 845;
inline constexpr int kRunAtMessage = 846;

// A nominal speed above the overspeed raises the overspeed to it; the
// nominal speed is also the overspeed's lowest value.
double overspeedAfterNominal(double nominal, double overspeed);

// "RPM (15.0%) after": how far the overspeed lies above the nominal speed
// (rules::overspeedPercentText); "RPM after" below it. None for a nominal
// speed of 0 (the caption stays as it was).
std::optional<QString> overspeedCaption(double overspeed, double nominal);

// The fields the page checks, in the order of their checks.
enum Field { PulsesOne, PulsesTwo, Ready, Nominal, Overspeed, Delay, RunAt };

struct Values {
    std::optional<double> pulses[2];
    // A pulses box the user cannot edit (its pickup is not local) is not checked.
    bool pulsesEditable[2] = {true, true};
    std::optional<double> ready;
    std::optional<double> nominal;
    std::optional<double> overspeed;
    std::optional<double> delay;
    std::optional<double> runAt;
};
QList<rules::RangeCheck> checks(const Values &values);

} // namespace settings::speedsensor
