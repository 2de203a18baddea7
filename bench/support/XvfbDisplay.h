#pragma once

// A display server of a benchmark's own, for benchmarks that measure a real
// window: an Xvfb started with -noreset (it stays up between the program's
// windows), on which Qt's xcb platform is then used. Nothing is started when
// a platform or a display has been named already (QT_QPA_PLATFORM, DISPLAY):
// the benchmark then runs where it was told to. Needs Xvfb on the path
// (Debian: apt-get install xvfb).

#include <sys/types.h>

namespace benchsupport {

class XvfbDisplay {
public:
    // Starts the server and points DISPLAY and QT_QPA_PLATFORM at it; call
    // before the application object is made.
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // False when Xvfb was wanted but could not be started.
    bool ok() const { return m_ok; }

private:
    pid_t m_pid = -1;
    bool m_ok = true;
};

} // namespace benchsupport
