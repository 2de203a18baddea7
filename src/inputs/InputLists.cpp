/*
 * Builds the coded lists the input editors offer, from message id ranges or from the shared
 * code-word functions, and picks the list kind that fits a channel. The caller first asks for the
 * kind of a channel and then for the list of that kind; an empty optional at either step means
 * there is no list to put in place.
 */
#include "InputLists.h"

#include "InputCodes.h"

#include "common/Messages.h"

namespace inputs {

namespace {

// 6104 names the prelube-done input; 6105 is read but has no text.
constexpr int kFirstAdditionalFunctionId = 6100;
constexpr int kLastAdditionalFunctionId = 6105;
constexpr int kFirstEngineBusTypeChannel = 10;
using common::codewords::InputKind;

} // namespace

// The base id itself is not read: base 1330 with count 3 covers 1331 to 1333.
CodedList readCodedList(int base, int count)
{
    return common::codewords::codedList(base + 1, base + count);
}

int positionOfCode(const CodedList &list, int code)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).code == code)
            return i;
    }
    return -1;
}

QList<int> codesOf(const CodedList &list)
{
    QList<int> codes;
    for (const CodedEntry &entry : list)
        codes << entry.code;
    return codes;
}

CodedList analogActionList(int operationMode)
{
    return common::codewords::actionList(InputKind::Analog, operationMode);
}

CodedList restrictedAnalogActionList()
{
    return common::codewords::restrictedAnalogActionList();
}

std::optional<CodedList> analogInputTypeList(int kind)
{
    switch (kind) {
    case NewSetupTypes:
        return readCodedList(1330, 3);
    case ChannelOneTypes:
        return readCodedList(1340, 5);
    case TerminalTypes:
        return readCodedList(1310, 4);
    case EngineBusTypes:
        return readCodedList(1320, 2);
    default:
        return std::nullopt;
    }
}

// There is no upper check, so every channel above 11 gets the engine-bus types.
std::optional<int> analogTypeListKindOfChannel(int channel)
{
    if (channel < 1)
        return std::nullopt;
    if (channel == 1)
        return ChannelOneTypes;
    return channel <= 11 ? TerminalTypes : EngineBusTypes;
}

CodedList switchActionList(int operationMode, bool classifiable, int channel)
{
    CodedList list = common::codewords::actionList(InputKind::Switch, operationMode);
    // Removes by code, so it does nothing when the operation mode has already left Shutdown out.
    // Channel 6 keeps the entry, channel 7 loses it.
    if (classifiable && channel > kLastClassifiableShutdownChannel)
        list.removeIf([](const CodedEntry &entry) { return entry.code == Shutdown; });
    return list;
}

std::optional<CodedList> switchInputTypeList(int kind)
{
    switch (kind) {
    case SwitchOnlyTypes:
        return readCodedList(2300, 1);
    case SwitchAndEngineBusTypes:
        return readCodedList(2310, 3);
    default:
        return std::nullopt;
    }
}

// Channels below 1 are not refused here, unlike in the analog counterpart; they get the
// switch-only kind.
int switchTypeListKindOfChannel(int channel)
{
    return channel >= kFirstEngineBusTypeChannel ? SwitchAndEngineBusTypes : SwitchOnlyTypes;
}

CodedList additionalFunctionList()
{
    CodedList list;
    for (int id = kFirstAdditionalFunctionId; id <= kLastAdditionalFunctionId; ++id) {
        // Skipping blank texts before the split keeps an entry without a caption and with no real
        // code out of the list.
        if (!common::messages::messageExists(id) || common::messages::loadMessage(id).trimmed().isEmpty())
            continue;
        const common::messages::CodeText entry =
            common::messages::splitCodeText(common::messages::loadMessage(id));
        list.append({entry.code, entry.caption});
    }
    return list;
}

} // namespace inputs
