#pragma once

// The frame the input list pages share: the input list beside the selected
// input's details. The bold title above them is the page kit's
// (pagekit::titledPageLayout), as on every page.

class QSplitter;
class QWidget;

namespace inputs::ui {

class InputListPanel;

// The list and the details in a splitter the user can move. The list is
// first given the width it asks for, the details what they need; room that
// a larger window adds goes a third to the list (its descriptions) and the
// rest to the details.
QSplitter *listBesideDetails(QWidget *page, InputListPanel *list, QWidget *details);

} // namespace inputs::ui
