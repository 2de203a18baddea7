#pragma once

// Saves a widget as the screenshots of the build folder, at the normal and
// at twice the scale, as a high-DPI screen draws it. For window tests only:
// it draws with QtWidgets.

#include "TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace testenv {

inline void saveScreenshots(QWidget *widget, const QString &name)
{
    QDir dir(testenv::binDir() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    ASSERT_TRUE(widget->grab().save(dir.absoluteFilePath(name + QStringLiteral(".png"))));
    QPixmap doubled(widget->size() * 2);
    doubled.setDevicePixelRatio(2);
    doubled.fill(widget->palette().window().color());
    QPainter painter(&doubled);
    widget->render(&painter);
    painter.end();
    ASSERT_TRUE(doubled.save(dir.absoluteFilePath(name + QStringLiteral("@2x.png"))));
}

} // namespace testenv
