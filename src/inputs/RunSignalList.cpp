/*
 * Builds one list of the inputs that can serve as additional RUN signals and works out its icon
 * positions. runSignalRows filters both collections, and rowOf turns each remaining input into a
 * row. A row's key is a two-letter prefix plus the input's own key, which inputKeyOfRunRow and
 * runRowKind take apart again.
 */
#include "RunSignalList.h"

#include "AnalogInputRules.h"
#include "InputCodes.h"
#include "SwitchInputRules.h"

#include "setup/Setup.h"

#include <algorithm>

namespace inputs {

namespace {
const QString kSwitchPrefix = QStringLiteral("SW");
const QString kAnalogPrefix = QStringLiteral("AI");
constexpr int kSwitchRunMark = 3;
constexpr int kSwitchInactive = 12;
constexpr int kAnalogRunMark = 13;
constexpr int kAnalogInactive = 26;

RunSignalRow rowOf(RunSignalKind kind, int channel, const QString &description, bool ticked, int ownIcon)
{
    const QString &prefix = kind == RunSignalKind::Switch ? kSwitchPrefix : kAnalogPrefix;
    RunSignalRow row;
    row.kind = kind;
    row.channel = channel;
    row.key = prefix + rowKey(channel);
    row.text = prefix + QLatin1Char(' ') + QString::number(channel);
    row.description = description;
    row.ticked = ticked;
    row.icon = runRowIcon(kind, ownIcon, ticked);
    return row;
}
} // namespace

int runRowIcon(RunSignalKind kind, int ownIcon, bool ticked)
{
    // A switch with plain active icon 2 has icon 5 when ticked, and 5 - 3 shows 2 again; unticked,
    // 2 + 12 shows 14.
    if (kind == RunSignalKind::Switch)
        return ticked ? ownIcon - kSwitchRunMark : ownIcon + kSwitchInactive;
    return ticked ? ownIcon + kSwitchIconCount - kAnalogRunMark
                  : ownIcon + kSwitchIconCount + kAnalogInactive;
}

int runRowIconMove(RunSignalKind kind, bool nowTicked)
{
    // The RUN mark's step cancels out between the two states, so only the distance to the inactive
    // icon remains: a switch row goes from 14 to 2 when ticked, a move of -12.
    const int move = kind == RunSignalKind::Switch ? kSwitchInactive : kAnalogInactive;
    return nowTicked ? -move : move;
}

QList<RunSignalRow> runSignalRows(const setup::Setup &project)
{
    QList<RunSignalRow> rows;
    for (const setup::SwitchInput &in : project.switchInputs()) {
        if (in.Active())
            rows << rowOf(RunSignalKind::Switch, in.traceChannel(), in.Description(),
                          in.AdditionalRunDetection(), switchIconIndex(in));
    }
    for (const setup::AnalogInput &in : project.analogInputs()) {
        if (in.Active() && in.Action() != NoAction)
            rows << rowOf(RunSignalKind::Analog, in.traceChannel(), in.Description(),
                          in.AdditionalRunDetection(), analogIconIndex(in));
    }
    // Each group in channel order, whatever order the collection keeps.
    const auto switchEnd = std::stable_partition(
        rows.begin(), rows.end(), [](const RunSignalRow &r) { return r.kind == RunSignalKind::Switch; });
    const auto byChannel = [](const RunSignalRow &a, const RunSignalRow &b) { return a.channel < b.channel; };
    // The partition has to come first, because each sort covers only its own side of switchEnd.
    std::stable_sort(rows.begin(), switchEnd, byChannel);
    std::stable_sort(switchEnd, rows.end(), byChannel);
    return rows;
}

QString inputKeyOfRunRow(const QString &rowKey)
{
    // Relies on both prefixes being two characters long: "SW*3" gives "*3".
    return rowKey.mid(2);
}

RunSignalKind runRowKind(const QString &rowKey)
{
    // Every key without the switch prefix counts as analog, even an empty one.
    return rowKey.startsWith(kSwitchPrefix) ? RunSignalKind::Switch : RunSignalKind::Analog;
}

QString runSignalCaption(int ticked)
{
    return ticked == 0 ? QStringLiteral("None Selected")
                       : QString::number(ticked) + QStringLiteral(" Selected");
}

} // namespace inputs
