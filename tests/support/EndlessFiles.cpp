/*
 * Holds a FIFO open at both ends, so that a blocking reader waits instead of meeting end of file,
 * and runs work on a second thread with a time limit.
 */
#include "EndlessFiles.h"

#include "TestEnvironment.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace testenv {

HeldFifo::HeldFifo(const QString &path) : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkfifo(native.constData(), 0600) == 0)
        m_fd = ::open(native.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC); // never waits for a reader
}

HeldFifo::~HeldFifo()
{
    release();
    QFile::remove(m_path);
}

void HeldFifo::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool endsOnItsOwn(const std::function<void()> &work, const std::function<void()> &release)
{
    std::future<void> running = std::async(std::launch::async, work);
    const bool ended = running.wait_for(std::chrono::milliseconds(kHangMs)) == std::future_status::ready;
    if (!ended)
        release();
    // Joins the thread and rethrows what work threw; work that release did not unblock is waited
    // for without a limit.
    running.get();
    return ended;
}

} // namespace testenv
