/*
 * Works out the back-panel switch settings from the setup without changing it. backupSwitches
 * takes the pulse count from backupPulses, splits its two hexadecimal digits over S1 and S2, and
 * adds the overspeed digit and the shutdown levers.
 */
#include "BackupSwitches.h"

#include "common/HexNumbers.h"
#include "common/Messages.h"
#include "setup/Setup.h"

namespace settings {

namespace {

constexpr int kShutdown = 3;

} // namespace

int backupPulses(const setup::Setup &project)
{
    const setup::SpeedSensorSettingsView speed = project.speedSensorSettings();
    if (speed.PickupSource(0) != kPickupLocal)
        return 0;
    const int pulses = speed.PulsesPerRevolution(0);
    // Integer division drops the fraction: 237 at the timing gear gives 118, hexadecimal 76, so S1
    // is 7 and S2 is 6.
    return speed.Sender(0) == kSenderTimingGear ? pulses / 2 : pulses;
}

BackupSwitches backupSwitches(const setup::Setup &project)
{
    BackupSwitches result;
    // A byte never needs more than two digits.
    const QString pulses = common::twoDigitHex(backupPulses(project));
    result.s1 = pulses.left(1);
    result.s2 = pulses.mid(1, 1);
    result.s3 = common::messages::thresholdIndexHex(project.speedSensorSettings().Overspeed());
    for (int n = 1; n <= kBackupLeverCount; ++n) {
        const std::optional<setup::SwitchInputView> input = project.switchInputs().item(n);
        // Inputs count from 1 and the array from 0, so input 1 sets s4[0]. A missing or inactive
        // input, or one with another action, leaves its lever off.
        result.s4[std::size_t(n - 1)] = input && input->Active() && input->Action() == kShutdown;
    }
    return result;
}

} // namespace settings
