/*
 * Paints each base picture with QPainter at fixed coordinates on a transparent image.
 * drawBasePicture() picks the drawing function for a key and runs it through paint(), which owns
 * the image and the painter; greyTwin() works on a finished picture and needs no key. The marks
 * keep to their own areas (directions at the upper left, the run dot at the lower left, alarm and
 * shutdown at the lower right), so moving one can make it cover another once the pictures are
 * layered.
 */
#include "StateIconPictures.h"

#include "StateImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace common::ui::stateicons {

namespace {

const QColor kContact(40, 40, 40);
const QColor kWave(0, 90, 220);
const QColor kBellBody(240, 200, 0);
const QColor kBellEdge(140, 100, 0);
const QColor kCross(220, 0, 0);
const QColor kWarning(0, 160, 0);
const QColor kDial(70, 70, 70);
const QColor kArrow(220, 0, 0);
const QColor kRunDot(230, 0, 0);
const QColor kTick(0, 170, 0);
const QColor kCoil(0, 70, 170);

QImage blank()
{
    QImage image(StateImageList::kWidth, StateImageList::kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the undrawn parts would not be
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

// Gives the drawing function a fresh image and a fresh painter, so no pen or brush carries over
// from one picture to the next. Ending the painter completes the drawing before the image is
// returned.
QImage paint(const std::function<void(QPainter &)> &draw)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter);
    painter.end();
    return image;
}

// A switch contact: two terminals on a line, the blade closed or lifted.
void drawContact(QPainter &p, bool closed)
{
    p.setPen(QPen(kContact, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 7.5), QPointF(6, 7.5));
    p.drawLine(QPointF(15, 7.5), QPointF(20, 7.5));
    if (closed)
        p.drawLine(QPointF(6, 7.5), QPointF(15, 7.5));
    else
        p.drawLine(QPointF(6, 7.5), QPointF(14, 2.5));
    // The terminals come last so that their white discs cover the ends of the lines and the blade.
    p.setBrush(Qt::white);
    p.setPen(QPen(kContact, 1.0));
    p.drawEllipse(QPointF(6, 7.5), 1.5, 1.5);
    p.drawEllipse(QPointF(15, 7.5), 1.5, 1.5);
}

void drawWave(QPainter &p)
{
    QPainterPath path;
    path.moveTo(1, 8);
    // A sine of 12 pixels a period around y = 8, subtracted because y grows downwards: x = 4 gives
    // the crest at 3.5, x = 10 the trough at 12.5, and x = 13 is back at 8.
    for (int x = 1; x <= 20; ++x)
        path.lineTo(x, 8 - 4.5 * std::sin((x - 1) * 3.14159265 / 6.0));
    p.setPen(QPen(kWave, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A bell with its centre top at (cx, top), about 8 by 8 pixels.
void drawBell(QPainter &p, qreal cx, qreal top)
{
    // The outline spans cx - 4 to cx + 4, and the clapper ends at top + 8.4. At (17, 7), as for
    // "ALARM", that is 15.4, or 15.8 with half the stroke, just inside the 16 rows; a lower bell
    // would be cut off.
    QPainterPath bell;
    bell.moveTo(cx - 4, top + 6.5);
    bell.cubicTo(cx - 3, top + 5, cx - 3.5, top + 0.5, cx, top + 0.5);
    bell.cubicTo(cx + 3.5, top + 0.5, cx + 3, top + 5, cx + 4, top + 6.5);
    bell.closeSubpath();
    p.setPen(QPen(kBellEdge, 0.8));
    p.setBrush(kBellBody);
    p.drawPath(bell);
    p.setBrush(kBellEdge);
    p.drawEllipse(QPointF(cx, top + 7.3), 1.1, 1.1);
}

// Takes the same lower right corner as the "ALARM" bell, so the two are alternatives and not
// layers of one icon.
void drawCross(QPainter &p)
{
    p.setPen(QPen(kCross, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 8.5), QPointF(20, 14));
    p.drawLine(QPointF(20, 8.5), QPointF(14.5, 14));
}

// The warning mark: a stroke over a dot.
void drawWarningMark(QPainter &p, qreal x)
{
    p.setPen(QPen(kWarning, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 2), QPointF(x, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kWarning);
    p.drawEllipse(QPointF(x, 13), 1.3, 1.3);
}

void drawDial(QPainter &p)
{
    p.setPen(QPen(kDial, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11, 8), 6.5, 6.5);
    p.setPen(QPen(kDial, 0.8));
    // Eight ticks, 45 degrees apart, from radius 5 to 6.2, so they stay inside the rim at 6.5.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 3.14159265 / 4.0;
        p.drawLine(QPointF(11 + 5 * std::cos(a), 8 + 5 * std::sin(a)),
                   QPointF(11 + 6.2 * std::cos(a), 8 + 6.2 * std::sin(a)));
    }
    p.setPen(QPen(kArrow, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 8), QPointF(14.5, 4));
}

// A small arrow mark at the top edge, pointing up (above) or down (below).
void drawDirection(QPainter &p, bool above)
{
    // Both triangles fill the same box, 8 wide and 4.5 high, in the upper left corner.
    QPolygonF arrow;
    if (above)
        arrow << QPointF(4, 0) << QPointF(8, 4.5) << QPointF(0, 4.5);
    else
        arrow << QPointF(0, 0) << QPointF(8, 0) << QPointF(4, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPolygon(arrow);
}

void drawRunDot(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRunDot);
    // Covers x 1 to 6 and y 10 to 15, below the direction arrow, so an icon can carry both.
    p.drawEllipse(QPointF(3.5, 12.5), 2.5, 2.5);
}

void drawTick(QPainter &p)
{
    p.setPen(QPen(kTick, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(5, 8) << QPointF(9, 12.5) << QPointF(17, 3));
}

// A relay: the coil as a box with its winding stroke, and the contact beside it.
void drawRelay(QPainter &p)
{
    p.setPen(QPen(kCoil, 1.3));
    p.setBrush(QColor(200, 220, 255));
    p.drawRect(QRectF(2, 4, 7, 8));
    p.drawLine(QPointF(2, 12), QPointF(9, 4));
    p.setPen(QPen(kContact, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12.5), QPointF(20, 12.5));
    p.drawLine(QPointF(14, 12.5), QPointF(19, 6));
    // The dashed stroke links the coil's right side to the lifted blade.
    p.setPen(QPen(kCoil, 0.8, Qt::DashLine));
    p.drawLine(QPointF(9, 8), QPointF(16, 8));
}

} // namespace

// Keys are matched exactly, case included. The grey keys ending in "X" are not known here: the
// caller makes those pictures with greyTwin(). "ALARM" and "BELL" are the same bell, once in the
// corner as an overlay and once in the middle to stand alone.
QImage drawBasePicture(const QString &key)
{
    if (key == "NC")
        return paint([](QPainter &p) { drawContact(p, true); });
    if (key == "NO")
        return paint([](QPainter &p) { drawContact(p, false); });
    if (key == "ANALOG")
        return paint(drawWave);
    if (key == "ALARM")
        return paint([](QPainter &p) { drawBell(p, 17, 7); });
    if (key == "SHUTDOWN")
        return paint(drawCross);
    if (key == "WARNING")
        return paint([](QPainter &p) { drawWarningMark(p, 20); });
    if (key == "WARNING2")
        return paint([](QPainter &p) { drawWarningMark(p, 11); });
    if (key == "2SETPOINTS")
        return paint(drawDial);
    if (key == "ABOVE")
        return paint([](QPainter &p) { drawDirection(p, true); });
    if (key == "BELOW")
        return paint([](QPainter &p) { drawDirection(p, false); });
    if (key == "RUN")
        return paint(drawRunDot);
    if (key == "EVENT")
        return paint(drawTick);
    if (key == "BELL")
        return paint([](QPainter &p) { drawBell(p, 11, 3); });
    if (key == "RELAY")
        return paint(drawRelay);
    return QImage();
}

QImage greyTwin(const QImage &picture)
{
    // Plain ARGB32 holds the colours unmultiplied by alpha, so the half-transparent edge pixels
    // get the same grey as the solid ones beside them. A null picture has no rows and comes back
    // null.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Lighter than a plain grey, so that an inactive row looks faded.
            const int level = (qGray(line[x]) + 180) / 2;
            line[x] = qRgba(level, level, level, alpha);
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace common::ui::stateicons
