/*
 * Paints the back of a unit and swaps to an enlarged socket while a mouse button is held.
 * paintEvent fits one rectangle of fixed proportions into the widget and passes it to paintWhole
 * or paintSocket, which place their shapes as fractions of it and share paintDSocket. UnitBackView
 * stacks one picture of each kind, and its press and release handlers choose the current one. The
 * stack itself holds that state, so no separate flag has to be kept in step.
 */
#include "UnitBackPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>

namespace unitlink::ui {

namespace {

// The back's proportions: a panel unit wider than high.
constexpr qreal kAspect = 1.6;

const QColor kHousing(58, 62, 68);
const QColor kTerminal(40, 120, 60);
const QColor kScrew(190, 190, 190);
const QColor kSocketShell(200, 200, 205);
const QColor kMark(220, 40, 40);

// Gives the largest centred rectangle of the fixed proportions. The full width is tried first and
// the height limits it if needed: 312 by 192 would need a height of 195, so the result is 307.2 by
// 192.
QRectF fitted(const QRectF &area)
{
    qreal width = area.width();
    qreal height = width / kAspect;
    if (height > area.height()) {
        height = area.height();
        width = height * kAspect;
    }
    return QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
}

// The row is cut into count equal cells with a screw in the middle of each, so count must be above
// 0. A row 240 wide with 24 screws has cells of 10, centres from 5 to 235 and radii of 2.8.
void paintTerminalRow(QPainter &painter, const QRectF &row, int count)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTerminal);
    painter.drawRoundedRect(row, row.height() * 0.15, row.height() * 0.15);
    const qreal pitch = row.width() / count;
    painter.setBrush(kScrew);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(row.left() + pitch * (i + 0.5), row.center().y());
        painter.drawEllipse(centre, pitch * 0.28, pitch * 0.28);
    }
}

// A 9-pin D socket in the rectangle.
void paintDSocket(QPainter &painter, const QRectF &socket)
{
    QPainterPath shell;
    // The bottom edge is drawn in by 8% of the width at each side, which gives the D shape: a
    // socket 100 wide runs from 8 to 92 at the bottom.
    const qreal slant = socket.width() * 0.08;
    shell.moveTo(socket.topLeft());
    shell.lineTo(socket.topRight());
    shell.lineTo(socket.right() - slant, socket.bottom());
    shell.lineTo(socket.left() + slant, socket.bottom());
    shell.closeSubpath();
    painter.setPen(QPen(Qt::black, socket.height() * 0.04));
    painter.setBrush(kSocketShell);
    painter.drawPath(shell);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal pin = socket.height() * 0.09;
    // Five pins stand at 0.2 to 0.8 of the width in steps of 0.15. The four below start at 0.275,
    // half a step further, so each sits between two upper ones.
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(
            QPointF(socket.left() + socket.width() * (0.2 + 0.15 * i), socket.top() + socket.height() * 0.35),
            pin, pin);
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(QPointF(socket.left() + socket.width() * (0.275 + 0.15 * i),
                                    socket.top() + socket.height() * 0.68),
                            pin, pin);
}

} // namespace

UnitBackPicture::UnitBackPicture(View view, QWidget *parent) : QWidget(parent), m_view(view)
{
    setObjectName(view == View::Whole ? QStringLiteral("picTorvoBack")
                                      : QStringLiteral("picTorvoBackZoomed"));
    // Both this and the size hint have the drawing's own proportions of 1.6.
    setMinimumSize(240, 150);
}

QSize UnitBackPicture::sizeHint() const
{
    return QSize(320, 200);
}

void UnitBackPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 4 pixels is taken off before fitting, so the proportions hold for the drawing
    // and not for the widget.
    const QRectF area = fitted(QRectF(rect()).adjusted(4, 4, -4, -4));
    if (m_view == View::Whole)
        paintWhole(painter, area);
    else
        paintSocket(painter, area);
}

