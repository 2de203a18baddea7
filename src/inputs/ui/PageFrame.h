#pragma once

// The frame every input page shares: its bold title at the top left and
// the page's content below it; on the list pages, the input list beside the
// selected input's details.

#include <QString>

class QSplitter;
class QVBoxLayout;
class QWidget;

namespace inputs::ui {

class InputListPanel;

// Lays out `page` with the title and returns the layout the content goes into.
QVBoxLayout *framePage(QWidget *page, const QString &title);

// The list and the details in a splitter the user can move. The list is
// first given the width it asks for, the details what they need; room that
// a larger window adds goes a third to the list (its descriptions) and the
// rest to the details.
QSplitter *listBesideDetails(QWidget *page, InputListPanel *list, QWidget *details);

} // namespace inputs::ui
