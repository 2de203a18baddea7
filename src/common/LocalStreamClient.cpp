/*
 * Connects a non-blocking Unix stream socket and pushes bytes into it, with poll supplying the
 * waits. Bytes to send pass through m_pending, which outlives a single write: what is not taken in
 * time goes out ahead of the next write's bytes. A send fault closes the socket and drops that
 * queue, so connectToServer must succeed again before further writes.
 */
#include "LocalStreamClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace common {

namespace {

// A server whose queue of waiting connections is full answers EAGAIN; it is
// asked again after this pause until the time is up.
constexpr int kBusyRetryMs = 10;

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

} // namespace

LocalStreamClient::~LocalStreamClient()
{
    close();
}

QString LocalStreamClient::socketPath(const QString &serverName)
{
    if (serverName.startsWith(QLatin1Char('/')))
        return serverName;
    return QDir::tempPath() + QLatin1Char('/') + serverName;
}

bool LocalStreamClient::connectToServer(const QString &serverName, int timeoutMs)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath(serverName));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The size test leaves room for the closing NUL, which the zeroed address supplies: with
    // Linux's 108-byte sun_path, 107 bytes fit.
    if (serverName.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            m_socket = socket;
            return true;
        }
        // Only these two errors are tried again; a missing socket file or a refused connection
        // fails at once.
        const bool busy = errno == EAGAIN || errno == EINTR;
        if (!busy || deadline.hasExpired())
            break;
        ::poll(nullptr, 0, qMin(kBusyRetryMs, remainingMs(deadline)));
    }
    ::close(socket);
    return false;
}

bool LocalStreamClient::write(const QByteArray &bytes, int timeoutMs)
{
    if (m_socket < 0)
        return false;
    m_pending += bytes;
    return flush(timeoutMs);
}

bool LocalStreamClient::flush(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_pending.isEmpty()) {
        const ssize_t sent = ::send(m_socket, m_pending.constData(), size_t(m_pending.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            // One send may take only part of the bytes: after 4 of 10, the other 6 stay queued in
            // order.
            m_pending.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            close();
            return false;
        }
        // Running out of time is no fault: the result is true with the rest still pending, which
        // bytesToWrite shows.
        if (deadline.hasExpired())
            return true;
        pollfd writable{m_socket, POLLOUT, 0};
        if (::poll(&writable, 1, remainingMs(deadline)) < 0 && errno != EINTR) {
            close();
            return false;
        }
    }
    return true;
}

void LocalStreamClient::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_pending.clear();
}

} // namespace common
