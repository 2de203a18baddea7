#pragma once

// One setup transfer with the unit: the receive and the transmit runs of
// the transfer dialog. A run talks to the unit over a link of its own and
// is meant to run on a worker thread: it never touches the setup (the
// window encodes the image before and decodes it after, on its own
// thread) and reaches the window only through its TransferReporter.
//
// Before the steps the run reads the unit's firmware, retried as any block
// read is: the image's size and layout depend on it, so a run whose unit
// does not tell its firmware stops there, before anything is read or
// written. Five steps, each shown working, done or failed: open the port,
// connect (a read of word 0 for a receive, the word-0 handshake for a
// transmit), read or write the image, read it back and compare, finish. The
// run looks at the cancel request between steps and between blocks, and
// while writing between two write requests. Once a run has connected, every
// way out writes 0 to word 0 and closes the port, so the unit is never left
// unlocked.

#include "SerialLink.h"
#include "UnitAccess.h"
#include "common/Result.h"
#include "setup/SetupImage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace unitlink {

enum TransferStep : int { OpenStep = 0, ConnectStep = 1, DataStep = 2, VerifyStep = 3, FinishStep = 4 };
inline constexpr int kTransferSteps = 5;
enum class StepState : int { Working = 0, Done = 1, Failed = 2 };

// The messages a run shows through its reporter (message library ids).
namespace transfermessages {
inline constexpr int kNotReady = 114;
// The read-back differs from what was written.
inline constexpr int kVerifyFailed = 403;
// The unit did not tell its firmware: nothing was read, nothing written.
inline constexpr int kFirmwareUnknownReceive = 9361;
inline constexpr int kFirmwareUnknownTransmit = 9362;
// The unit's firmware is not the one the image was encoded for.
inline constexpr int kFirmwareChanged = 9363;
// Writing began and did not end in a verified setup: the unit may hold a
// partly written one.
inline constexpr int kPartlyWritten = 9364;
// The read-back after a complete write failed: nothing could be compared.
inline constexpr int kReadBackLost = 9365;
// The unit refused the read-back (an exception reply), so nothing could be
// compared either; the line itself worked.
inline constexpr int kReadBackRefused = 9383;
// Word 0 could not be released after the unit had taken the unlock value:
// it may still take writes from anyone.
inline constexpr int kMayBeUnlocked = lockmessages::kMayBeUnlocked;
} // namespace transfermessages

// What a run asks of its window. Calls come from the run's thread; the
// ones that return an answer wait for it.
class TransferReporter {
public:
    virtual ~TransferReporter() = default;
    // A failed step comes with a short reason (empty where the step's own
    // message or transcript line says it all).
    virtual void showStep(int step, StepState state, const QString &reason) = 0;
    virtual void appendLine(const QString &line) = 0;
    virtual void completeLine(const QString &tail) = 0;
    // Words of the image moved so far.
    virtual void blockProgress(int wordsDone, int wordsTotal) = 0;
    virtual void trace(const QString &line) = 0;
    virtual bool cancelRequested() const = 0;
    // A message of the message library; the button pressed.
    virtual int showMessage(int id, std::uint32_t style) = 0;
    // The password prompt loop: 1 accepted, 2 cancelled, 0 three wrong tries.
    virtual int askPassword(const QString &stored, const QString &prompt) = 0;
    // The blinking "do not touch the unit" prompt while the image is written.
    virtual void showTouchPrompt(bool shown) = 0;
};

// What a run uses besides its reporter; tests shorten waits and time-outs.
struct TransferOptions {
    // Sets up and opens the run's link (the configured port, the transfer's
    // retries and reply time when empty).
    std::function<common::Status(SerialLink &)> openLink;
    // The firmware version ("N/A" or empty when none); when empty, read over
    // a link of its own set up as the run's (openLink), so it is retried.
    std::function<QString()> readUnitVersion;
    // The unit's stored password; when empty, read as the version is.
    std::function<common::Result<QString>()> readUnitPassword;
    // True when a unit answers and its engine is not stopped (asked after a
    // refused handshake); a look of its own on the configured port when empty.
    std::function<bool()> unitAnswersButNotReady;
    // Debug mode: a failed write step also writes its error lines.
    bool debugMode = false;
    int waitBeforeOpenMs = 100;
    int waitAfterHandshakeMs = 50;
    int waitBeforeCloseMs = 50;
};

// What a transmit takes from the setup, read on the window's thread.
struct TransmitInput {
    setup::SetupImage image; // as the setup encodes it
    // The firmware the image was encoded for: a unit of another firmware is
    // not written. Empty writes whatever the unit's firmware (debug mode).
    QString imageFirmware;
    QString setupPassword; // stored form; empty when none
    bool noDiagnose = false;
    bool overwriteCounters = false;
    // Per service interval: enabled and not to be reset, so the unit's
    // running next-service value stays.
    std::array<bool, 4> keepNextService{};
};

struct TransferOutcome {
    bool success = false;
    QString unitVersion;
    // A receive: the image to decode; after a failed verification the
    // image as it was read (empty when the read itself failed).
    setup::SetupImage image;
    // A transmit: the service intervals (0..3) the unit held switched off
    // (next service 0) that got the setup's own next service.
    std::vector<int> serviceEnabled;
};

TransferOutcome runReceive(TransferReporter &reporter, const TransferOptions &options);
TransferOutcome runTransmit(TransferReporter &reporter, const TransferOptions &options,
                            const TransmitInput &input);

} // namespace unitlink
