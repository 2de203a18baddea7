/*
 * Plots a line through a series of points over a dotted grid with scale texts, and reports the
 * value under the mouse. plot() works out the area inside the margins, and toWidget() and
 * valueAt() convert through it in opposite directions, so the painted curve and the reported
 * values agree. Both divide by the ranges of the axes, which is why setAxes() raises the steps to
 * at least 1. When the mouse is outside the plot or leaves the widget, kNoCursorValue is sent for
 * both coordinates.
 */
#include "RpmGraph.h"

#include "inputs/RpmSetpoints.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace inputs::ui {

namespace {
constexpr double kPointRadius = 2.5;
constexpr double kCurveWidth = 2;
} // namespace

RpmGraph::RpmGraph(QWidget *parent) : QWidget(parent)
{
    // Without tracking, move events come only while a button is held, and a hovering mouse would
    // report no values.
    setMouseTracking(true);
    setMinimumSize(136, 90);
    setBackgroundRole(QPalette::Base);
    // Qt fills the widget with the base colour before paintEvent(), which draws no background of
    // its own.
    setAutoFillBackground(true);
}

void RpmGraph::setAxes(const Axes &axes)
{
    m_axes = axes;
    // Whole steps of at least 1 keep every division defined.
    m_axes.xStep = std::max(1, m_axes.xStep);
    m_axes.xSteps = std::max(1, m_axes.xSteps);
    m_axes.yStep = std::max(1, m_axes.yStep);
    m_axes.ySteps = std::max(1, m_axes.ySteps);
    m_axes.yMarkEvery = std::max(1, m_axes.yMarkEvery);
}

void RpmGraph::setXSteps(int steps)
{
    // Goes through setAxes() so that the count gets the same lower limit: 0 steps become 1.
    Axes axes = m_axes;
    axes.xSteps = steps;
    setAxes(axes);
}

void RpmGraph::setPlotMargins(const Margins &margins)
{
    m_margins = margins;
    update();
}

void RpmGraph::setBottomCaption(const QString &text)
{
    m_bottomCaption = text;
    update();
}

void RpmGraph::setLeftCaption(const QString &text)
{
    m_leftCaption = text;
    update();
}

QRectF RpmGraph::plot() const
{
    // The margins leave room for the scale texts, scaled with the font.
    const int digitWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    const int lineHeight = fontMetrics().height();
    // The larger of the set margin and the room the texts need wins: if "0000" is 30 pixels wide,
    // a left margin of 20 becomes 36.
    const double left = std::max(m_margins.left, digitWidth + 6);
    const double bottom = std::max(m_margins.bottom, lineHeight + 4);
    const double top = std::max(m_margins.top, lineHeight / 2 + 2);
    // At least 1 pixel each way, even in a widget smaller than its margins, since valueAt()
    // divides by both.
    return QRectF(left, top, std::max(1.0, width() - left - m_margins.right),
                  std::max(1.0, height() - top - bottom));
}

QPointF RpmGraph::toWidget(const QPointF &value) const
{
    const QRectF area = plot();
    const double x = area.left() + value.x() / xRight() * area.width();
    // Pixels count downwards and values upwards, hence the subtraction from the bottom edge. On a
    // scale from 0 to 4000, the value 1000 lies a quarter of the height above the bottom.
    const double y = area.bottom() - (value.y() - m_axes.yBottom) / (yTop() - m_axes.yBottom) * area.height();
    return {x, y};
}

QPointF RpmGraph::valueAt(const QPointF &position) const
{
    const QRectF area = plot();
    if (!area.contains(position))
        return {kNoCursorValue, kNoCursorValue};
    const double x = (position.x() - area.left()) / area.width() * xRight();
    // Reverses toWidget(): a quarter of the height above the bottom is 1000 again on a scale from
    // 0 to 4000.
    const double y =
        m_axes.yBottom + (area.bottom() - position.y()) / area.height() * (yTop() - m_axes.yBottom);
    return {x, y};
}

void RpmGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plot();
    const QPalette &pal = palette();
    const QFontMetrics metrics = fontMetrics();

    painter.setPen(QPen(pal.color(QPalette::Mid), 0, Qt::DotLine));
    for (int i = 1; i <= m_axes.xSteps; ++i) {
        const double x = area.left() + area.width() * i / m_axes.xSteps;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int i = 1; i <= m_axes.ySteps; ++i) {
        const double y = area.bottom() - area.height() * i / m_axes.ySteps;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }

    painter.setPen(pal.color(QPalette::Text));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    // Scale texts: every vertical mark step, and horizontally as many as fit.
    for (int i = 0; i <= m_axes.ySteps; i += m_axes.yMarkEvery) {
        const double y = area.bottom() - area.height() * i / m_axes.ySteps;
        const QString text = QString::number(m_axes.yBottom + i * m_axes.yStep);
        painter.drawLine(QPointF(area.left() - 3, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, area.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    // Takes the text at the right end as the widest and adds 6 pixels to keep neighbours apart.
    const int widest = metrics.horizontalAdvance(QString::number(xRight())) + 6;
    const int every = std::max(1, int(widest / std::max(1.0, area.width() / m_axes.xSteps)) + 1);
    for (int i = 0; i <= m_axes.xSteps; i += every) {
        const double x = area.left() + area.width() * i / m_axes.xSteps;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        painter.drawText(QRectF(x - widest / 2.0, area.bottom() + 2, widest, metrics.height()),
                         Qt::AlignHCenter, QString::number(i * m_axes.xStep));
    }
    if (!m_bottomCaption.isEmpty())
        painter.drawText(QRectF(area.left(), height() - metrics.height(), area.width(), metrics.height()),
                         Qt::AlignRight | Qt::AlignBottom, m_bottomCaption);
    if (!m_leftCaption.isEmpty())
        painter.drawText(QRectF(2, 0, area.left() + 40, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         m_leftCaption);

    // One point makes no line, so a single one is not drawn at all, not even as a dot.
    if (m_points.size() >= 2) {
        // A point on the upper limit sits on the plot's top edge: the clip
        // leaves room for the whole point and the pen around it.
        const double room = kPointRadius + kCurveWidth;
        // Points are not limited to the axes when converted, so this clip is what stops the curve,
        // 4.5 pixels outside the plot.
        painter.setClipRect(area.adjusted(-room, -room, room, room));
        QPainterPath path(toWidget(m_points.first()));
        for (qsizetype i = 1; i < m_points.size(); ++i)
            path.lineTo(toWidget(m_points[i]));
        painter.setPen(QPen(pal.color(QPalette::Highlight), kCurveWidth));
        painter.drawPath(path);
        // Set only after the path is drawn: drawPath() fills with the current brush and would
        // colour the area enclosed by the curve.
        painter.setBrush(pal.color(QPalette::Highlight));
        for (const QPointF &p : m_points)
            painter.drawEllipse(toWidget(p), kPointRadius, kPointRadius);
    }
}

void RpmGraph::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    event->accept();
}

void RpmGraph::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF value = valueAt(event->position());
    emit cursorValue(value.x(), value.y());
}

void RpmGraph::leaveEvent(QEvent *)
{
    // No move event follows once the mouse has left, so without this a receiver would keep the
    // last value.
    emit cursorValue(kNoCursorValue, kNoCursorValue);
}

} // namespace inputs::ui
