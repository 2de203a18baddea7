/*
 * Fills the RUN detection list from a setup and stores its ticks. Reading goes from the two input
 * collections through rowOf to rows; writing goes from a row's key back to the input it names.
 * rowOf and setRunSignal must therefore agree on the prefixes and on the key text after them. Rows
 * are copies, so those already handed out do not follow a stored tick.
 */
#include "RunSignals.h"

#include "AnalogInputRules.h"
#include "InputCodes.h"
#include "SwitchInputRules.h"

#include "setup/Setup.h"

namespace inputs {

namespace {

const QString kSwitchPrefix = QStringLiteral("SW");
const QString kAnalogPrefix = QStringLiteral("AI");

// The switch icons come first in the RUN detection icon list.
constexpr int kSwitchIcons = 24;
// The steps between an icon and its RUN-marked and inactive twins.
constexpr int kSwitchRunStep = 3, kSwitchInactiveStep = 12;
constexpr int kAnalogRunStep = 13, kAnalogInactiveStep = 26;

RunSignalRow rowOf(RunSignalSource source, int channel, const QString &description, bool ticked, int ownIcon)
{
    const bool isSwitch = source == RunSignalSource::Switch;
    const QString &prefix = isSwitch ? kSwitchPrefix : kAnalogPrefix;
    // The input is active, so its own icon is the active one and carries the
    // RUN mark exactly when the row is ticked.
    const int runStep = isSwitch ? kSwitchRunStep : kAnalogRunStep;
    const int inactiveStep = isSwitch ? kSwitchInactiveStep : kAnalogInactiveStep;
    // A ticked analog input with own icon 17 gives 24 + 17 - 13 = 28; an unticked switch with icon
    // 2 gives 0 + 2 + 12 = 14.
    const int icon = (isSwitch ? 0 : kSwitchIcons) + ownIcon + (ticked ? -runStep : inactiveStep);
    // The values are matched to RunSignalRow's fields by position, so their order must follow the
    // struct.
    return {source,
            channel,
            prefix + rowKey(channel),
            prefix + QLatin1Char(' ') + QString::number(channel),
            description,
            ticked,
            icon};
}

} // namespace

QList<RunSignalRow> runSignalRows(const setup::Setup &project)
{
    QList<RunSignalRow> rows;
    // No sort follows, so within each group the rows keep the order in which the collection yields
    // its inputs.
    for (const setup::SwitchInputView &in : project.switchInputs()) {
        if (in.Active())
            rows << rowOf(RunSignalSource::Switch, in.traceChannel(), in.Description(),
                          in.AdditionalRunDetection(), switchIconIndex(in));
    }
    for (const setup::AnalogInputView &in : project.analogInputs()) {
        if (in.Active() && in.Action() != NoAction)
            rows << rowOf(RunSignalSource::Analog, in.traceChannel(), in.Description(),
                          in.AdditionalRunDetection(), analogIconIndex(in));
    }
    return rows;
}

common::Status setRunSignal(setup::Setup &project, const QString &key, bool ticked)
{
    // The prefix is cut off before it is checked, which works for both kinds because the two
    // prefixes are equally long.
    const int channel = channelOfKey(key.mid(kSwitchPrefix.size()));
    if (channel > 0 && key.startsWith(kSwitchPrefix)) {
        if (auto in = project.switchInputs().item(channel))
            return in->SetAdditionalRunDetection(ticked);
    } else if (channel > 0 && key.startsWith(kAnalogPrefix)) {
        if (auto in = project.analogInputs().item(channel))
            return in->SetAdditionalRunDetection(ticked);
    }
    // An unknown prefix, a channel not above 0 and a channel without an input all end here.
    return common::Status::fail(QStringLiteral("no input has the RUN detection key %1").arg(key));
}

QString runSignalCaption(int tickedRows)
{
    return tickedRows == 0 ? QStringLiteral("None Selected") : QStringLiteral("%1 Selected").arg(tickedRows);
}

} // namespace inputs
