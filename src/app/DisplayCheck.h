#pragma once

#include <QStringList>

namespace app {

// Whether the program may find a window system: a platform was chosen
// (QT_QPA_PLATFORM, "-platform") or DISPLAY or WAYLAND_DISPLAY names a
// display. Without any of them the window system's start would fail.
bool displayNamed(const QStringList &arguments);

// While it lives, a window system that cannot be started (a display that is
// named but cannot be reached) ends the program with the answer of
// mainwindow::answerWithoutDisplay for the arguments, instead of the window
// system's abort. What the window system says while it starts is held back;
// it goes on to the terminal once the start has succeeded.
class WindowSystemStartGuard {
public:
    explicit WindowSystemStartGuard(const QStringList &arguments);
    ~WindowSystemStartGuard();
    WindowSystemStartGuard(const WindowSystemStartGuard &) = delete;
    WindowSystemStartGuard &operator=(const WindowSystemStartGuard &) = delete;
};

} // namespace app
