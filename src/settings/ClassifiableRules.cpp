#include "ClassifiableRules.h"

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

// "Switch Input Channel 3" or "Switch Input Channels 3, 9".
QString namedChannels(const QString &kind, const QList<int> &channels)
{
    return kind + (channels.size() == 1 ? QStringLiteral(" Channel ") : QStringLiteral(" Channels ")) +
           channelList(channels);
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
        if (!input.Active() || !inputs::isSwitchShutdown(input.Action()))
            continue;
        if (!supervisedChannel(input.traceChannel()) || !input.BrokenWireDetection())
            offenders.switchChannels << input.traceChannel();
    }
    for (const setup::AnalogInputView input : project.analogInputs()) {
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
        const bool offends =
            supervisedChannel(input.traceChannel()) ? !input.BrokenWireDetection() : input.Active();
        if (offends)
            result.offenders.switchChannels << input.traceChannel();
    }
    for (setup::AnalogInput input : project.analogInputs()) {
        if (!inputs::isAnalogShutdown(input.Action()))
            continue;
        if (input.Active()) {
            result.offenders.analogChannels << input.traceChannel();
        } else if (input.SetAction(inputs::NoAction)) {
            result.clearedAnalogChannels << input.traceChannel();
        }
    }
    if (result.offenders.any()) {
        result.messageId =
            result.offenders.analogChannels.size() <= 1 ? kRefusedByOneAnalog : kRefusedBySeveralAnalog;
        result.arguments = {channelList(result.offenders.analogChannels),
                            channelList(result.offenders.switchChannels)};
    }
    return result;
}

BoxState boxState(bool eligible, bool mainPageOnView, bool setValue, bool checked)
{
    if (!eligible)
        return {false, false};
    return {mainPageOnView, checked || setValue};
}

QString panelText(bool classifiable)
{
    return classifiable ? QStringLiteral("Classifiable") : QString();
}

} // namespace settings::classifiable
