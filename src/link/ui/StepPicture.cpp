/*
 * Draws one step's state as a small square picture that scales with the font; setState stores the
 * state and requests a repaint, and paintEvent picks the shape from it.
 */
#include "StepPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace unitlink::ui {

StepPicture::StepPicture(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StepPicture::setState(StepState state)
{
    m_state = state;
    update();
}

QSize StepPicture::sizeHint() const
{
    const int side = fontMetrics().height();
    return {side, side};
}

void StepPicture::paintEvent(QPaintEvent *)
{
    if (!m_state)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel margin leaves room for the 2.5 wide pen, which reaches 1.25 beyond its line. In
    // a 16 by 16 widget the box runs from 2 to 14.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    switch (*m_state) {
    case StepState::Working: {
        QPainterPath triangle;
        triangle.moveTo(box.topLeft());
        triangle.lineTo(box.right(), box.center().y());
        triangle.lineTo(box.bottomLeft());
        triangle.closeSubpath();
        p.fillPath(triangle, palette().color(QPalette::Highlight));
        break;
    }
    // In that 16 by 16 widget the check mark runs from (2, 8) down to (6.8, 14) and up to (14, 2).
    case StepState::Done:
        p.setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{
            {box.left(), box.center().y()}, {box.left() + box.width() * 0.4, box.bottom()}, box.topRight()});
        break;
    case StepState::Failed:
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

} // namespace unitlink::ui
