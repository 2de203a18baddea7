#pragma once

#include <QTest>

// A double click as the platform delivers it: a press and a release, then
// the double-click event (QTest::mouseDClick alone sends only the last).
inline void doubleClick(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
    QTest::mouseDClick(widget, button, {}, at);
}
