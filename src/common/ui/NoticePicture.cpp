/*
 * Reserves a square of the style's small icon size at construction, then fetches the picture in
 * the first show event; later shows find the pixmap set and skip the fetch.
 */
#include "NoticePicture.h"

namespace common::ui {

NoticePicture::NoticePicture(QStyle::StandardPixmap picture, QWidget *parent)
    : QLabel(parent), m_picture(picture)
{
    setMinimumSize(side(), side());
}

int NoticePicture::side() const
{
    return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
}

void NoticePicture::showEvent(QShowEvent *event)
{
    if (pixmap().isNull())
        setPixmap(style()->standardIcon(m_picture, nullptr, this).pixmap(side(), side()));
    QLabel::showEvent(event);
}

} // namespace common::ui
