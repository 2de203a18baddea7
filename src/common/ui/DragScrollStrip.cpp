/*
 * Scrolls a list while a row drag rests over a strip beside it. An accepted enter event starts a
 * repeating timer, each tick scrolls one line, and a leave or drop event stops the timer. Both the
 * move and the drop handler refuse the drop, so rows cannot land on the strip.
 */
#include "DragScrollStrip.h"

#include "ListDragData.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QScrollBar>

namespace common::ui {

DragScrollStrip::DragScrollStrip(QAbstractItemView *list, Direction direction, QWidget *parent)
    : QWidget(parent), m_list(list), m_direction(direction), m_sources{list}
{
    setAcceptDrops(true);
    setFixedHeight(6);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DragScrollStrip::scrollOneLine);
}

void DragScrollStrip::dragEnterEvent(QDragEnterEvent *event)
{
    if (!ListDragMimeData::fromDrop(event->mimeData(), m_sources)) {
        event->ignore();
        return;
    }
    // Accepting the enter keeps the move and leave events coming; each move
    // then refuses the drop.
    event->accept();
    // Scrolls once right away, since the timer's first tick comes only after a full interval.
    scrollOneLine();
    m_timer.start();
}

void DragScrollStrip::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void DragScrollStrip::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_timer.stop();
    event->accept();
}

void DragScrollStrip::dropEvent(QDropEvent *event)
{
    m_timer.stop();
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void DragScrollStrip::scrollOneLine()
{
    // m_list is a QPointer and turns null when the list is destroyed, so the timer then ends
    // itself at its next tick.
    if (!m_list) {
        m_timer.stop();
        return;
    }
    m_list->verticalScrollBar()->triggerAction(m_direction == Direction::Up
                                                   ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
}

} // namespace common::ui
