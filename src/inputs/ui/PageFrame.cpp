#include "PageFrame.h"

#include "InputListPanel.h"

#include <QSplitter>

namespace inputs::ui {

QSplitter *listBesideDetails(QWidget *page, InputListPanel *list, QWidget *details)
{
    auto *splitter = new QSplitter(Qt::Horizontal, page);
    splitter->addWidget(list);
    splitter->addWidget(details);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    // A window too small for both takes the same from each, down to what
    // each needs at least.
    splitter->setSizes({list->sizeHint().width(), details->minimumSizeHint().width()});
    return splitter;
}

} // namespace inputs::ui
