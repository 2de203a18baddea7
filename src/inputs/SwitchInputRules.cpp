/*
 * Fills, copies and checks switch inputs. setDefaultSwitchInputs and copySwitchInput write through
 * storeInOrder, so a refused store ends them with the earlier stores left in place. The remaining
 * functions store nothing: they give an answer and leave it to the caller to show a message or
 * correct the input. carriesBrokenWire is the channel test that both the copy and
 * classifiableForcesBrokenWire rely on.
 */
#include "SwitchInputRules.h"

#include "ChannelLayout.h"
#include "InputCodes.h"
#include "InputLists.h"
#include "StoreSteps.h"

#include "common/Messages.h"
#include "setup/Setup.h"

namespace inputs {

namespace {
constexpr int kLastBrokenWireChannel = 6;
} // namespace

common::Status setDefaultSwitchInputs(setup::Setup &project)
{
    // Nothing is taken back on a failure: if channel 5 is refused, channels 1 to 4 stay in the
    // setup with their defaults.
    for (int channel = 1; channel <= kSwitchChannels; ++channel) {
        auto added = project.switchInputs().add(channel, switchTerminalText(channel));
        if (!added)
            return common::Status::fail(added.error());
        setup::SwitchInput &input = added.value();
        const common::Status s =
            storeInOrder({[&] { return input.SetDelay(kDefaultSwitchDelay); },
                          [&] { return input.SetInitialDelay(kDefaultSwitchInitialDelay); },
                          [&] { return input.SetAction(Alarm); }});
        if (!s)
            return s;
    }
    return common::Status::ok();
}

int switchIconIndex(bool normallyOpen, int action, bool runDetection, bool active)
{
    const int actionStep = action == Warning ? 2 : action == Shutdown ? 1 : 0;
    // The parts never overlap, so each combination has its own number from 1 to 24. An inactive,
    // normally open Shutdown input with run detection gets 1 + 6 + 1 + 3 + 12 = 23.
    return 1 + (normallyOpen ? 6 : 0) + actionStep + (runDetection ? 3 : 0) + (active ? 0 : 12);
}

int switchIconIndex(const setup::SwitchInputView &input)
{
    return switchIconIndex(isNormallyOpen(input.SwitchType()), input.Action(), input.AdditionalRunDetection(),
                           input.Active());
}

QString switchTerminalColumn(const setup::SwitchInput &input)
{
    return input.InputType() == J1939 ? common::messages::loadMessage(kSwitchEngineBusMarkerId)
                                      : input.Terminal();
}

common::Status copySwitchInput(const setup::SwitchInput &source, setup::SwitchInput &target, bool move)
{
    const bool brokenWire = carriesBrokenWire(target.traceChannel()) && source.BrokenWireDetection();
    common::Status s = storeInOrder(
        {[&] { return target.SetActive(source.Active()); },
         [&] { return target.SetDescription(source.Description()); },
         [&] { return target.SetSwitchType(source.SwitchType()); },
         [&] { return target.SetAction(source.Action()); }, [&] { return target.SetDelay(source.Delay()); },
         [&] { return target.SetInitialDelay(source.InitialDelay()); },
         [&] { return target.SetAlarmOnRunOnly(source.AlarmOnRunOnly()); },
         [&] { return target.SetAdditionalRunDetection(source.AdditionalRunDetection()); },
         [&] { return target.SetInputType(source.InputType()); },
         [&] { return target.SetComments(source.Comments()); },
         [&] { return target.SetSignal(source.Signal()); },
         [&] { return target.SetBrokenWireDetection(brokenWire); }});
    // A refused copy returns before the reset, so a failed move does not blank settings it could
    // not carry over.
    if (!s || !move)
        return s;
    setup::SwitchInput reset = source;
    // Action and delays go back to what setDefaultSwitchInputs gives a new input. A refusal here
    // is returned although the target already holds the whole copy.
    return storeInOrder(
        {[&] { return reset.SetActive(false); }, [&] { return reset.SetDescription(QString()); },
         [&] { return reset.SetAction(Alarm); }, [&] { return reset.SetDelay(kDefaultSwitchDelay); },
         [&] { return reset.SetInitialDelay(kDefaultSwitchInitialDelay); },
         [&] { return reset.SetAlarmOnRunOnly(false); },
         [&] { return reset.SetAdditionalRunDetection(false); },
         [&] { return reset.SetSwitchType(kNormallyClosed); },
         [&] { return reset.SetBrokenWireDetection(false); },
         [&] { return reset.SetInputType(kSwitchTerminal); }, [&] { return reset.SetComments(QString()); },
         [&] { return reset.SetSignal(setup::SignalRecord{}); }});
}

QString secondsWord(double value)
{
    return value == 1 ? QStringLiteral("Second") : QStringLiteral("Seconds");
}

int contactForAction(int action)
{
    return action == Shutdown ? kNormallyOpen : kNormallyClosed;
}

ContactCheck checkContactType(int channel, int action, int switchType, bool shiftHeld)
{
    if (action != Shutdown || isNormallyOpen(switchType))
        return {};
    // Tested before Shift, so holding the key does not get round it: a normally closed Shutdown
    // contact on channel 3 gives 161 either way, on channel 9 it gives 110 or, with Shift,
    // nothing.
    if (channel <= kLastClassifiableShutdownChannel)
        return {kShutdownNeedsNoOnTerminalInputs, true};
    if (shiftHeld)
        return {};
    return {kShutdownNormallyNo, false};
}

bool classifiableRefusesAction(bool classifiable, int channel, int action)
{
    return classifiable && channel > kLastClassifiableShutdownChannel && action == Shutdown;
}

bool classifiableKeepsBrokenWire(bool classifiable, bool active, int action)
{
    // The channel is not tested here, so channel 9 gets the same answer as channel 3.
    // classifiableForcesBrokenWire does test it, but does not ask whether the input is active.
    return classifiable && active && action == Shutdown;
}

bool classifiableForcesBrokenWire(bool classifiable, int channel, int action)
{
    return classifiable && carriesBrokenWire(channel) && action == Shutdown;
}

bool carriesBrokenWire(int channel)
{
    return channel >= 1 && channel <= kLastBrokenWireChannel;
}

QString defaultSwitchDescription(int channel)
{
    return QStringLiteral("Switch Input ") + QString::number(channel);
}

} // namespace inputs
