#include "ItemBinder.h"

#include "setup/Collections.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTimer>

namespace pagekit {

namespace {

int itemOfUserRole(const QModelIndex &row)
{
    const QVariant data = row.siblingAtColumn(0).data(Qt::UserRole);
    if (data.typeId() == QMetaType::QString)
        return setup::detail::CollectionBase::numberOfKey(data.toString());
    return data.toInt();
}

} // namespace

ItemBinder::ItemBinder(PageHost &host, QAbstractItemView *list, Rule exists, ItemOfRow itemOfRow,
                       QObject *parent)
    : Binder(host, std::move(exists), parent), m_list(list),
      m_itemOfRow(itemOfRow ? std::move(itemOfRow) : ItemOfRow(itemOfUserRole))
{
    listen();
}

ItemBinder::~ItemBinder() = default;

void ItemBinder::listen()
{
    m_rowChanges = connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                           [this](const QModelIndex &current) { onCurrentChanged(current); });
}

void ItemBinder::setFinishCheck(std::function<bool(int item)> check)
{
    m_finish = std::move(check);
}

QModelIndex ItemBinder::rowOf(int item) const
{
    const QAbstractItemModel *model = m_list->model();
    if (item <= 0 || !model)
        return {};
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (m_itemOfRow(index) == item)
            return index;
    }
    return {};
}

void ItemBinder::changeRows(const std::function<void()> &change)
{
    disconnect(m_rowChanges);
    change();
    listen();
}

void ItemBinder::showItem(int item)
{
    // The item is on view before its row becomes current, so the row
    // change is not taken for the user's.
    setItem(item);
    const QModelIndex row = rowOf(item);
    if (row.isValid()) {
        m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        m_list->scrollTo(row);
    }
    show(item);
}

void ItemBinder::onCurrentChanged(const QModelIndex &current)
{
    const int next = current.isValid() ? m_itemOfRow(current) : 0;
    // The row of the item on view again (the selection put back), or no
    // row at all: nothing for the detail to do.
    if (next == item() || next == 0)
        return;
    if (hasItem() && (!mayLeave() || (m_finish && !m_finish(item())))) {
        putSelectionBack();
        // A mouse press selects the pressed row after it made it current:
        // once the press is over, the selection is put back again.
        QTimer::singleShot(0, this, [this] { putSelectionBack(); });
        emit rowChangeRefused(item());
        return;
    }
    show(next);
}

void ItemBinder::putSelectionBack()
{
    const QModelIndex row = rowOf(item());
    if (!row.isValid())
        return;
    QItemSelectionModel *selection = m_list->selectionModel();
    if (selection->currentIndex().row() != row.row() || !selection->isRowSelected(row.row(), row.parent()))
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(row);
}

} // namespace pagekit
