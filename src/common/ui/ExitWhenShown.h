#pragma once

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace common::ui {

// Start-up measurements (bench/startup-ratio.sh) end a program as soon as its
// main window is on the screen: exposed by the window system, painted, and
// the painting taken in by the display server. What they time is what the
// user waits for, without the shut-down. The bare window program that is the
// measurement's baseline ends the same way.
class ExitWhenShown : public QObject {
public:
    explicit ExitWhenShown(QWidget &window) : QObject(&window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QWindow *shown = m_window.windowHandle();
        if (event->type() == QEvent::Expose && shown && watched == shown && shown->isExposed()) {
            qApp->removeEventFilter(this);
            // The window paints itself on this exposure; the call below runs
            // after that. Reading a pixel of the window back waits until the
            // display server has drawn it, and runs no other event.
            QTimer::singleShot(0, qApp, [shown] {
                if (QScreen *screen = shown->screen())
                    screen->grabWindow(shown->winId(), 0, 0, 1, 1);
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace common::ui
