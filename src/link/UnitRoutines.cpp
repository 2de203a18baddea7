/*
 * Runs single exchanges with the unit: a routine settles whether a port is configured, opens a
 * link with openUnitLink, does its reads or writes and turns a failure into its own kind of
 * result. Plain reads use a local SerialLink, which ends with the routine. The two writes hand a
 * lambda to unlockedExchange through unlockedExchangeOnPort; each lambda reads a whole block,
 * changes its part, writes the block back, waits and reads again to confirm. Status text and
 * hourglass are held by local objects, so an early return clears them too. The hooks from
 * linkRoutineHooks stand in for screen, dialog and clock.
 */
#include "UnitRoutines.h"

#include "LinkRoutineHooks.h"
#include "SerialLink.h"
#include "UnitAccess.h"
#include "UnitMemoryMap.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "common/Windows1252.h"

#include <chrono>
#include <thread>

namespace unitlink {

namespace {

constexpr int kStatusLooking = 240;
constexpr int kStatusCheckingEngine = 241;

void showStatus(int id)
{
    const auto &hooks = linkRoutineHooks();
    if (hooks.showStatus)
        hooks.showStatus(id);
    else
        common::messages::showStatusMessage(id);
}

// Blocks the calling thread unless a sleep hook is set, which then decides how the wait passes.
void pause(int ms)
{
    const auto &hooks = linkRoutineHooks();
    if (hooks.sleep)
        hooks.sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A status text that is cleared again on every way out.
class StatusText {
public:
    // Id 0 makes an object that shows and clears nothing, for routines that have no status text
    // but still must hand one to portConfigured.
    explicit StatusText(int id) : m_shown(id != 0)
    {
        if (m_shown)
            showStatus(id);
    }
    ~StatusText()
    {
        if (m_shown)
            showStatus(0);
    }
    // Cleared early, before the port dialog shows.
    void clear()
    {
        if (m_shown)
            showStatus(0);
        // Keeps the destructor from clearing a second time, which could wipe a text that someone
        // else has shown since.
        m_shown = false;
    }

private:
    bool m_shown;
};

// The hourglass for the routine's exchange.
class BusyPointer {
public:
    BusyPointer()
    {
        if (const auto &hooks = linkRoutineHooks(); hooks.setBusy)
            hooks.setBusy(true);
    }
    ~BusyPointer()
    {
        if (const auto &hooks = linkRoutineHooks(); hooks.setBusy)
            hooks.setBusy(false);
    }
    // A copy would call setBusy(false) once more when it ends, so the on and off calls would no
    // longer pair up.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

const QString kCancelled = QStringLiteral("No port was chosen.");

// True when a port is configured, if need be after the port dialog; the
// status text goes before the dialog shows.
bool portConfigured(StatusText &status)
{
    // Port number 0 stands for "none configured".
    if (common::programsettings::getCommPort() != 0)
        return true;
    status.clear();
    const auto &hooks = linkRoutineHooks();
    // The setting is read again after the dialog, so a dialog that reports success without leaving
    // a port number still counts as no port. Without a choosePort hook the answer is false at
    // once, which callers report just like a cancelled dialog.
    return hooks.choosePort && hooks.choosePort() && common::programsettings::getCommPort() != 0;
}

// Opens a link of its own for one read, so the caller must not hold another link on the same port.
// A failed open and a failed read both come back as the error.
common::Result<std::uint32_t> readOneParameter(int number)
{
    SerialLink link;
    if (const common::Status opened = openUnitLink(link, LinkUse::OneOperation); !opened)
        return common::Result<std::uint32_t>::fail(opened.error());
    return link.readParameter(number);
}

// Gives the empty text on any failure and leaves it to the caller whether that becomes "N/A" or
// stays empty.
QString versionText(int parameter)
{
    const auto word = readOneParameter(parameter);
    if (!word)
        return QString();
    return parameter == FirmwareVersion ? firmwareVersionText(word.value())
                                        : hardwareVersionText(word.value());
}

QString orNoVersion(const QString &version)
{
    return version.isEmpty() ? QString::fromLatin1(kNoVersion) : version;
}

// unlockedExchange once a port is configured, if need be after the port
// dialog.
template <typename Exchange> UnitChange unlockedExchangeOnPort(Exchange &&exchange)
{
    // No status text to take away here, but portConfigured needs an object to clear.
    StatusText none(0);
    if (!portConfigured(none))
        return UnitChange::refused(common::Status::fail(kCancelled));
    return unlockedExchange(std::forward<Exchange>(exchange));
}

} // namespace

// Folds "the port does not open" and "no unit answers" into false; callers that need the reason
// use lookForControlUnit.
bool findControlUnit()
{
    return lookForControlUnit().valueOr(false);
}

common::Result<bool> lookForControlUnit()
{
    StatusText status(kStatusLooking);
    if (!portConfigured(status))
        return common::Result<bool>::ok(false);
    // Set up only after portConfigured, so that the port dialog does not come up under the
    // hourglass.
    BusyPointer busy;
    SerialLink link;
    if (const common::Status opened = openUnitLink(link, LinkUse::OneOperation); !opened)
        return common::Result<bool>::fail(opened.error());
    // A failed probe is a valid answer here, "no unit", and not an error; only a port that does
    // not open gives a failure.
    return common::Result<bool>::ok(link.probe(SerialLink::kProbeUnit).isOk());
}

// A failed read counts as not ready, so an unknown engine state is never taken for a stopped
// engine.
bool isUnitReady()
{
    return readEngineStopped().valueOr(false);
}

common::Result<bool> readEngineStopped()
{
    StatusText status(kStatusCheckingEngine);
    if (!portConfigured(status))
        return common::Result<bool>::fail(kCancelled);
    BusyPointer busy;
    const auto state = readOneParameter(EngineState);
    if (!state)
        return common::Result<bool>::fail(state.error());
    return common::Result<bool>::ok(state.value() == 0);
}

QString readUnitVersion(bool firmware)
{
    // Asked before any link is opened, so without a port the call returns at once and no dialog
    // appears.
    if (common::programsettings::getCommPort() == 0)
        return QString::fromLatin1(kNoVersion);
    return orNoVersion(versionText(firmware ? FirmwareVersion : HardwareVersion));
}

QString readTransferFirmwareVersion()
{
    if (common::programsettings::getCommPort() == 0)
        return QString::fromLatin1(kNoVersion);
    SerialLink link;
    if (!openUnitLink(link, LinkUse::Transfer))
        return QString::fromLatin1(kNoVersion);
    return orNoVersion(readFirmwareVersion(link));
}

QString readFirmwareVersion(SerialLink &link)
{
    const auto word = link.readParameter(FirmwareVersion);
    return word ? firmwareVersionText(word.value()) : QString();
}

// Makes no port check of its own; opening the link has to fail when there is no port, and that
// failure becomes the empty text.
QString readUnitFirmwareVersion()
{
    StatusText status(kStatusLooking);
    return versionText(FirmwareVersion);
}

std::int64_t readEngineHours()
{
    StatusText none(0);
    if (!portConfigured(none))
        return 0;
    // Read as a transfer reads, retried: the transmit asks whether a passed
    // service interval may be overwritten only when this read succeeds, so
    // one lost reply must not skip that question.
    SerialLink link;
    if (!openUnitLink(link, LinkUse::Transfer))
        return -1;
    const auto hours = link.readParameter(EngineHours);
    // The 32-bit reading is widened to 64 bits before it is returned, so even 0xFFFFFFFF stays
    // positive and cannot be mistaken for the failure value -1.
    return hours ? static_cast<std::int64_t>(hours.value()) : -1;
}

common::Result<QString> readUnitPassword()
{
    StatusText none(0);
    if (!portConfigured(none))
        return common::Result<QString>::fail(kCancelled);
    SerialLink link;
    if (const common::Status opened = openUnitLink(link, LinkUse::OneOperation); !opened)
        return common::Result<QString>::fail(opened.error());
    const auto words = link.readWords(kUnitPasswordWord, kUnitPasswordWords);
    if (!words)
        return common::Result<QString>::fail(words.error());
    return common::Result<QString>::ok(unitPasswordText(words.value()));
}

// Takes the high byte of each word first and stops at the first zero byte: 0x4142, 0x4300 gives
// "ABC". Without a zero byte every byte is used, so four words give eight characters.
QString unitPasswordText(const SerialLink::Words &words)
{
    QString password;
    for (const std::uint16_t word : words) {
        for (const int byte : {word >> 8, word & 0xFF}) {
            if (byte == 0)
                return password;
            password.append(common::windows1252ToChar(std::uint8_t(byte)));
        }
    }
    return password;
}

UnitChange setUnitRegisterByte(std::uint8_t command)
{
    return unlockedExchangeOnPort([command](SerialLink &link) {
        auto block = link.readWords(kControlBlockWord, kControlBlockWords);
        if (!block)
            return common::Status::fail(block.error());
        auto &words = block.value();
        // Replaces the low byte and keeps the high one: 0x1200 with command 76 (0x4C) becomes
        // 0x124C. The block starts at the handshake word, which therefore goes back with the value
        // just read.
        words[kCommandByteWord] = static_cast<std::uint16_t>((words[kCommandByteWord] & 0xFF00) | command);
        if (const common::Status written = link.writeWords(kControlBlockWord, words); !written)
            return written;
        // The unit needs time to act; reading at once could still find the command byte set and
        // report a failure.
        pause(linkRoutineHooks().commandWaitMs);
        const auto after = link.readWords(kControlBlockWord, kControlBlockWords);
        if (!after)
            return common::Status::fail(after.error());
        // Only the low byte is compared, as the high byte may hold other data.
        if ((after.value()[kCommandByteWord] & 0xFF) != 0)
            return common::Status::fail(
                QStringLiteral("The unit did not carry out command %1.").arg(command));
        return common::Status::ok();
    });
}

UnitChange writeEngineHours(const std::array<std::int64_t, 2> &hours, const QString &firmware)
{
    (void)firmware;
    // Checked before the port is looked at, so a bad value brings up no dialog and sends nothing.
    // Without it the casts below would wrap, turning 65536 into 0. A setting of 123456 hours
    // arrives as 12 and 3456, both in range.
    for (const std::int64_t part : hours)
        if (part < 0 || part > 0xFFFF)
            return UnitChange::refused(common::Status::fail(
                QStringLiteral("An engine-hours word must lie in 0..65535, not %1.").arg(part)));
    const std::uint16_t high = static_cast<std::uint16_t>(hours[0]);
    const std::uint16_t low = static_cast<std::uint16_t>(hours[1]);
    return unlockedExchangeOnPort([high, low](SerialLink &link) {
        auto block = link.readWords(kCounterBlockWord, kCounterBlockWords);
        if (!block)
            return common::Status::fail(block.error());
        // Only two words of the block change. The rest must stay as read, since the same write
        // also covers the stored password at indexes 4 to 7.
        auto &words = block.value();
        words[kEngineHoursHighIndex] = high;
        words[kEngineHoursLowIndex] = low;
        if (const common::Status written = link.writeWords(kCounterBlockWord, words); !written)
            return written;
        pause(linkRoutineHooks().storeWaitMs);
        const auto after = link.readWords(kCounterBlockWord, kCounterBlockWords);
        if (!after)
            return common::Status::fail(after.error());
        // A write that was accepted does not prove the value was kept, so both words must match
        // before success is reported.
        if (after.value()[kEngineHoursHighIndex] != high || after.value()[kEngineHoursLowIndex] != low)
            return common::Status::fail(QStringLiteral("The engine hours did not read back as written."));
        return common::Status::ok();
    });
}

} // namespace unitlink
