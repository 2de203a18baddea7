/*
 * Finds or starts the X server that Qt will open its windows on. The constructor forks, the child
 * becomes Xvfb, and the parent blocks on a pipe until the display number arrives, then exports it.
 * The destructor ends the server if one was started.
 */
#include "XvfbDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace benchsupport {

XvfbDisplay::XvfbDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    // A variable that is set but empty counts as not set.
    if ((platform && *platform) || (display && *display)) {
        if (!platform || !*platform)
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        m_ok = false;
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        // The server writes the number of the display it took to this pipe
        // once it accepts clients.
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char *>(nullptr));
        // Reached only when Xvfb could not be executed; the parent then reads end of file and no
        // number.
        _exit(127);
    }
    // While the parent held this end open, a failed child would leave the read below waiting
    // forever.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (m_pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (m_pid <= 0 || number.empty()) {
        std::fprintf(stderr, "Xvfb could not be started (apt-get install xvfb)\n");
        m_ok = false;
        return;
    }
    // The number "99" becomes ":99".
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Reaps the child so that no zombie stays behind.
        waitpid(m_pid, nullptr, 0);
    }
}

} // namespace benchsupport
