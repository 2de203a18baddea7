/*
 * Decides whether a project may be marked Classifiable and words the reasons when it may not.
 * eligibilityOffenders reads the inputs and feeds ineligibilityReason and debugText. tick applies
 * its own test, may change the setup, and returns the message number and arguments that
 * refusalText turns into text. boxState and panelText translate the outcome into what the window
 * shows.
 */
#include "ClassifiableRules.h"

#include "common/Messages.h"
#include "inputs/InputCodes.h"
#include "inputs/OperationModeActions.h"
#include "setup/Setup.h"

namespace settings::classifiable {

namespace {

constexpr int kLastSupervisedSwitch = 6;
constexpr int kBelowLimit = 1;
constexpr int kRefusedByOneAnalog = 168;
constexpr int kRefusedBySeveralAnalog = 169;

bool supervisedChannel(int channel)
{
    return channel <= kLastSupervisedSwitch;
}

QString channelNoun(const QList<int> &channels)
{
    // An empty list takes the plural too, which matters for tick, where the switch list may be
    // empty while analog channels offend.
    return channels.size() == 1 ? QStringLiteral("Channel") : QStringLiteral("Channels");
}

// "Switch Input Channel 3" or "Switch Input Channels 3, 9".
QString namedChannels(const QString &kind, const QList<int> &channels)
{
    return kind + QLatin1Char(' ') + channelNoun(channels) + QLatin1Char(' ') + channelList(channels);
}

} // namespace

QString channelList(const QList<int> &channels)
{
    QStringList numbers;
    for (int channel : channels)
        numbers << QString::number(channel);
    return numbers.join(QStringLiteral(", "));
}

Offenders eligibilityOffenders(const setup::Setup &project)
{
    Offenders offenders;
    for (const setup::SwitchInputView input : project.switchInputs()) {
        // Inactive inputs and those without a shutdown action cannot offend here, whatever their
        // channel or wiring.
        if (!input.Active() || !inputs::isSwitchShutdown(input.Action()))
            continue;
        // Channel 3 passes with broken-wire detection and offends without it; channel 9 offends
        // either way.
        if (!supervisedChannel(input.traceChannel()) || !input.BrokenWireDetection())
            offenders.switchChannels << input.traceChannel();
    }
    for (const setup::AnalogInputView input : project.analogInputs()) {
        // Direction counts in this test: an active analog shutdown above the limit passes here but
        // is refused by tick.
        if (input.Active() && inputs::isAnalogShutdown(input.Action()) &&
            input.ActionDirection() == kBelowLimit)
            offenders.analogChannels << input.traceChannel();
    }
    return offenders;
}

QString ineligibilityReason(const Offenders &offenders)
{
    QStringList parts;
    if (!offenders.switchChannels.isEmpty())
        parts << namedChannels(QStringLiteral("Switch Input"), offenders.switchChannels);
    if (!offenders.analogChannels.isEmpty())
        parts << namedChannels(QStringLiteral("Analog Input"), offenders.analogChannels);
    if (parts.isEmpty())
        return {};
    // Either part may stand alone; the " and " appears only when both kinds of channel offend.
    return QStringLiteral("Disabled due to ") + parts.join(QStringLiteral(" and "));
}

QString debugText(const Offenders &offenders)
{
    return QStringLiteral("DI: ") + channelList(offenders.switchChannels) + QStringLiteral("; AI: ") +
           channelList(offenders.analogChannels);
}

Tick tick(setup::Setup &project)
{
    Tick result;
    for (const setup::SwitchInputView input : project.switchInputs()) {
        if (!inputs::isSwitchShutdown(input.Action()))
            continue;
        // Channels 1 to 6 are judged by broken-wire detection alone, so an inactive input without
        // it offends as well. Higher channels offend only while they are active.
        const bool offends =
            supervisedChannel(input.traceChannel()) ? !input.BrokenWireDetection() : input.Active();
        if (offends)
            result.offenders.switchChannels << input.traceChannel();
    }
    for (setup::AnalogInput input : project.analogInputs()) {
        if (!inputs::isAnalogShutdown(input.Action()))
            continue;
        // An active analog shutdown offends in either direction. An inactive one is no offender
        // but loses its action, and it is listed as cleared only when the setup accepted the
        // change. This happens even if the tick is then refused.
        if (input.Active()) {
            result.offenders.analogChannels << input.traceChannel();
        } else if (input.SetAction(inputs::NoAction)) {
            result.clearedAnalogChannels << input.traceChannel();
        }
    }
    if (result.offenders.any()) {
        // The analog count alone picks the message, so switch offenders without any analog one
        // also give 168. With switch 3 and analog 2 and 4 the result is 169 with the arguments "2,
        // 4", "3" and "Channel".
        result.messageId =
            result.offenders.analogChannels.size() <= 1 ? kRefusedByOneAnalog : kRefusedBySeveralAnalog;
        // The order is fixed by the message's placeholders: %1 is the analog list and %2 the
        // switch list. refusalText relies on the same order.
        result.arguments = {channelList(result.offenders.analogChannels),
                            channelList(result.offenders.switchChannels),
                            channelNoun(result.offenders.switchChannels)};
    }
    return result;
}

QString refusalText(const Tick &tick)
{
    if (tick.messageId == 0)
        return {};
    // The lists are the message's last lines, "... concerned: %1" and
    // "... concerned: %2"; a line whose list is empty says nothing.
    QStringList lines = common::messages::loadMessage(tick.messageId).split(QLatin1Char('\n'));
    // Position k stands for placeholder k + 1, so this list must keep the order of tick.arguments.
    const QList<bool> empty{tick.offenders.analogChannels.isEmpty(), tick.offenders.switchChannels.isEmpty()};
    for (qsizetype k = 0; k < empty.size(); ++k) {
        if (empty[k])
            lines.removeIf(
                [k](const QString &line) { return line.contains(QStringLiteral("%%1").arg(k + 1)); });
    }
    return common::messages::substituteArgs(lines.join(QLatin1Char('\n')), tick.arguments);
}

BoxState boxState(bool eligible, bool mainPageOnView, bool setValue, bool checked)
{
    if (!eligible)
        return {false, false};
    // A false setValue does not clear an existing tick; only ineligibility does. Away from the
    // Main page the box is locked but keeps its tick.
    return {mainPageOnView, checked || setValue};
}

QString panelText(bool classifiable)
{
    return classifiable ? QStringLiteral("Classifiable") : QString();
}

} // namespace settings::classifiable
