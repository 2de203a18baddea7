#pragma once

// The user's clicks on a list: on the list's viewport at the row's
// rectangle, followed by the events the click leaves queued.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

namespace pagetest {

inline QPoint rowCentre(QAbstractItemView *list, int row, int column = 0)
{
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    return list->visualRect(index).center();
}

// A left click on the row (its first column by default).
inline void clickRow(QAbstractItemView *list, int row, int column = 0)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row, column));
    QCoreApplication::processEvents();
}

// The centre of the check box of a tree widget's row: it stands first in
// the row, after the indentation.
inline QPoint checkBoxCentre(QTreeWidget *list, int row)
{
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    const int indent = list->rootIsDecorated() ? list->indentation() : 0;
    return {rect.left() + indent + 2 + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2,
            rect.center().y()};
}

// A left click on the check box of a tree widget's row.
inline void clickRowCheckBox(QTreeWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxCentre(list, row));
    QCoreApplication::processEvents();
}

// A key the user presses in the focused list.
inline void pressKey(QAbstractItemView *list, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    list->setFocus();
    QTest::keyClick(list, key, modifiers);
    QCoreApplication::processEvents();
}

} // namespace pagetest
