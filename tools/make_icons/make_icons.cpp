// Draws the small pictures of the main window's menu and toolbar, each at
// 16 and 32 pixels ("name.png" and "name@2x.png").
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

// render() sets this colour as the pen before each picture, and unit() goes back to it once its
// lamp is drawn.
const QColor kOutline(60, 60, 70);

// Draws a sheet with its top right corner cut off, in the 16 by 16 grid all pictures use. The
// outline takes the pen it finds, and the fill stays behind as the painter's brush.
void page(QPainter &p, QColor fill = Qt::white)
{
    QPainterPath path;
    path.moveTo(3, 1.5);
    path.lineTo(10, 1.5);
    path.lineTo(13, 4.5);
    path.lineTo(13, 14.5);
    path.lineTo(3, 14.5);
    path.closeSubpath();
    p.setBrush(fill);
    p.drawPath(path);
    // The path has only the slanted edge of the corner, from (10, 1.5) to (13, 4.5); these two
    // strokes add the other sides of the fold.
    p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
}

// Rules text lines two units apart, with both ends included: 6 to 12 gives lines at 6, 8, 10 and
// 12. The caller's pen comes back at the end.
void lines(QPainter &p, int from, int to)
{
    p.save();
    p.setPen(QPen(QColor(120, 130, 150), 0.8));
    for (int y = from; y <= to; y += 2)
        p.drawLine(QPointF(5, y), QPointF(11, y));
    p.restore();
}

// The two points must differ, since their distance is a divisor. The head reaches 1.5 units beyond
// the end point, so that point needs room before the edge of the picture.
void arrow(QPainter &p, QPointF from, QPointF to, QColor color)
{
    p.save();
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The direction d has length 1 and n stands at a right angle to it, so the head has the same
    // size for any arrow. From (12, 8) to (12, 13), d is (0, 1) and n is (-1, 0): the tip lands on
    // (12, 14.5), the back corners on (9.2, 10.5) and (14.8, 10.5).
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to + d * 1.5 << to - d * 2.5 + n * 2.8 << to - d * 2.5 - n * 2.8;
    p.setBrush(color);
    // The thick pen of the shaft would swell the head on all sides.
    p.setPen(QPen(color, 0.8));
    p.drawPolygon(head);
    p.restore();
}

