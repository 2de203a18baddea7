/*
 * Shows switch positions in two widgets sized by their font. The hexadecimal switch is a framed
 * label that holds its own digit, while the lever row keeps six states and paints them itself,
 * each setLevers call asking for a repaint.
 */
#include "BackupSwitchesPictures.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace settings::ui {

HexSwitchPicture::HexSwitchPicture(QWidget *parent) : QFrame(parent), m_digit(new QLabel(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *layout = new QVBoxLayout(this);
    QFont big = m_digit->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2.5);
    m_digit->setFont(big);
    m_digit->setAlignment(Qt::AlignCenter);
    // Two wide letters reserve the width, so a narrow digit does not shrink the frame.
    m_digit->setMinimumWidth(m_digit->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    layout->addWidget(m_digit);
}

void HexSwitchPicture::setDigit(const QString &digit)
{
    m_digit->setText(digit);
}

QString HexSwitchPicture::digit() const
{
    return m_digit->text();
}

LeverRowPicture::LeverRowPicture(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LeverRowPicture::setLevers(const std::array<bool, kLevers> &on)
{
    m_on = on;
    update();
}

QSize LeverRowPicture::sizeHint() const
{
    const int unit = fontMetrics().height();
    // Each lever takes one and a half units, plus one unit over for the margins: a unit of 16
    // gives 160 by 48.
    return {unit * (kLevers * 3 / 2 + 1), unit * 3};
}

void LeverRowPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int unit = fontMetrics().height();
    const int lever = unit * 2 / 3 + 2;
    const QColor ink = palette().windowText().color();
    painter.setPen(QPen(ink, 1));
    for (int i = 0; i < kLevers; ++i) {
        const int x = unit / 2 + i * unit * 3 / 2;
        // The slot the lever runs in, and the lever at its top or bottom.
        const QRect slot(x, unit / 4, lever, unit * 5 / 2);
        painter.setBrush(palette().base());
        painter.drawRect(slot);
        // With a unit of 16 the slot spans 4 to 43 and lever is 12, so the top is 6 when on and 30
        // when off.
        const int top = m_on[std::size_t(i)] ? slot.top() + 2 : slot.bottom() - lever - 1;
        painter.setBrush(ink);
        painter.drawRect(QRect(x + 2, top, lever - 4, lever - 2));
    }
}

} // namespace settings::ui
