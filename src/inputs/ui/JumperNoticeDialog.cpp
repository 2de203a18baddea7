/*
 * Draws five pins with the caps that join them, and shows the picture in a dialog with the
 * sentence for the chosen signal. The dialog passes its setting on to the picture and shows the
 * sentence that fits; until setDipSetting() is called, both sentences are hidden and no cap is
 * drawn. The picture's coordinates belong to a fixed drawing, and one scale taken from the font
 * turns them into pixels for both the size hint and the painting.
 */
#include "JumperNoticeDialog.h"

#include "inputs/InputTypeChange.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace inputs::ui {

namespace {
// The picture in twips of the original drawing, scaled to the font.
constexpr double kPinLeft[] = {1095, 1395, 1695, 1995, 2295};
constexpr double kPinTop = 840;
constexpr double kPinWidth = 225;
constexpr double kPinHeight = 165;
// A cap runs from 825 to 1035 and so encloses the pins, which run from 840 to 1005.
constexpr double kCapTop = 825;
// Wide enough for two pins: pins 1 and 2 run from 1095 to 1620, and a cap starting at 1080 ends at
// 1650.
constexpr double kCapWidth = 570;
constexpr double kCapHeight = 210;
// The part of the drawing that is shown, 2000 by 300 units. Its top left corner becomes the origin
// when painting.
constexpr double kPictureLeft = 1000;
constexpr double kPictureTop = 780;
constexpr double kPictureRight = 3000;
constexpr double kPictureBottom = 1080;
// Caps by the first pin they bridge: 1-2, 4-5 and 3-4 at these lefts.
constexpr double kCapLeftFromPin1 = 1080;
// A cap starts 15 units left of its first pin: pin 3 at 1695 gives 1680, pin 4 at 1995 gives 1980.
// Moving a pin means moving its cap as well.
constexpr double kCapLeftFromPin3 = 1680;
constexpr double kCapLeftFromPin4 = 1980;
} // namespace

JumperPicture::JumperPicture(QWidget *parent) : QWidget(parent)
{
    // Fixed both ways, so a layout gives the picture its size hint and no stretched room around
    // the pins.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void JumperPicture::setDipSetting(int setting)
{
    m_setting = setting;
    update();
}

QList<QPair<int, int>> JumperPicture::caps() const
{
    // paintEvent() draws from this same list, so the reported pairs and the painted caps agree.
    if (m_setting == VoltageJumper)
        return {{3, 4}};
    if (m_setting == CurrentJumper)
        return {{1, 2}, {4, 5}};
    return {};
}

double JumperPicture::twipScale() const
{
    // One twip is 1/15 pixel at 96 dpi; the font's height scales the
    // picture with the screen, half again as large to be read at a glance.
    return fontMetrics().height() / 16.0 / 15.0 * 1.5;
}

QSize JumperPicture::sizeHint() const
{
    // A font 16 pixels high gives 16 / 16 / 15 * 1.5 = 0.1 pixel for a unit: a picture about 200
    // pixels wide, plus the label, and 30 high, plus 8.
    const double scale = twipScale();
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("J12")) + 12;
    return {int((kPictureRight - kPictureLeft) * scale) + labelWidth,
            int((kPictureBottom - kPictureTop) * scale) + 8};
}

void JumperPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = twipScale();
    // Moves the drawing's corner to pixel 2, 4. The 4 pixels above and as many below are the 8
    // that sizeHint() adds to the height.
    const auto rect = [&](double left, double top, double w, double h) {
        return QRectF((left - kPictureLeft) * scale + 2, (top - kPictureTop) * scale + 4, w * scale,
                      h * scale);
    };
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    for (const double left : kPinLeft)
        painter.drawRect(rect(left, kPinTop, kPinWidth, kPinHeight));
    // Caps are outlines without a filling, so the pins they join stay visible inside.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    // The first pin alone picks the cap's left edge, and anything but 1 or 3 is placed as 4. A new
    // pair in caps() with another first pin needs its own position here.
    for (const auto &[first, second] : caps()) {
        Q_UNUSED(second)
        const double left = first == 1 ? kCapLeftFromPin1 : first == 3 ? kCapLeftFromPin3 : kCapLeftFromPin4;
        painter.drawRect(rect(left, kCapTop, kCapWidth, kCapHeight));
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    const QRectF last = rect(kPinLeft[4], kCapTop, kPinWidth, kCapHeight);
    painter.drawText(QRectF(last.right() + 10, last.top() - 4, width() - last.right(), last.height() + 8),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("J12"));
}

JumperNoticeDialog::JumperNoticeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Parvel R2"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    m_voltageText = new QLabel(
        QStringLiteral(
            "For a 0..10V input channel, in the Control Unit remember to set Jumper J12 as follows:"),
        this);
    m_currentText =
        new QLabel(QStringLiteral("For a 0..20mA/4..20mA input channel, in the Control Unit remember to set "
                                  "Jumper J12 as follows:"),
                   this);
    auto *details =
        new QLabel(QStringLiteral("For more details, please consult the \"Torvo 60 R3 Installation "
                                  "Manual\"."),
                   this);
    // A wrapping label could be squeezed into a narrow column; 48 average characters keep the
    // lines readable at any font size.
    for (QLabel *label : {m_voltageText, m_currentText, details}) {
        label->setWordWrap(true);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 48);
    }
    m_voltageText->hide();
    m_currentText->hide();
    m_picture = new JumperPicture(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(m_voltageText, 0, 1);
    layout->addWidget(m_currentText, 1, 1);
    layout->addWidget(m_picture, 2, 1, Qt::AlignHCenter);
    layout->addWidget(details, 3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // Ties the dialog to its layout's size hint, so it cannot be resized by hand and adapts when
    // setDipSetting() swaps the sentences.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void JumperNoticeDialog::setDipSetting(int setting)
{
    m_picture->setDipSetting(setting);
    m_voltageText->setVisible(setting == VoltageJumper);
    m_currentText->setVisible(setting == CurrentJumper);
}

bool JumperNoticeDialog::voltageTextShown() const
{
    // isVisible() would be false as long as the dialog itself is not on screen; isHidden() already
    // tells what setDipSetting() chose.
    return !m_voltageText->isHidden();
}

bool JumperNoticeDialog::currentTextShown() const
{
    return !m_currentText->isHidden();
}

} // namespace inputs::ui
