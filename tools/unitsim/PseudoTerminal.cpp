/*
 * Makes a pseudo-terminal and keeps its master descriptor in an atomic, which one thread may close
 * while another asks for it. open() stores the descriptor only once the device is unlocked and
 * named, so a failed open leaves the object closed.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace unitsim {

PseudoTerminal::~PseudoTerminal()
{
    close();
}

common::Status PseudoTerminal::open()
{
    close();
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return common::Status::fail(
            QStringLiteral("No pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        // Saved first because close() may overwrite errno.
        const int error = errno;
        ::close(master);
        return common::Status::fail(
            QStringLiteral("No pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    // Raw both ways until the program sets its own line settings.
    termios tio{};
    if (::tcgetattr(master, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(master, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    m_master = master;
    m_device = QString::fromLocal8Bit(name);
    return common::Status::ok();
}

void PseudoTerminal::close()
{
    // Swapping in -1 lets only one of two simultaneous callers close the descriptor.
    const int master = m_master.exchange(-1);
    if (master >= 0)
        ::close(master);
}

bool PseudoTerminal::heldOpen() const
{
    const int master = m_master;
    if (master < 0)
        return false;
    // The master side hangs up while no one has the other side open.
    pollfd p{master, 0, 0};
    // POLLHUP is reported without being asked for, and the zero timeout makes this a look without
    // waiting.
    return ::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP);
}

} // namespace unitsim
