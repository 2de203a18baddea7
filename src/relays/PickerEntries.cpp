/*
 * Builds the list of functions a relay can be given and translates between a list entry's key and
 * the function code. A key is one letter for the kind of function followed by the code, so "*18"
 * is fixed function 18 and the code can be read back from the key alone. The list is put together
 * from the setup in a fixed order: switch inputs, analog inputs, speed relays, then the fixed
 * functions. The setup is only read, so a list built before a change of the setup has to be built
 * again.
 */
#include "PickerEntries.h"

#include "RelayFunctionCode.h"
#include "SpeedRelayText.h"
#include "common/CodeWords.h"
#include "setup/MemberTable.h"

#include <algorithm>

namespace relays {

namespace cw = common::codewords;

namespace {

// Both ends belong to the range: {35, 37} covers 35, 36 and 37.
struct CodeRange {
    int first;
    int last;
    int image;
};
// The fixed functions the picker offers, in the order their names are
// looked up (equal names keep this order).
constexpr CodeRange kFixedFunctions[] = {
    {18, 27, image::kAlarm},
    {35, 37, image::kAlarm},
    {54, 73, image::kEvent},
    {78, 95, image::kEvent},
};

bool isOfferedFixedFunction(int code)
{
    return std::any_of(std::begin(kFixedFunctions), std::end(kFixedFunctions),
                       [code](const CodeRange &r) { return code >= r.first && code <= r.last; });
}

QString keyOf(char letter, int code)
{
    return QLatin1Char(letter) + QString::number(code);
}

void addSwitchInputs(QList<PickerEntry> &entries, const setup::Setup &project)
{
    for (const setup::SwitchInputView input : project.switchInputs()) {
        if (!input.Active())
            continue;
        const int action = int(input.Action());
        // The code depends on the channel and on whether the action is 1; an input without a code
        // is left out.
        const auto code = switchCode(input.traceChannel(), action == 1);
        if (!code)
            continue;
        entries.append({keyOf('D', *code),
                        cw::switchRelayFunctionText(input.traceChannel(), input.Description()),
                        switchImage(input.SwitchType() != 0, action, false, true)});
    }
}

void addAnalogInputs(QList<PickerEntry> &entries, const setup::Setup &project)
{
    for (const setup::AnalogInputView input : project.analogInputs()) {
        const int action = int(input.Action());
        const bool j1939 = input.InputType() == kJ1939InputType;
        // Action 0 normally keeps an input off the list, but an engine-bus input is listed even
        // then.
        if (!input.Active() || (action == 0 && !j1939))
            continue;
        // Inputs read only from the engine bus (12-17) have no code.
        const int channel = input.traceChannel();
        const auto plain = analogCode(channel, false);
        const auto warning = analogCode(channel, true);
        if (!plain || !warning)
            continue;
        const bool below = input.ActionDirection() == 1;
        // Actions 4 and 5 give two entries for one input: the warning code first, then the plain
        // code as ALARM (4) or SHUTDOWN (5).
        const bool twoLevels = action == 4 || action == 5;
        const QString description = input.Description();

        PickerEntry first;
        // A single entry takes the warning code only for action 1. So action 1 gives one entry
        // with the warning code, action 4 gives the warning code here and the plain code below,
        // and other single-level actions give the plain code.
        first.key = keyOf('A', (twoLevels || action == 1) ? *warning : *plain);
        first.text = cw::analogRelayFunctionText(channel, twoLevels ? QStringLiteral("WARNING") : QString(),
                                                 description);
        first.image = analogLevelImage(action, twoLevels, below);
        if (j1939) {
            first.image = image::kAnalogJ1939;
            first.text += QLatin1String(cw::kJ1939Mark);
        }
        entries.append(first);
        if (twoLevels) {
            entries.append({keyOf('A', *plain),
                            cw::analogRelayFunctionText(
                                channel, action == 4 ? QStringLiteral("ALARM") : QStringLiteral("SHUTDOWN"),
                                description),
                            analogLevelImage(action, false, below)});
        }
    }
}

void addSpeedRelays(QList<PickerEntry> &entries, const setup::Setup &project)
{
    const setup::MemberDesc &speed = setup::describe(setup::SpeedRelayMember::Speed);
    for (const setup::SpeedRelayView relay : project.speedRelays()) {
        if (!relay.InUse())
            continue;
        PickerEntry entry{keyOf('S', relay.FunctionCode()), speedRelayText(relay.Number(), relay.Speed()),
                          image::kRelay};
        // A relay whose speed is outside the member's limits stays on the list, with the allowed
        // range as its warning.
        if (!setup::withinLimits(speed, setup::Value(qint64(relay.Speed()))))
            entry.warning = setup::rangeText(speed);
        entries.append(entry);
    }
}

void addFixedFunctions(QList<PickerEntry> &entries)
{
    // Sorted in a list of its own, so that the inputs and speed relays already in entries keep
    // their places.
    QList<PickerEntry> fixed;
    for (const CodeRange &range : kFixedFunctions) {
        for (int code = range.first; code <= range.last; ++code) {
            // A code inside a range that has no offered name is skipped.
            if (const auto name = cw::offeredFixedFunctionName(code))
                fixed.append({keyOf('*', code), *name, range.image});
        }
    }
    // By character codes, equal names in the order of their codes.
    std::stable_sort(fixed.begin(), fixed.end(),
                     [](const PickerEntry &a, const PickerEntry &b) { return a.text < b.text; });
    entries.append(fixed);
}

} // namespace

QList<PickerEntry> pickerEntries(const setup::Setup &project)
{
    QList<PickerEntry> entries;
    addSwitchInputs(entries, project);
    addAnalogInputs(entries, project);
    addSpeedRelays(entries, project);
    addFixedFunctions(entries);
    return entries;
}

// Drops the letter, so "A12" gives 12; a key with no number after its letter gives 0.
int codeOfPickerKey(const QString &key)
{
    return key.mid(1).toInt();
}

// The way back from a code to its key. The letter follows from the decoded kind alone: whether the
// input is active is not checked, so the key may match no entry of the current list.
std::optional<QString> pickerKeyOf(int code, const setup::Setup &project)
{
    const DecodedFunction f = decodeFunction(code, project.speedRelays().count());
    switch (f.kind) {
    case FunctionKind::SwitchInput:
        return keyOf('D', code);
    case FunctionKind::AnalogInput:
        return keyOf('A', code);
    case FunctionKind::SpeedRelay:
        return keyOf('S', code);
    case FunctionKind::AlarmFunction:
    case FunctionKind::EventFunction:
        // A fixed function outside the offered ranges, such as code 28, gets no key.
        if (isOfferedFixedFunction(code))
            return keyOf('*', code);
        break;
    case FunctionKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace relays
