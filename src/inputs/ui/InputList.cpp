/*
 * Turns key presses, double clicks and drags on a list of input rows into calls on its owner, and
 * keeps the selected row and the input on view in step. The events do little themselves: they find
 * the channels involved and hand them to a command such as runKeyCommand, activateRow or dropRow.
 * A row's channel is read from the key stored in it, and 0 stands for no row throughout. The item
 * binder holds which input is on view and passes row changes to the owner, which may refuse them;
 * the inputs themselves are changed by the owner.
 */
#include "InputList.h"

#include "InputListOwner.h"

#include "inputs/InputCodes.h"
#include "inputs/RowState.h"

#include "common/KeyState.h"
#include "common/ui/ListControls.h"
#include "common/ui/ListDragData.h"
#include "common/ui/ListDropRules.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include "common/Messages.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace inputs::ui {

namespace {

common::ui::DragListKind dragKindOf(InputListKind kind)
{
    return kind == InputListKind::Switch ? common::ui::DragListKind::SwitchInputs
                                         : common::ui::DragListKind::AnalogInputs;
}

} // namespace

InputList::InputList(InputListKind kind, InputListOwner &owner, QWidget *parent)
    : QTreeWidget(parent), m_kind(kind), m_owner(owner)
{
    common::ui::repaintResizedColumnsAtOnce(this);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A drop lands on a row and never between two, so the indicator line between rows would
    // promise a place that does not exist.
    setDropIndicatorShown(false);
    common::ui::keepSelectionVisible(this);
    // Looks in whichever setup the binder hands over and captures only the kind, by value, so it
    // stays valid after the constructor has returned.
    const auto exists = [kind](const setup::Setup &s, int channel) {
        return kind == InputListKind::Switch ? s.switchInputs().contains(channel)
                                             : s.analogInputs().contains(channel);
    };
    m_items = new pagekit::ItemBinder(owner.host(), this, exists, {}, this);
    m_items->setFinishCheck([this](int channel) { return m_owner.finishInput(channel); });
    m_items->setShowExtra([this](int channel) { m_owner.showInput(channel); });
}

InputList::~InputList()
{
    // Removing the rows must not load an input into a page that is going.
    blockSignals(true);
}

QTreeWidgetItem *InputList::row(int channel) const
{
    // Searches by the stored key and not by position, so the result does not depend on channel 5
    // being in the fifth row.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (channelOf(topLevelItem(i)) == channel)
            return topLevelItem(i);
    }
    return nullptr;
}

int InputList::channelOf(const QTreeWidgetItem *row)
{
    // The key sits in the user role of column 0. A null row, as itemAt() gives for a point below
    // the last row, counts as channel 0.
    return row ? channelOfKey(row->data(0, Qt::UserRole).toString()) : 0;
}

int InputList::selectedChannel() const
{
    return m_items->item();
}

void InputList::selectRow(int channel)
{
    // Channel 0 and a channel without a row end alike: nothing selected, no current item and input
    // 0 on view.
    if (!row(channel)) {
        m_items->changeRows([this] {
            clearSelection();
            setCurrentItem(nullptr);
        });
        m_items->showItem(0);
        return;
    }
    m_items->showItem(channel);
}

void InputList::removeRows()
{
    // Rows go first and input 0 is shown after, so the detail area does not stay on an input whose
    // row is gone.
    m_items->changeRows([this] { clear(); });
    m_items->showItem(0);
}

void InputList::setRowLook(int channel, bool flagged)
{
    QTreeWidgetItem *item = row(channel);
    if (!item)
        return;
    QFont face = font();
    face.setBold(flagged);
    for (int column = 0; column < columnCount(); ++column) {
        // An empty foreground value hands the colour back to the palette; a fixed colour would
        // stay behind when the row is no longer flagged.
        if (flagged)
            item->setForeground(
                column, QColor(kFlaggedRowColour.red, kFlaggedRowColour.green, kFlaggedRowColour.blue));
        else
            item->setData(column, Qt::ForegroundRole, QVariant());
        item->setFont(column, face);
    }
}

void InputList::runKeyCommand(ListKeyCommand command)
{
    const int channel = selectedChannel();
    if (channel == 0 || command == ListKeyCommand::None)
        return;
    // The new state is the opposite of the stored one: an input stored as active leads to
    // clickActiveBox(false).
    if (command == ListKeyCommand::ToggleActive)
        m_owner.clickActiveBox(!m_owner.inputActive(channel));
    else
        clearSelectedInput();
    // The owner's rules or a question may have taken the focus; back on the list, the next key
    // works on its rows again.
    setFocus();
}

void InputList::clearSelectedInput()
{
    const int channel = selectedChannel();
    pagekit::PageHost &host = m_owner.host();
    // Shift and the expert mode decide whether the question comes at all. When it does, any answer
    // but Yes, closing the box included, leaves the input as it was.
    if (clearAsksFirst(host.keysDown({common::vk::Shift}), host.state().expertMode())) {
        const ListQuestion question = clearQuestion(m_kind, channel);
        if (host.showMessage(question.id, clearQuestionStyle(), question.args) != common::messages::Yes)
            return;
    }
    m_owner.clearInput(channel);
}

