#pragma once

// The settings of the four switches on the unit's back panel that its
// backup system reads: it is never programmed over the serial line, so the
// overview after a transmit and the report both tell the user how to set
// them for the setup.

#include "SpeedSensorCodes.h"

#include <QString>

#include <array>

namespace setup {
class Setup;
}

namespace settings {

// The switch inputs whose shutdowns the backup system takes over (1..6).
inline constexpr int kBackupLeverCount = 6;

struct BackupSwitches {
    QString s1;                               // pulses per revolution, most significant hexadecimal digit
    QString s2;                               // pulses per revolution, least significant digit
    QString s3;                               // overspeed threshold digit
    std::array<bool, kBackupLeverCount> s4{}; // lever n on: switch input n + 1 shuts down
};

// Pulses per revolution the backup system counts: pickup one's pulses when
// it is wired to the terminals, halved (fraction dropped) at the timing
// gear; 0 when pickup one is not used or read from the engine bus.
int backupPulses(const setup::Setup &project);

// S1 to S4 for the setup. S3 needs the message library's thresholds.
BackupSwitches backupSwitches(const setup::Setup &project);

} // namespace settings