void UnitBackPicture::paintWhole(QPainter &painter, const QRectF &area) const
{
    // Later shapes cover earlier ones, so the housing must be painted first and the mark after the
    // socket.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHousing);
    painter.drawRoundedRect(area, area.height() * 0.04, area.height() * 0.04);

    const qreal margin = area.width() * 0.06;
    // In an area of 160 by 100 the margin is 9.6 and a row is 10 high. The first row spans 9.6 to
    // 19.6 and the second, 1.6 row heights lower, 25.6 to 35.6, well above the socket at 58.
    const qreal rowHeight = area.height() * 0.1;
    paintTerminalRow(
        painter, QRectF(area.left() + margin, area.top() + margin, area.width() - 2 * margin, rowHeight), 24);
    paintTerminalRow(painter,
                     QRectF(area.left() + margin, area.top() + margin + rowHeight * 1.6,
                            area.width() - 2 * margin, rowHeight),
                     24);

    const QRectF socket(area.left() + area.width() * 0.62, area.top() + area.height() * 0.58,
                        area.width() * 0.2, area.height() * 0.16);
    paintDSocket(painter, socket);
    painter.setPen(QPen(kMark, area.height() * 0.02));
    // paintDSocket leaves a black brush behind. Without this line the ellipse would be filled and
    // hide the socket.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(socket.center(), socket.width() * 0.75, socket.height() * 1.2);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // The floor of 8 pixels takes effect when the area is less than about 115 high, where 7% would
    // give a smaller font.
    font.setPixelSize(qMax(8, int(area.height() * 0.07)));
    painter.setFont(font);
    // The box is three socket widths wide and starts one width to the left, so its centre is the
    // socket's centre and a longer translation still has room.
    painter.drawText(QRectF(socket.left() - socket.width(), socket.bottom() + area.height() * 0.06,
                            socket.width() * 3, area.height() * 0.1),
                     Qt::AlignCenter, tr("COMM"));
}

void UnitBackPicture::paintSocket(QPainter &painter, const QRectF &area) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHousing);
    painter.drawRect(area);
    // The socket ends at 0.62 of the height, its frame at 0.68 and the label starts at 0.72, so
    // the three do not overlap.
    const QRectF socket(area.left() + area.width() * 0.2, area.top() + area.height() * 0.22,
                        area.width() * 0.6, area.height() * 0.4);
    paintDSocket(painter, socket);
    painter.setPen(QPen(kMark, area.height() * 0.02));
    // As in paintWhole, the brush left by paintDSocket must go or the frame would cover the
    // socket.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(socket.adjusted(-area.width() * 0.05, -area.height() * 0.06, area.width() * 0.05,
                                            area.height() * 0.06),
                            8, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, int(area.height() * 0.09)));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(
        QRectF(area.left(), socket.bottom() + area.height() * 0.1, area.width(), area.height() * 0.14),
        Qt::AlignCenter, tr("COMM (RS-232)"));
}

UnitBackView::UnitBackView(QWidget *parent) : QWidget(parent)
{
    m_whole = new UnitBackPicture(UnitBackPicture::View::Whole, this);
    m_enlarged = new UnitBackPicture(UnitBackPicture::View::Enlarged, this);
    // The view takes the button itself, so the release still arrives after
    // the picture under the pointer has changed.
    for (QWidget *picture : {static_cast<QWidget *>(m_whole), static_cast<QWidget *>(m_enlarged)})
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackOne);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_whole);
    stack->addWidget(m_enlarged);
    showEnlarged(false);
    setToolTip(tr("Hold a mouse button down to enlarge"));
}

bool UnitBackView::enlarged() const
{
    // Asks whether the picture would show if this view were shown, so the answer is also right
    // while the view itself is hidden.
    return m_enlarged->isVisibleTo(this);
}

// The button is not tested here or in the release handler, so any button enlarges and the release
// of any button returns to the whole picture.
void UnitBackView::mousePressEvent(QMouseEvent *event)
{
    showEnlarged(true);
    event->accept();
}

void UnitBackView::mouseReleaseEvent(QMouseEvent *event)
{
    showEnlarged(false);
    event->accept();
}

void UnitBackView::showEnlarged(bool enlarged)
{
    // The cast relies on the constructor having installed a QStackedLayout, so this may be called
    // only after that and the layout must not be exchanged for another kind.
    auto *stack = static_cast<QStackedLayout *>(layout());
    stack->setCurrentWidget(enlarged ? static_cast<QWidget *>(m_enlarged) : static_cast<QWidget *>(m_whole));
}

} // namespace unitlink::ui
