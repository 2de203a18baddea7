#pragma once

// Offscreen screenshots of the link's windows beside the build's programs,
// for a look at their layout.

#include "TestEnvironment.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

inline void saveScreenshot(QWidget &window, const char *name)
{
    window.show();
    const QString path = QDir(testenv::binDir()).absoluteFilePath(QStringLiteral("../%1.png").arg(name));
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}
