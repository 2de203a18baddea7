#pragma once

// The main window's runs around a transfer: Communication > Receive setup
// (receiveSetup, with receiveViaComm behind it) and the transmit run that
// the transmit command calls after its checks (transmitViaComm). They make
// sure a port is configured and a unit answers, run the transfer dialog and
// report what came of it.

#include <QString>

#include <functional>

class QWidget;
namespace pagekit {
class CommandHost;
}
namespace setup {
class Setup;
}

namespace unitlink::ui {

// What the runs reach outside themselves; tests give fakes.
struct TransferCommandHooks {
    // The port dialog; true when a port was chosen (CommSetupDialog when empty).
    std::function<bool(QWidget *owner)> choosePort;
    // Whether a unit answers (unitlink::findControlUnit when empty).
    std::function<bool()> findControlUnit;
    // The unit's firmware, "N/A" without one (readTransferFirmwareVersion when empty).
    std::function<QString()> readUnitVersion;
    // Runs the transfer dialog modally and returns its success (a
    // TransferDialog over the owner when empty).
    std::function<bool(QWidget *owner, int commType, bool noDiagnose, setup::Setup &project)> runDialog;
};

// Communication > Receive setup: the save question, status 220, a new
// default setup, the receive and then the caption, the pages and status
// 222, or status 224.
void receiveSetup(pagekit::CommandHost &host, const TransferCommandHooks &hooks = {});

// A new default setup, then the setup of the unit into it; true when the
// unit's setup was taken over. In debug mode it first asks whether to read
// a setup image file instead (its words swapped when T was held).
bool receiveViaComm(pagekit::CommandHost &host, const TransferCommandHooks &hooks = {});

// Writes the current setup into the unit: the target firmware (the
// catalogue's newest in debug mode) and the catalogue's stop-time override
// go into the setup first; true when it was written and read back equal.
// Outside debug mode it first asks whether a unit answers (message 140 when
// none does), and a unit that answers but gives no firmware the firmware
// table can place gets nothing written (9362). A transmit that does not
// succeed takes the stop-time override out again and leaves the setup's
// changed state as it was.
// Reports nothing but the messages of the port, the unit and the dialog. In
// debug mode it offers to save the setup's image to a file first (178).
// With debug mode on, the transfer dialog saves each transfer's image.
bool transmitViaComm(pagekit::CommandHost &host, bool noDiagnose, const TransferCommandHooks &hooks = {});

} // namespace unitlink::ui
