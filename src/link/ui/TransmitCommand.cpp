/*
 * Runs the transmit command as a gate of checks followed by the transfer. checksPass reads the
 * setup from the host's program state, asks its questions through the message function it is given
 * and returns false to end the command. The firmware text it reads midway is stored in that state
 * and decides which later questions apply. doFileTransmit then checks the descriptions, prepares
 * the engine-bus scaling and transfers, in that order. A filled hook replaces a unit read, the
 * transfer or the refusal box; an empty one falls back to the built-in routine.
 */
#include "TransmitCommand.h"

#include "UnitReachable.h"

#include "common/Catalogue.h"
#include "common/CodeWords.h"
#include "common/DebugTrace.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/VersionCompare.h"
#include "inputs/AnalogInputRules.h"
#include "link/J1939ScalingPrep.h"
#include "link/TransferRun.h"
#include "link/TransmitChecks.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

namespace unitlink::ui {

namespace {

using namespace common::messages;

// The second button of a Yes/No pair is No, so Enter alone does not carry a kAsk question onward.
// kConfirm names no default button.
constexpr std::uint32_t kAsk = Question | YesNo | DefaultButton2 | Foreground;
constexpr std::uint32_t kConfirm = Question | OkCancel | Foreground;
using setup::firmware::Feature;
// The relay function that only units with Feature::RelayFunction95 know.
constexpr int kRelayFunction95 = 95;
// "Relay Activate Speed must be between %1 and %2 RPM!"
constexpr int kSpeedRelayRangeMessage = 847;

// Steps 1 to 12: every check before anything is written. False ends the
// command after the check's own message.
bool checksPass(pagekit::CommandHost &host, const TransmitCommandHooks &hooks, const AskMessage &ask)
{
    setup::Setup &project = host.state().setup();
    pagekit::ProgramState &state = host.state();
    if (!host.validateCurrentPage())
        return false;
    // Zero means that no relay is outside its limits; any other value is the relay number shown to
    // the user. The limits in the text come from the member's description, not from literals here.
    if (const int relay = speedRelayOutsideLimits(project); relay != 0) {
        const setup::MemberDesc &speed = setup::describe(setup::SpeedRelayMember::Speed);
        // The page's own words for the relay, so the user knows which to mend.
        host.showFixedMessage(QStringLiteral("Speed Relay %1: ").arg(relay) +
                                  getMessageText(kSpeedRelayRangeMessage,
                                                 QString::number(setup::lowerLimit(speed)),
                                                 QString::number(setup::upperLimit(speed))),
                              Exclamation | OkOnly | Foreground);
        host.selectTab(QStringLiteral("SPEEDRELAYS"));
        return false;
    }
    // A channel of 0 means no problem. The second call must get the same setup and catalogue as
    // the first, because its result is dereferenced without a test.
    if (const int channel = inputs::firstSensorRangeProblem(project, state.catalogue())) {
        const auto problem = inputs::sensorRangeProblem(*std::as_const(project).analogInputs().item(channel),
                                                        state.catalogue());
        ask(problem->message, Exclamation | OkOnly | Foreground, problem->args);
        host.selectTab(QStringLiteral("ANALOG"));
        return false;
    }
    // One of three speed signals is enough: either pickup source other than 0, or the additional
    // run signal. With sources 0 and 2 and no run signal the check passes. The flag is kept
    // because question 135 below depends on it too.
    const bool run = hasAdditionalRunSignal(project);
    const auto speed = project.speedSensorSettings();
    if (speed.PickupSource(0) == 0 && speed.PickupSource(1) == 0 && !run) {
        ask(142, Exclamation | OkOnly | Foreground, {});
        return false;
    }
    // Expert mode or a held Shift skips both questions. Otherwise 130 comes first, and 135 follows
    // only for a setup without the additional run signal.
    if (!state.expertMode() && !host.keysDown({common::vk::Shift})) {
        if (ask(130, kAsk, {}) != Yes)
            return false;
        if (!run && ask(135, kAsk, {}) != Yes)
            return false;
    }
    if (!checkStandbyRelaySetup(project, false, ask))
        return false;

    // Read as the transfer reads it, retried: a lost reply would skip the
    // checks below that need the unit's firmware.
    const QString fw = hooks.readUnitVersion ? hooks.readUnitVersion() : readTransferFirmwareVersion();
    // Stored before it is judged, so a failed read also replaces the version of an earlier unit in
    // the program state.
    state.setUnitFirmwareVersion(fw);
    const bool unitKnown = setup::firmware::known(fw);
    // The questions below depend on the unit's firmware: without one this
    // program can place, none of them could be asked, so the transmit stops
    // here rather than skip them. Debug mode goes on to its image file.
    if (!unitKnown && !state.debugInfo()) {
        // unitReachable shows its own message when no unit answers, so the firmware message is
        // left for a unit that does answer but whose version cannot be placed.
        if (unitReachable(host, hooks.transfer.choosePort, hooks.transfer.findControlUnit))
            ask(transfermessages::kFirmwareUnknownTransmit, Critical | OkOnly, {});
        return false;
    }
    const QString supported =
        state.catalogue() ? state.catalogue()->getSupportedFW() : QString::fromLatin1(kNoVersion);
    // The question stands last in the condition, so the box appears only for a known version that
    // compares above the supported one; an equal version passes silently.
    if (unitKnown && common::compareVersion(fw, supported) > 0 &&
        ask(99, kConfirm, {setup::Setup::version(), fw, supported}) != Ok)
        return false;
    if (unitKnown && !setup::firmware::has(Feature::ShutdownOverride, fw) &&
        project.mainSettings().ShutdownOverride() && ask(166, kConfirm, {fw, supported}) != Ok)
        return false;

    // From here a refusal is carried in goOn instead of returning at once, so the note about the
    // relay function at the end is still reached.
    bool goOn = true;
    if (const QString lines = resettingServiceLines(project); !lines.isEmpty()) {
        goOn = ask(404, Question | YesNo, {lines}) == Yes;
        if (!goOn)
            host.selectTab(QStringLiteral("SERVICE"));
    }
    // The short circuit keeps both checks, and their boxes, from running after a No to the service
    // question.
    goOn = goOn && checkStandbyRelaySetup(project, false, ask) && checkFuelConsumptionSetup(project, fw, ask);
    if (goOn && unitKnown) {
        const std::int64_t hours = hooks.readEngineHours ? hooks.readEngineHours() : readEngineHours();
        // Hours of -1 were not read and skip the question. A passed interval is reported as 0 or
        // more, so 0 asks as well and only a negative result stays silent.
        if (hours != -1 && passedServiceInterval(project, hours) >= 0)
            goOn = ask(197, Question | YesNo, {}) == Yes;
    }
    // This box only informs: its answer is dropped and goOn stays as it was.
    if (unitKnown && !setup::firmware::has(Feature::RelayFunction95, fw) &&
        relayFunctionInUse(project, kRelayFunction95))
        ask(198, Information | OkOnly, {common::codewords::fixedFunctionName(kRelayFunction95), fw});
    return goOn;
}

} // namespace

void doFileTransmit(pagekit::CommandHost &host, bool noDiagnose, const TransmitCommandHooks &hooks)
{
    const AskMessage ask = [&host](int id, std::uint32_t style, const QStringList &args) {
        return host.showMessage(id, style, args);
    };
    if (!checksPass(host, hooks, ask))
        return;
    setup::Setup &project = host.state().setup();
    if (host.validateCurrentPage() && checkDescriptions(project, ask)) {
        host.setStatusText(getMessageText(221));
        if (const common::Catalogue *catalogue = host.state().catalogue()) {
            const auto trace = [](const QString &line) { common::trace::trace(line); };
            // Each refusal is shown in turn and none stops the transfer, which starts after the
            // loop. Without a catalogue the scaling step is skipped.
            for (const QString &refusal : prepareJ1939Scaling(project, *catalogue, trace)) {
                if (hooks.showScalingRefusal)
                    hooks.showScalingRefusal(refusal);
                else
                    showFixedMessage(refusal, Exclamation | OkOnly);
            }
        }
        const bool ok = hooks.transmit ? hooks.transmit(host, noDiagnose)
                                       : transmitViaComm(host, noDiagnose, hooks.transfer);
        host.setStatusText(getMessageText(ok ? 223 : 225));
        if (ok)
            host.commandDone();
        // Shift is read afresh here, so what counts is whether it is held when the transfer ends,
        // not when the command began.
        if (ok && !host.state().expertMode() && !host.keysDown({common::vk::Shift}))
            host.notifications().setupTransmitted();
    }
    // Also reached after a failed transfer, page validation or description check; only a refusal
    // in checksPass returns before it.
    host.notifications().transferRecorded();
}

} // namespace unitlink::ui
