#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace common::ui {

// Shows the hourglass (wait) pointer for its lifetime.
class HourglassPointer {
public:
    HourglassPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~HourglassPointer() { QGuiApplication::restoreOverrideCursor(); }
    HourglassPointer(const HourglassPointer &) = delete;
    HourglassPointer &operator=(const HourglassPointer &) = delete;
};

} // namespace common::ui
