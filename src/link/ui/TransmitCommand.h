#pragma once

// Communication > Transmit setup (and "-t"): the checks a setup must pass
// before it is written into the unit, the engine-bus scaling, the transfer
// and its outcome in the status bar.

#include "TransferCommands.h"

#include <cstdint>

namespace pagekit {
class CommandHost;
}

namespace unitlink::ui {

struct TransmitCommandHooks {
    TransferCommandHooks transfer;
    // The unit's firmware, "N/A" without one (readTransferFirmwareVersion when empty).
    std::function<QString()> readUnitVersion;
    // The unit's engine hours, -1 when unread (readEngineHours when empty).
    std::function<std::int64_t()> readEngineHours;
    // The transfer itself (transmitViaComm when empty).
    std::function<bool(pagekit::CommandHost &host, bool noDiagnose)> transmit;
    // A refused engine-bus scaling's built-in text (a warning box when empty).
    std::function<void(const QString &text)> showScalingRefusal;
};

// A refusal before the transfer ends after its own message and leaves the
// status bar alone; a transfer ends with status 223 (and, unless Shift is
// held or expert mode is on, the backup system overview) or 225.
void doFileTransmit(pagekit::CommandHost &host, bool noDiagnose, const TransmitCommandHooks &hooks = {});

} // namespace unitlink::ui
