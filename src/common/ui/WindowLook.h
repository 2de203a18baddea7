#pragma once

// The quiet look the program gives its lists and text boxes.

class QAbstractScrollArea;
class QFrame;
class QTreeView;

namespace common::ui {

// Column headers without the push-button look. Calling it again leaves the
// header flat.
void flattenListViewHeader(QTreeView *list);

// A thin flat border instead of the sunken one.
void setStaticEdge(QFrame *frame);

// Shows (always) or hides the vertical scroll bar of a text box or list.
void showVerticalScrollBar(QAbstractScrollArea *area);
void hideVerticalScrollBar(QAbstractScrollArea *area);

} // namespace common::ui
