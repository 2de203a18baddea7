#pragma once

// The rules both input lists share when they are edited (the switch list
// and the analog list): which keys act, the question before a clear, what
// a cleared input holds, and which channel pairs a drag may not join. The
// replace question of a drop and the drag data are the lists' common rules
// of every list (common/ui/ListDropRules.h, ListDragData.h).

#include "common/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace setup {
class AnalogInput;
class SwitchInput;
} // namespace setup

namespace inputs {

enum class InputListKind { Switch, Analog };

// What a key on a list does: Space and Enter switch the selected input on
// or off through the page's Active box, Delete clears it.
enum class ListKeyCommand { None, ToggleActive, Clear };
ListKeyCommand listKeyCommand(int qtKey);

struct ListQuestion {
    int id = 0;
    QStringList args;
};
// "Do you want to clear Digital Input channel 3?"
ListQuestion clearQuestion(InputListKind kind, int row);
// Yes and No, question icon, No the default.
std::uint32_t clearQuestionStyle();
// Shift or expert mode clears at once.
bool clearAsksFirst(bool shiftHeld, bool expertMode);

// True when a drag may not join these rows: a J1939 switch input of rows
// 10 to 12 cannot go onto rows 1 to 9, and only a J1939 analog input of
// rows 1 to 11 can go onto the engine-bus rows 12 to 17.
bool channelRuleRefuses(InputListKind kind, int sourceRow, int targetRow, int sourceInputType);
// The analog list tests the rule again at the drop; the switch list only
// while dragging over.
bool channelRuleAtDrop(InputListKind kind);

// A cleared input keeps its input type, engine-bus signal and comment (a
// switch input also its broken-wire detection; an analog input its double
// scale and RPM-dependent points). Stops at the first refused store.
common::Status clearSwitchInput(setup::SwitchInput &input);
common::Status clearAnalogInput(setup::AnalogInput &input);

} // namespace inputs
