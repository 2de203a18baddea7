#pragma once

// The coded lists of the input editors. Their entries are message texts of
// the form number, "-", name ("4-Warning and Alarm"); the number becomes the
// entry's item data and the name its text. A list is read id by id; an id
// the library lacks is skipped without a gap, so the order is the id order
// and an entry is always found again by its code, never by its position.

#include "common/CodeWords.h"

#include <QList>

#include <optional>

namespace inputs {

using common::codewords::CodedEntry;
using CodedList = QList<CodedEntry>;
using common::codewords::textOfCode;

// The entries of the ids base + 1 .. base + count. A text without "-"
// gives an entry with an empty text and code 0.
CodedList readCodedList(int base, int count);
// Position of the first entry with that code; -1 when the list has none.
int positionOfCode(const CodedList &list, int code);
QList<int> codesOf(const CodedList &list);

// --- analog inputs ---

// The action list of an operation mode: Emergency (3) offers no shutdown
// kind, Propulsion (2) and every other mode the nine actions.
CodedList analogActionList(int operationMode);
// The list of a Classifiable project's engine-bus (J1939) input: None,
// Warning, Alarm, Warning and Alarm.
CodedList restrictedAnalogActionList();

// The input-type lists: kind 0 for a new or closed project, 1 for channel
// 1, 3 for channels 2 to 11, 4 for the engine-bus channels 12 to 17.
enum AnalogTypeListKind : int {
    NewSetupTypes = 0,
    ChannelOneTypes = 1,
    TerminalTypes = 3,
    EngineBusTypes = 4
};
// None for a kind without a list (the combo box then keeps its list).
std::optional<CodedList> analogInputTypeList(int kind);
// None for a channel below 1 (the list is left as it is).
std::optional<int> analogTypeListKindOfChannel(int channel);

// --- switch inputs ---

// Warning, Alarm and Shutdown; Emergency mode leaves Shutdown out, and so
// does a Classifiable project for the channels above 6.
CodedList switchActionList(int operationMode, bool classifiable, int channel);
// The highest channel on which a Classifiable project allows Shutdown.
inline constexpr int kLastClassifiableShutdownChannel = 6;

// Kind 0: "Switch" only (channels 1 to 9, a new or closed project);
// kind 1: "Switch", "J1939", "J1587" (channels 10 to 12).
enum SwitchTypeListKind : int { SwitchOnlyTypes = 0, SwitchAndEngineBusTypes = 1 };
std::optional<CodedList> switchInputTypeList(int kind);
int switchTypeListKindOfChannel(int channel);

// --- additional switch inputs ---

// The functions of terminals 61 and 62 (texts that are blank are left out).
// Function 5 reports that prelube is done; the transmit checks look for it.
CodedList additionalFunctionList();
inline constexpr int kPrelubeDoneFunction = 5;

} // namespace inputs
