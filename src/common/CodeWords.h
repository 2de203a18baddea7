#pragma once

// The words for the codes a setup stores: actions, operation modes, input
// types, contact types and relay functions. Pages, the transfer summary and
// the report take every such text from here, so one code never reads two
// ways. The texts come from the message texts library; a code without a
// text gives the empty text (a stored value the program cannot name is
// shown as no entry, never replaced).

#include <QList>
#include <QString>

#include <optional>

namespace common::codewords {

// One entry of a coded list ("4-Warning and Alarm"): the code before the
// first "-" and the text after it.
struct CodedEntry {
    int code = 0;
    QString text;
    bool operator==(const CodedEntry &) const = default;
};

// The coded texts of the ids first..last in id order; ids the library does
// not hold are skipped without a gap.
QList<CodedEntry> codedList(int firstId, int lastId);
// The text of the entry with that code; empty when the list has none.
QString textOfCode(const QList<CodedEntry> &list, int code);

enum class InputKind { Switch, Analog };

// Operation modes: 0 Auxiliary, 1 Combined, 2 Propulsion, 3 Emergency.
inline constexpr int kEmergency = 3;
inline constexpr int kPropulsion = 2;
// The modes in the order the Main page lists them.
QList<CodedEntry> operationModeList();
QString operationModeWord(int mode);

// The action list an input of that kind offers in that operation mode.
QList<CodedEntry> actionList(InputKind kind, int operationMode);
// The analog action list of a Classifiable project for an engine-bus input.
QList<CodedEntry> restrictedAnalogActionList();
QString actionWord(InputKind kind, int operationMode, int action);

// Input (signal source) types: 0 "4..20mA", 1 "0..20mA / 0..5V",
// 2 "0..10V", 3 "J1587", 4 "J1939"; a switch input's 0 is "Switch".
QString inputTypeWord(InputKind kind, int inputType);

// Contact type of a switch input: 0 "Normally Closed", anything else
// "Normally Open".
QString contactTypeWord(int switchType);

// Display name of a relay entry's function: empty for code 0, else the
// entry's own text when it has one, else the library's name of the function
// less one leading "!", else "No <code> - Invalid!".
QString relayFunctionName(int code, const QString &entryText);
// The library's name of a fixed function (5200 + code) less one leading
// "!"; empty when the library has none.
QString fixedFunctionName(int code);
// True when the message library names the fixed relay function of a code.
bool hasFixedFunctionName(int code);
// The name a fixed function is offered under for choosing: the library's
// name less one leading "!"; none when the library has no text for it or
// only blanks.
std::optional<QString> offeredFixedFunctionName(int code);

// The function texts of the relay functions that stand for an input or a
// speed relay, as the relay lists, the relay function picker and the report
// show them: "SW3, Oil", "AI2, (WARNING) Oil" (an empty level word leaves
// the brackets out), "Speed Relay 2, 1450 RPM".
QString switchRelayFunctionText(int channel, const QString &description);
QString analogRelayFunctionText(int channel, const QString &levelWord, const QString &description);
// speed: the speed with its unit ("1450 RPM").
QString speedRelayFunctionText(int number, const QString &speed);
// A speed relay that is not in use: the mark is part of its text.
QString speedRelayNotActiveText(int number);
// What a relay row appends to the function text of an input that is not
// active, an analog input without action, and an input read as a J1939
// signal; never part of the entry's stored text.
inline constexpr const char *kNotActiveMark = " - NOT ACTIVE!";
inline constexpr const char *kNoActionMark = " - NO ACTION!";
inline constexpr const char *kJ1939Mark = "   J1939";

} // namespace common::codewords
