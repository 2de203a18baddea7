/*
 * Turns held keys into an action and decides whether a drop goes ahead, without changing any row
 * itself. decideListDrop first rejects drops with nothing to do, then gets a question from
 * replaceQuestionFor and puts it through the caller's function. It takes the action in ListDrop as
 * given and does not derive it from shiftHeld.
 */
#include "ListDropRules.h"

#include "common/Messages.h"

namespace common::ui {

ListDragAction dragActionFor(Qt::KeyboardModifiers modifiers)
{
    // The order of the tests sets the precedence: Shift+Ctrl moves, Ctrl+Alt copies, and Alt
    // counts only when it is held without both.
    if (modifiers & Qt::ShiftModifier)
        return ListDragAction::Move;
    if (modifiers & Qt::ControlModifier)
        return ListDragAction::Copy;
    if (modifiers & Qt::AltModifier)
        return ListDragAction::None;
    return ListDragAction::Move;
}

Qt::DropAction toDropAction(ListDragAction action)
{
    switch (action) {
    case ListDragAction::Move:
        return Qt::MoveAction;
    case ListDragAction::Copy:
        return Qt::CopyAction;
    case ListDragAction::None:
        break;
    }
    return Qt::IgnoreAction;
}

int rowNumberOfKey(const QString &rowKey)
{
    if (!rowKey.startsWith('*'))
        return 0;
    bool ok = false;
    const int number = rowKey.mid(1).toInt(&ok);
    // "*0", "*-3", "*1a" and a number too large for int all give 0.
    return ok && number > 0 ? number : 0;
}

std::uint32_t replaceQuestionStyle()
{
    return common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2;
}

std::optional<ReplaceQuestion> replaceQuestionFor(const ListDrop &drop)
{
    if (!drop.targetInUse || drop.shiftHeld || drop.expertMode)
        return std::nullopt;
    const bool copy = drop.action == ListDragAction::Copy;
    const QString target = QString::number(rowNumberOfKey(drop.targetKey));
    const QString source = QString::number(rowNumberOfKey(drop.sourceKey));
    switch (drop.kind) {
    case DragListKind::SwitchInputs:
        // The target goes before the source: moving "*3" onto "*7" asks 302 with "Digital Input
        // Channel", "7", "3". Relay questions have their own ids and carry no channel name.
        return ReplaceQuestion{copy ? 301 : 302, {QStringLiteral("Digital Input Channel"), target, source}};
    case DragListKind::AnalogInputs:
        return ReplaceQuestion{copy ? 301 : 302, {QStringLiteral("Analog Input Channel"), target, source}};
    case DragListKind::Relays:
        return ReplaceQuestion{copy ? 303 : 304, {target, source}};
    }
    return std::nullopt;
}

ListDragAction decideListDrop(const ListDrop &drop, const ListDropAsker &ask)
{
    if (drop.sourceKey.isEmpty() || drop.targetKey.isEmpty() || drop.sourceKey == drop.targetKey)
        return ListDragAction::None;
    if (drop.action == ListDragAction::None)
        return ListDragAction::None;
    if (const auto question = replaceQuestionFor(drop)) {
        // Without an asker the answer is NoButton, which is not Yes, so a drop that needs the
        // question is turned down.
        const int answer =
            ask ? ask(question->id, replaceQuestionStyle(), question->args) : common::messages::NoButton;
        if (answer != common::messages::Yes)
            return ListDragAction::None;
    }
    return drop.action;
}

} // namespace common::ui
