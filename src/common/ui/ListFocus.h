#pragma once

// A list that the keyboard brings the focus to shows at once which row it is
// on: with no current row its first row becomes current, and with nothing
// marked the current row is selected. Without it a list whose rows were
// all deselected by its page takes the focus with no row to start from, so
// it shows no mark and the arrow keys do nothing until Home is pressed.
// The arrow keys and Space (which ticks a row's check box) then work on
// that row as Qt's lists do.

#include <QObject>

class QAbstractItemView;

namespace common::ui {

// Gives the list a current, marked row, as above.
void showCurrentRow(QAbstractItemView *list);

// Watches every list of the program: installed once on the application by
// the main window, so that the lists of every page and dialog keep the rule
// without each asking for it.
class ListFocusRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace common::ui
