#pragma once

// The Additional RUN detection list: a check-box list of the active switch
// inputs and the active analog inputs with an action. Ticking a row writes
// the input's AdditionalRunDetection at once and renews the input's row on
// its own page; a double click toggles the selected row. The caption below
// counts the ticked rows.
//
// The Speed Sensor page owns a list and a caption and rebuilds them through
// fillRunSignalList (install it as that page's RUN signal fill).

#include "inputs/RunSignals.h"

#include <QList>
#include <QObject>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pagekit {
class PageHost;
}

namespace inputs::ui {

// Rebuilds the list and its caption from the host's setup, scrolling the
// ticked rows into view. The list gets its columns and its handlers on the
// first call.
void fillRunSignalList(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host);

// The handlers of one list: made on the first fill, a child of the list.
class RunSignalListController : public QObject {
    Q_OBJECT
public:
    RunSignalListController(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host);
    static RunSignalListController &of(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host);

    void fillRunSignalList();
    // Counts the ticked rows into the caption; with scroll, the last ticked
    // row is scrolled into view, where scrolling to each in list order
    // would leave the list.
    void updateRunSignalCaption(bool scroll);

private:
    // Whether the list shows these rows as they are, ticks and icons too.
    bool showsRows(const QList<RunSignalRow> &rows) const;
    void onItemChanged(QTreeWidgetItem *row, int column);
    void onDoubleClicked(QTreeWidgetItem *row);
    void takeTick(QTreeWidgetItem *row);

    QTreeWidget &m_list;
    QLabel &m_caption;
    pagekit::PageHost &m_host;
};

} // namespace inputs::ui