void InputList::activateRow(QTreeWidgetItem *target)
{
    const int channel = channelOf(target);
    if (channel == 0)
        return;
    // Making the row current lets the owner's finish check run, which may keep the old row
    // selected. That is why the channel is read again before anything is switched.
    if (selectedChannel() != channel)
        setCurrentItem(target);
    // The input on view refused to give way: the double click changes nothing.
    if (selectedChannel() != channel)
        return;
    if (m_owner.activeBoxTicked()) {
        m_owner.clickActiveBox(false);
        return;
    }
    m_owner.clickActiveBox(true);
    // The click may not have taken effect, for instance on a disabled box, so the box is read back
    // before the focus moves into the details.
    if (m_owner.activeBoxTicked())
        m_owner.focusAfterActivation(channel);
}

Qt::DropAction InputList::dragOverAction(const QString &sourceKey, QTreeWidgetItem *target,
                                         Qt::KeyboardModifiers modifiers) const
{
    const int targetChannel = channelOf(target);
    const int sourceChannel = channelOfKey(sourceKey);
    if (targetChannel == 0 || sourceChannel == 0)
        return Qt::IgnoreAction;
    // A row over itself skips the channel rule and is shown as a possible drop; dropRow() then
    // changes nothing for it.
    if (sourceChannel != targetChannel &&
        channelRuleRefuses(m_kind, sourceChannel, targetChannel, m_owner.inputType(sourceChannel)))
        return Qt::IgnoreAction;
    return common::ui::toDropAction(common::ui::dragActionFor(modifiers));
}

void InputList::dropRow(const QString &sourceKey, QTreeWidgetItem *target, Qt::KeyboardModifiers modifiers)
{
    const int sourceChannel = channelOfKey(sourceKey);
    const int targetChannel = channelOf(target);
    const common::ui::ListDragAction action = common::ui::dragActionFor(modifiers);
    // Nothing to copy, for example channel 3 dropped on itself. This still counts as a finished
    // drop, so afterDrop() runs, unlike the refusals below that return without it.
    if (sourceChannel == 0 || targetChannel == 0 || sourceChannel == targetChannel ||
        action == common::ui::ListDragAction::None) {
        m_owner.afterDrop();
        return;
    }
    // Applies only to a kind whose rule is checked at the drop; a refusal ends here, before any
    // question is asked.
    if (channelRuleAtDrop(m_kind) &&
        channelRuleRefuses(m_kind, sourceChannel, targetChannel, m_owner.inputType(sourceChannel)))
        return;

    pagekit::PageHost &host = m_owner.host();
    common::ui::ListDrop drop;
    drop.kind = dragKindOf(m_kind);
    drop.sourceKey = rowKey(sourceChannel);
    drop.targetKey = rowKey(targetChannel);
    drop.action = action;
    drop.targetInUse = m_owner.inputActive(targetChannel);
    drop.shiftHeld = host.keysDown({common::vk::Shift});
    drop.expertMode = host.state().expertMode();
    const auto ask = [&host](int id, std::uint32_t style, const QStringList &args) {
        return host.showMessage(id, style, args);
    };
    // May ask the user through the host. Nothing has been written up to this point, so None leaves
    // both inputs untouched.
    if (common::ui::decideListDrop(drop, ask) == common::ui::ListDragAction::None)
        return;

    // A failed copy beeps but does not stop the method: both rows are refreshed and the target is
    // selected all the same. The source needs its refresh because a move changes it too.
    if (!m_owner.copyInput(sourceChannel, targetChannel, action == common::ui::ListDragAction::Move))
        host.beep();
    m_owner.refreshRow(sourceChannel);
    // The target is now the input on view: the detail writes into it, and a
    // refused row change later goes back to it.
    selectRow(targetChannel);
    m_owner.refreshRow(targetChannel);
    m_owner.afterDrop();
}

void InputList::keyPressEvent(QKeyEvent *event)
{
    const ListKeyCommand command = listKeyCommand(event->key());
    // Keys without a command keep the tree widget's own handling, such as moving from row to row.
    if (command == ListKeyCommand::None) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    runKeyCommand(command);
    event->accept();
}

void InputList::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        activateRow(itemAt(event->position().toPoint()));
    // The base class is not called, so its own double click handling does not run beside
    // activateRow().
    event->accept();
}

void InputList::startDrag(Qt::DropActions)
{
    const int channel = selectedChannel();
    // The drag carries the input on view, and the owner can hold it back while that input still
    // needs correcting.
    if (channel == 0 || !m_owner.dragMayStart())
        return;
    common::ui::startListDrag(this, rowKey(channel));
}

void InputList::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts the drag for the list as a whole; dragMoveEvent() then judges each row under the
    // mouse.
    if (common::ui::ListDragMimeData::fromDrop(event->mimeData(), {this}))
        event->accept();
    else
        event->ignore();
}

void InputList::dragMoveEvent(QDragMoveEvent *event)
{
    const common::ui::ListDragMimeData *data =
        common::ui::ListDragMimeData::fromDrop(event->mimeData(), {this});
    const Qt::DropAction action =
        data ? dragOverAction(data->rowKey(), itemAt(event->position().toPoint()), event->modifiers())
             : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // The action follows from the modifiers held now, so it is set before accept();
    // acceptProposedAction() would put the proposed one back.
    event->setDropAction(action);
    event->accept();
}

void InputList::dropEvent(QDropEvent *event)
{
    const common::ui::ListDragMimeData *data =
        common::ui::ListDragMimeData::fromDrop(event->mimeData(), {this});
    if (!data) {
        event->ignore();
        return;
    }
    // The drop does the whole copy or move; the source has nothing left to do.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    dropRow(data->rowKey(), itemAt(event->position().toPoint()), event->modifiers());
}

} // namespace inputs::ui
