#pragma once

// Helpers for the combo boxes, list boxes and list views of every page.
// An entry's item data is its Qt::UserRole value; a page's "list view" is a
// QTreeWidget (rows with columns) or a QListWidget.

#include <QPoint>

#include <cstdint>

class QAbstractItemView;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace common::ui {

// Index of the first entry whose item data equals the value; -1 when none
// (entries without item data never match). With select, that entry becomes
// the current one (raising the control's own change signal); without a
// match the selection is left alone.
int findItemData(QComboBox *combo, std::int32_t value, bool select);
int findItemData(QListWidget *list, std::int32_t value, bool select);

// The row under the mouse pointer at the moment of the call; nullptr over
// an empty area of the list or outside it.
QTreeWidgetItem *listItemUnderCursor(QTreeWidget *list);
QListWidgetItem *listItemUnderCursor(QListWidget *list);

// The row at a point given in screen coordinates; nullptr as above.
QTreeWidgetItem *listItemAt(QTreeWidget *list, QPoint globalPos);
QListWidgetItem *listItemAt(QListWidget *list, QPoint globalPos);

// The selected row stays marked in the selection colour when the list has
// lost the focus to a button or a detail form.
void keepSelectionVisible(QAbstractItemView *list);

// Sizes the column to its widest row or its header, as a header section
// that follows its contents does. Such a section measures every row again
// on every change of any row and every layout of the list; a list whose
// column is fitted here is measured once, after its texts have changed, and
// the user cannot drag the column's width either way.
void fitColumnToRows(QTreeView *list, int column);

// A column resized (by fitColumnToRows, a width set in code, or the
// header stretching its last section when the list is first laid out)
// repaints the list with the frame that brings the change. The tree view
// itself repaints it on a timer of its own, so a page showing for the first
// time drew its lists once more a frame later. Call it before any column
// is sized.
void repaintResizedColumnsAtOnce(QTreeView *list);

// Lets the combo box's drop-down list show every entry at once.
void sizeComboDropDown(QComboBox *combo);

} // namespace common::ui
