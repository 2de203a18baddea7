/*
 * Sets look properties on widgets the caller owns; a null pointer is ignored and no state is kept
 * between calls.
 */
#include "WindowLook.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QHeaderView>
#include <QTreeView>

namespace common::ui {

namespace {
// The colours come from the widget's palette, so none is fixed here. Only the right and bottom
// edges are drawn, which gives one line between neighbouring sections instead of two.
const char *const kFlatHeaderSheet = "QHeaderView::section {"
                                     " background-color: palette(window);"
                                     " border: none;"
                                     " border-right: 1px solid palette(mid);"
                                     " border-bottom: 1px solid palette(mid);"
                                     " padding: 1px 4px;"
                                     "}";
} // namespace

void flattenListViewHeader(QTreeView *list)
{
    if (!list || !list->header())
        return;
    QHeaderView *header = list->header();
    header->setHighlightSections(false);
    // This replaces any style sheet set on the header itself before, so other rules for it must go
    // into the same sheet.
    header->setStyleSheet(QString::fromLatin1(kFlatHeaderSheet));
}

void setStaticEdge(QFrame *frame)
{
    if (!frame)
        return;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
}

void showVerticalScrollBar(QAbstractScrollArea *area)
{
    if (area)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void hideVerticalScrollBar(QAbstractScrollArea *area)
{
    if (area)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace common::ui
