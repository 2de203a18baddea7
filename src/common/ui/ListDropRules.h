#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include <Qt>

namespace common::ui {

// The rules that every list shares when one row is dropped on another:
// which keys move or copy, when the user is asked before a row in use is
// overwritten, and with which question. What the drop then does to the
// setup is the page's business.

enum class ListDragAction { None, Move, Copy };

// The action for the keys held during a drag and at the drop: no modifier or
// Shift (with anything else) moves, Ctrl without Shift copies, and Alt
// without Shift or Ctrl does nothing, so that the offered effect and the
// drop always agree.
ListDragAction dragActionFor(Qt::KeyboardModifiers modifiers);
Qt::DropAction toDropAction(ListDragAction action);

enum class DragListKind { SwitchInputs, AnalogInputs, Relays };

// The channel or entry number of a row key ("*12" gives 12); 0 for a key of
// another form.
int rowNumberOfKey(const QString &rowKey);

struct ListDrop {
    DragListKind kind = DragListKind::SwitchInputs;
    QString sourceKey; // the dragged row; empty when the drag carried no row
    QString targetKey; // the row under the pointer; empty over an empty area
    ListDragAction action = ListDragAction::None;
    bool targetInUse = false; // an active input, a relay entry in use
    bool shiftHeld = false;   // Shift held at the moment of the question
    bool expertMode = false;
};

struct ReplaceQuestion {
    int id = 0;
    QStringList args;
};

// Style of the replace questions: Yes and No, question icon, No the default.
std::uint32_t replaceQuestionStyle();

// The question to ask before the drop overwrites its target, or none when
// the target is free, Shift is held or expert mode is on.
std::optional<ReplaceQuestion> replaceQuestionFor(const ListDrop &drop);

// Asks a question (id, style, arguments) and returns the button pressed.
using ListDropAsker = std::function<int(int id, std::uint32_t style, const QStringList &args)>;

// What a drop does: None when there is no dragged row or no target, the row
// is dropped on itself, the keys held ask for nothing, or the user answers
// anything but Yes to the replace question.
ListDragAction decideListDrop(const ListDrop &drop, const ListDropAsker &ask);

} // namespace common::ui
