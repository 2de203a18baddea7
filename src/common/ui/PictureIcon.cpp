/*
 * Decodes a PNG, and on dense screens its twin, straight into an icon; a file that is absent or
 * cannot be read adds nothing, so the icon may come back empty.
 */
#include "PictureIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace common::ui {

namespace {

void addPicture(QIcon &icon, const QString &path)
{
    if (!QFile::exists(path))
        return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

} // namespace

QIcon pictureIcon(const QString &path)
{
    QIcon icon;
    if (path.isEmpty())
        return icon;
    addPicture(icon, path);
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString twin = path;
        twin.insert(twin.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        addPicture(icon, twin);
    }
    return icon;
}

} // namespace common::ui
