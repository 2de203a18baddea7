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
#include <ctime>

#include <sys/resource.h>

namespace common::ui {

// Start-up measurements (bench/startup-ratio.sh) time a program until its
// main window is on the screen and until it has settled there, and then end
// it without the shut-down. The bare window program that is the
// measurement's baseline ends the same way.
//
// On the screen: exposed by the window system, painted, and the painting
// taken in by the display server. Settled: the last change of the window's
// size or place and the last repaint, once nothing of the kind has happened
// for a second (pages built while the program is idle must not change what
// the user sees; if they do, that is when the window has settled). Both are
// printed as the system clock's nanoseconds ("shown <ns>", "settled <ns>"),
// which the script sets against the moment it started the program, and
// the page faults the program had taken when it was on the screen
// ("faults <n>"): where a first touch of a page is dear, as on some virtual
// machines, they explain much of the start-up time.
class ExitWhenShown : public QObject {
public:
    explicit ExitWhenShown(QWidget &window) : QObject(&window), m_window(window)
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuietMs);
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            std::printf("shown %lld\nsettled %lld\nfaults %ld\n", m_shownAt, m_settledAt, m_faultsWhenShown);
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QWindow *shown = m_window.windowHandle();
        if (!shown || m_notePending || !changesWhatIsSeen(watched, shown, event->type()))
            return false;
        if (m_shownAt == 0 && !(event->type() == QEvent::Expose && watched == shown && shown->isExposed()))
            return false;
        // The window paints on this event or the one it stands for; the call
        // below runs after that. Reading a pixel of the window back waits
        // until the display server has drawn it, and runs no other event.
        m_notePending = true;
        QTimer::singleShot(0, this, [this, shown] {
            m_notePending = false;
            if (QScreen *screen = shown->screen())
                screen->grabWindow(shown->winId(), 0, 0, 1, 1);
            m_settledAt = clockNs();
            if (m_shownAt == 0) {
                m_shownAt = m_settledAt;
                m_faultsWhenShown = pageFaults();
            }
            m_quiet.start();
        });
        return false;
    }

private:
    static constexpr int kQuietMs = 1000;

    // A change of the window's place or size, an exposure or a repaint of it.
    bool changesWhatIsSeen(QObject *watched, const QWindow *shown, QEvent::Type type) const
    {
        switch (type) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::UpdateRequest:
            return watched == shown || watched == &m_window;
        case QEvent::Paint:
            return watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window;
        default:
            return false;
        }
    }

    static long long clockNs()
    {
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
    }

    static long pageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    QWidget &m_window;
    QTimer m_quiet;
    bool m_notePending = false;
    long long m_shownAt = 0;
    long long m_settledAt = 0;
    long m_faultsWhenShown = 0;
};

} // namespace common::ui
