#pragma once

// The binder of a list page's detail: its controls show the item on view
// of the list, and its accessors take the item (Binder.h):
//
//   items.bind(ui.alarmDelay, AnalogInputMember::AlarmDelay).unitLabel(ui.alarmDelayUnit);
//   items.bind(ui.limit, AnalogInputMember::Limit, 1).limitsWhen(withinSensorRange);
//
// The item on view is the binder's, not the list's. A row change arrives
// from the list's own current-item signal as (previous item, new item):
// the binder first checks the previous item as a page is checked before it
// is left (mayLeave: no bound box shows text the item does not hold), then
// asks the page's own finish check; a refusal puts the list's selection
// back on the previous row and leaves the detail on the previous item,
// otherwise the new item is shown. Every edit goes to the item on view, so
// no handler reads the selection, and a handler that runs while Qt is
// still moving the selection (a mouse press changes the current row before
// the selection) cannot reach another item.
//
// A row change that the program makes (refilling the rows, showing an item
// it chose) runs no check.

#include "Binder.h"

#include <QModelIndex>

class QAbstractItemView;

namespace pagekit {

class ItemBinder : public Binder {
    Q_OBJECT
public:
    // The item a row stands for; 0 for none.
    using ItemOfRow = std::function<int(const QModelIndex &row)>;

    // exists tells whether the setup holds an item (a row may outlive it).
    // Without itemOfRow, a row's item is its first column's Qt::UserRole
    // data: a number, or a key such as "*7".
    ItemBinder(PageHost &host, QAbstractItemView *list, Rule exists, ItemOfRow itemOfRow = {},
               QObject *parent = nullptr);
    ~ItemBinder() override;

    // Asked, after the binder's own check, before the item on view gives
    // way to another that the user chose: false refuses (the check has
    // told the user why).
    void setFinishCheck(std::function<bool(int item)> check);

    // The row of an item; invalid when the list has none.
    QModelIndex rowOf(int item) const;
    // The program changes the list's rows (a refill): the row changes this
    // makes are not the user's. Shows no item; call showItem after.
    void changeRows(const std::function<void()> &change);
    // The program shows an item (0: none) and makes its row the current
    // one, without a check.
    void showItem(int item);

signals:
    // The user's row change was refused and the selection put back.
    void rowChangeRefused(int item);

private:
    void listen();
    void onCurrentChanged(const QModelIndex &current);
    void putSelectionBack();

    QAbstractItemView *m_list;
    ItemOfRow m_itemOfRow;
    std::function<bool(int)> m_finish;
    // The list's current-row signal; let go while the program changes the
    // rows.
    QMetaObject::Connection m_rowChanges;
};

} // namespace pagekit
