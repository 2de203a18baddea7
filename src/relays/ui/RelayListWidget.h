#pragma once

// One relay list of the Relays page: the rows of one card, the mouse button
// of the last press, the keys and the drag and drop between the two relay
// lists. What an edit does to the setup is the page's business; the list
// only reports what the user did.

#include "relays/RelayRow.h"

#include <QColor>
#include <QList>
#include <QTreeWidget>

#include <functional>

namespace relays::ui {

// Marked functions, in the relay lists and the picker, are drawn in this red
// whatever the desktop's theme.
inline QColor markRed()
{
    return QColor(255, 0, 0);
}

class RelayListWidget : public QTreeWidget {
    Q_OBJECT
public:
    RelayListWidget(relays::Card card, QWidget *parent = nullptr);

    relays::Card card() const { return m_card; }
    // Both relay lists: a drag that started in either may be dropped here.
    void setRelayLists(const QList<const QObject *> &lists) { m_relayLists = lists; }
    const QList<const QObject *> &relayLists() const { return m_relayLists; }

    // Shows the rows, keeping the selected row by its key.
    void showRows(const QList<relays::RelayRow> &rows);
    // The key of the selected row; empty when none is selected.
    QString selectedKey() const;
    void selectKey(const QString &key);
    QTreeWidgetItem *itemOfKey(const QString &key) const;
    static QString keyOf(const QTreeWidgetItem *item);
    bool isGhosted(const QTreeWidgetItem *item) const;

    // The row a drop would land on, highlighted while a row is dragged over.
    QTreeWidgetItem *dropHighlight() const { return m_dropHighlight; }

    // The list asks for the room of all its rows and never takes less than
    // the room of this many (all of them when 0): the terminal card's two
    // entries are always seen whole.
    void setRowsAlwaysShown(int rows);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the page answers. A drop handler that throws beeps.
    struct Handlers {
        std::function<void()> edit;                          // Space, Enter
        std::function<void()> clear;                         // Delete
        std::function<void(QTreeWidgetItem *row)> activated; // left double click on a row
        std::function<void(const QString &sourceKey, const RelayListWidget *source, QTreeWidgetItem *target,
                           Qt::KeyboardModifiers modifiers)>
            dropped;
        std::function<void()> beep;
    };
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void answerDragOver(QDragMoveEvent *event);
    void highlight(QTreeWidgetItem *row);
    void guarded(const std::function<void()> &handler);
    int heightForRows(int rows) const;

    relays::Card m_card;
    QList<const QObject *> m_relayLists;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    QTreeWidgetItem *m_dropHighlight = nullptr;
    int m_rowsAlwaysShown = 0;
    Handlers m_handlers;
};

} // namespace relays::ui