// Leaves the outline pen and the lamp's red brush set, so whatever is drawn over it has to choose
// its own fill.
void unit(QPainter &p)
{
    p.setBrush(QColor(70, 80, 95));
    p.drawRoundedRect(QRectF(1.5, 6.5, 8, 8), 1, 1);
    p.setBrush(QColor(150, 220, 160));
    p.drawRect(QRectF(3, 8, 5, 2.5));
    p.setBrush(QColor(230, 60, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4, 12.5), 0.9, 0.9);
    p.setPen(QPen(kOutline, 0.8));
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The first part of an entry becomes the file name; the second draws on the 16 by 16 grid
// and finds the outline pen already set.
const std::vector<std::pair<const char *, Draw>> &pictures()
{
    static const std::vector<std::pair<const char *, Draw>> pictures{
        {"new",
         [](QPainter &p) {
             mainwindow::Page(p);
             // Changed only after the sheet is drawn, which keeps the sheet's outline grey.
             p.setPen(QPen(QColor(240, 180, 0), 1.4));
             p.drawLine(QPointF(11, 9), QPointF(15, 9));
             p.drawLine(QPointF(13, 7), QPointF(13, 11));
         }},
        {"open",
         [](QPainter &p) {
             p.setBrush(QColor(230, 180, 60));
             p.drawRect(QRectF(1.5, 4.5, 12, 9.5));
             p.drawRect(QRectF(1.5, 3, 5, 1.5));
             p.setBrush(QColor(250, 215, 110));
             QPolygonF front;
             // A slanted front, drawn last so that it covers the lower part of the back.
             front << QPointF(3.5, 7.5) << QPointF(15, 7.5) << QPointF(13.5, 14) << QPointF(1.5, 14);
             p.drawPolygon(front);
         }},
        {"save",
         [](QPainter &p) {
             p.setBrush(QColor(60, 100, 180));
             p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 1.5, 8, 5));
             p.setBrush(QColor(200, 205, 215));
             p.drawRect(QRectF(4, 9.5, 8, 5));
             p.setBrush(QColor(60, 100, 180));
             p.drawRect(QRectF(9, 2.5, 1.5, 3));
         }},
        {"print",
         [](QPainter &p) {
             // Painted from back to front: the body hides the lower end of the first sheet, and
             // the second sheet lies over the body.
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 1.5, 8, 5));
             p.setBrush(QColor(170, 175, 185));
             p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 10, 8, 4.5));
             Lines(p, 12, 13);
             p.setBrush(QColor(80, 200, 90));
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(12.5, 8), 0.8, 0.8);
         }},
        {"email",
         [](QPainter &p) {
             p.setBrush(QColor(250, 245, 225));
             p.drawRect(QRectF(1.5, 3.5, 13, 9));
             p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
             p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
         }},
        {"web",
         [](QPainter &p) {
             p.setBrush(QColor(80, 150, 220));
             p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Qt::white, 0.8));
             p.drawEllipse(QPointF(8, 8), 3, 6.5);
             p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
             // At 3 units from the centre a circle of radius 6.5 is about 5.8 wide to each side,
             // so a line from 2.5 to 13.5 just stays inside it.
             p.drawLine(QPointF(2.5, 5), QPointF(13.5, 5));
             p.drawLine(QPointF(2.5, 11), QPointF(13.5, 11));
         }},
        {"options",
         [](QPainter &p) {
             p.setBrush(QColor(150, 155, 165));
             QPainterPath gear;
             // Moving the origin to the centre before turning makes each tooth rotate about the
             // middle of the picture. Without save and restore the turns and shifts would add up
             // from tooth to tooth.
             for (int i = 0; i < 8; ++i) {
                 p.save();
                 p.translate(8, 8);
                 p.rotate(i * 45);
                 p.drawRect(QRectF(-1.3, -7, 2.6, 3));
                 p.restore();
             }
             // Drawn after the teeth to cover their inner ends: they run from radius 4 to 7 and
             // the disc reaches 5.
             p.drawEllipse(QPointF(8, 8), 5, 5);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(8, 8), 2, 2);
         }},
        {"log",
         [](QPainter &p) {
             mainwindow::Page(p, QColor(255, 252, 235));
             Lines(p, 6, 12);
             arrow(p, {12, 8}, {12, 13}, QColor(40, 150, 60));
         }},
        {"counters",
         [](QPainter &p) {
             p.setBrush(QColor(40, 45, 55));
             p.drawRoundedRect(QRectF(1.5, 4, 13, 8), 1, 1);
             p.setPen(QPen(QColor(120, 240, 140), 1.2));
             // Four strokes, at x = 3.5, 6.5, 9.5 and 12.5.
             for (int i = 0; i < 4; ++i)
                 p.drawLine(QPointF(3.5 + i * 3, 6), QPointF(3.5 + i * 3, 10));
         }},
        {"receive",
         [](QPainter &p) {
             unit(p);
             arrow(p, {9.5, 3}, {14, 8.5}, QColor(40, 150, 60));
         }},
        {"transmit",
         [](QPainter &p) {
             unit(p);
             // The same two points as in "receive" the other way round, so the pictures differ by
             // direction and colour.
             arrow(p, {14, 8.5}, {9.5, 3}, QColor(220, 110, 20));
         }},
        {"transmitfast",
         [](QPainter &p) {
             unit(p);
             arrow(p, {14, 8.5}, {9.5, 3}, QColor(220, 110, 20));
             p.setBrush(QColor(250, 210, 0));
             p.setPen(QPen(QColor(150, 110, 0), 0.6));
             QPolygonF bolt;
             bolt << QPointF(13, 10) << QPointF(11, 13) << QPointF(12.5, 13) << QPointF(11.5, 15.5)
                  << QPointF(15, 12) << QPointF(13.5, 12) << QPointF(15, 10);
             p.drawPolygon(bolt);
         }},
        {"app",
         [](QPainter &p) {
             p.setBrush(QColor(55, 65, 80));
             p.drawRoundedRect(QRectF(1, 1.5, 14, 13), 2, 2);
             p.setBrush(QColor(150, 220, 160));
             p.drawRect(QRectF(3, 3.5, 10, 5));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(230, 60, 50));
             p.drawEllipse(QPointF(4.5, 11.5), 1.2, 1.2);
             p.setBrush(QColor(240, 190, 40));
             p.drawEllipse(QPointF(8, 11.5), 1.2, 1.2);
             p.setBrush(QColor(80, 200, 90));
             p.drawEllipse(QPointF(11.5, 11.5), 1.2, 1.2);
         }},
    };
    return pictures;
}

// Returns false when the picture could not be written.
bool render(const QString &folder, const char *name, const Draw &draw, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths grow with the scale too: 0.8 is drawn 0.8 pixels wide at size 16 and 1.6 at size
    // 32.
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(kOutline, 0.8));
    draw(p);
    // The painter has to let go of the image before it is saved.
    p.end();
    // Every size but 16 gets the "@2x" name, so a third size would overwrite the 32 pixel picture.
    const QString suffix = size == 16 ? QString() : QStringLiteral("@2x");
    return image.save(QStringLiteral("%1/%2%3.png").arg(folder, QLatin1String(name), suffix));
}

} // namespace

// Exits with 2 without a folder and with 1 at the first picture that fails; those written before
// it stay. The folder must exist, as saving an image does not make it.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_icons <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const auto &[name, draw] : pictures())
        if (!render(folder, name, draw, 16) || !render(folder, name, draw, 32))
            return 1;
    return 0;
}
