#include "NoticePicture.h"

namespace common::ui {

NoticePicture::NoticePicture(QStyle::StandardPixmap picture, QWidget *parent)
    : QLabel(parent), m_picture(picture)
{
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setMinimumSize(side, side);
}

void NoticePicture::showEvent(QShowEvent *event)
{
    if (!m_taken) {
        m_taken = true;
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        setPixmap(style()->standardIcon(m_picture, nullptr, this).pixmap(side, side));
    }
    QLabel::showEvent(event);
}

} // namespace common::ui
