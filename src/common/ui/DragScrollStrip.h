#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QAbstractItemView;

namespace common::ui {

// A narrow strip just above or below a list that accepts row drops. While a
// row of this program is dragged over it, the strip scrolls its list one
// line about every 100 ms and refuses the drop itself.
class DragScrollStrip : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Up, Down };
    static constexpr int kIntervalMs = 100;

    DragScrollStrip(QAbstractItemView *list, Direction direction, QWidget *parent = nullptr);

    // The lists whose drags make this strip scroll; by default only its own
    // list. The relay lists name both relay lists.
    void setAcceptedSources(const QList<const QObject *> &sources) { m_sources = sources; }

    bool isScrolling() const { return m_timer.isActive(); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void scrollOneLine();

    QPointer<QAbstractItemView> m_list;
    Direction m_direction;
    QList<const QObject *> m_sources;
    QTimer m_timer;
};

} // namespace common::ui
