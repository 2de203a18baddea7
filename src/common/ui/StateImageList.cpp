/*
 * Keeps the pictures in a list and, beside it, a hash from key to list index, so one can be found
 * by position or by key. A lookup by key first becomes a position, where 0 means not found, and
 * the position lookups answer that with a null picture or icon.
 */
#include "StateImageList.h"

#include <QPainter>
#include <QPixmap>

namespace common::ui {

bool StateImageList::append(const QString &key, const QImage &picture)
{
    if (key.isEmpty() || picture.isNull() || m_index.contains(key))
        return false;
    // Taken before the append, count() is the 0-based slot the new entry is about to get.
    m_index.insert(key, count());
    m_entries.append(Entry{key, picture});
    return true;
}

int StateImageList::position(const QString &key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.cend() ? 0 : it.value() + 1;
}

QString StateImageList::key(int position) const
{
    return position >= 1 && position <= count() ? m_entries.at(position - 1).key : QString();
}

QImage StateImageList::picture(int position) const
{
    return position >= 1 && position <= count() ? m_entries.at(position - 1).picture : QImage();
}

QImage StateImageList::picture(const QString &key) const
{
    return picture(position(key));
}

QIcon StateImageList::icon(int position) const
{
    const QImage image = picture(position);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QIcon StateImageList::icon(const QString &key) const
{
    return icon(position(key));
}

QStringList StateImageList::keys() const
{
    QStringList result;
    result.reserve(count());
    for (const Entry &entry : m_entries)
        result.append(entry.key);
    return result;
}

QImage StateImageList::compose(const QString &base, const QString &overlay) const
{
    const QImage below = picture(base);
    const QImage above = picture(overlay);
    if (below.isNull() || above.isNull())
        return QImage();
    // The conversion also leaves the stored base untouched, since the painter draws on the result.
    // The result keeps the base's size, so an overlay reaching beyond it is cut off.
    QImage result = below.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, above);
    painter.end();
    return result;
}

} // namespace common::ui
