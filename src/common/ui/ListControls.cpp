#include "ListControls.h"

#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QListWidget>
#include <QPalette>
#include <QTreeWidget>

namespace common::ui {

namespace {

bool itemDataEquals(const QVariant &data, std::int32_t value)
{
    if (!data.isValid())
        return false;
    bool ok = false;
    const qlonglong number = data.toLongLong(&ok);
    return ok && number == value;
}

} // namespace

int findItemData(QComboBox *combo, std::int32_t value, bool select)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (itemDataEquals(combo->itemData(i), value)) {
            if (select)
                combo->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

int findItemData(QListWidget *list, std::int32_t value, bool select)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (itemDataEquals(list->item(i)->data(Qt::UserRole), value)) {
            if (select)
                list->setCurrentRow(i);
            return i;
        }
    }
    return -1;
}

namespace {
// The item under a screen position, only while the position lies inside the
// list's visible area.
template <typename List> auto itemAtGlobal(List *list, QPoint globalPos) -> decltype(list->itemAt(QPoint()))
{
    if (!list)
        return nullptr;
    const QPoint local = list->viewport()->mapFromGlobal(globalPos);
    if (!list->viewport()->rect().contains(local))
        return nullptr;
    return list->itemAt(local);
}
} // namespace

QTreeWidgetItem *listItemAt(QTreeWidget *list, QPoint globalPos)
{
    return itemAtGlobal(list, globalPos);
}

QListWidgetItem *listItemAt(QListWidget *list, QPoint globalPos)
{
    return itemAtGlobal(list, globalPos);
}

QTreeWidgetItem *listItemUnderCursor(QTreeWidget *list)
{
    return listItemAt(list, QCursor::pos());
}

QListWidgetItem *listItemUnderCursor(QListWidget *list)
{
    return listItemAt(list, QCursor::pos());
}

void keepSelectionVisible(QAbstractItemView *list)
{
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
}

void sizeComboDropDown(QComboBox *combo)
{
    if (combo)
        combo->setMaxVisibleItems(qMax(1, combo->count()));
}

void fitColumnToRows(QTreeView *list, int column)
{
    QHeaderView *header = list->header();
    if (header->sectionResizeMode(column) != QHeaderView::Fixed)
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    // The tree view's own measure (protected there, public in its base).
    const QAbstractItemView *view = list;
    const int contents = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    header->resizeSection(column,
                          qBound(header->minimumSectionSize(), contents, header->maximumSectionSize()));
}

void repaintResizedColumnsAtOnce(QTreeView *list)
{
    QHeaderView *header = list->header();
    // The view's own answer is a protected slot, so it is named here.
    QObject::disconnect(header, SIGNAL(sectionResized(int, int, int)), list,
                        SLOT(columnResized(int, int, int)));
    QObject::connect(header, &QHeaderView::sectionResized, list, [list] {
        // What the view's timer would do: the scroll bars and header follow
        // the new widths, and the rows are drawn again.
        QMetaObject::invokeMethod(list, "updateGeometries");
        list->viewport()->update();
    });
}

} // namespace common::ui
