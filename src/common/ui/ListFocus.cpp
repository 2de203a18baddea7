/*
 * When the keyboard brings the focus to an item view, gives that view a current row and scrolls to
 * it. ListFocusRule picks out the focus event and calls showCurrentRow, which turns to
 * firstUsableRow only when there is no current index. The filter runs before the view handles the
 * event itself.
 */
#include "ListFocus.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QListView>
#include <QTreeView>

namespace common::ui {

namespace {

bool rowHidden(const QAbstractItemView *list, int row)
{
    const QModelIndex root = list->rootIndex();
    // The base view class has no isRowHidden, so each kind is asked through its own; rows of other
    // views count as shown.
    if (const auto *tree = qobject_cast<const QTreeView *>(list))
        return tree->isRowHidden(row, root);
    if (const auto *plain = qobject_cast<const QListView *>(list))
        return plain->isRowHidden(row);
    return false;
}

QModelIndex firstUsableRow(const QAbstractItemView *list)
{
    const QAbstractItemModel *model = list->model();
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        // With row 0 hidden and row 1 disabled, row 2 is taken; when no row qualifies, the caller
        // gets an invalid index and leaves the list alone.
        if (!rowHidden(list, row) && (index.flags() & Qt::ItemIsEnabled))
            return index;
    }
    return {};
}

} // namespace

void showCurrentRow(QAbstractItemView *list)
{
    QItemSelectionModel *selection = list->selectionModel();
    // firstUsableRow uses the model unchecked and relies on this test.
    if (!selection || !list->model())
        return;
    QModelIndex current = list->currentIndex();
    if (!current.isValid())
        current = firstUsableRow(list);
    if (!current.isValid())
        return;
    // If row 4 is selected while row 1 is current, NoUpdate keeps that selection, which
    // setCurrentIndex on the view could replace.
    if (selection->hasSelection() || list->selectionMode() == QAbstractItemView::NoSelection)
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    else
        list->setCurrentIndex(current); // selects it as a click would
    list->scrollTo(current);
}

bool ListFocusRule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only the keyboard: a click chooses its own row, and a window that
        // comes back to the front keeps the row the user left.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason;
        if (auto *list = qobject_cast<QAbstractItemView *>(watched); list && byKeyboard)
            showCurrentRow(list);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace common::ui
