/*
 * Reads a whole file into memory through one open descriptor, which is opened, checked for its
 * kind and then read in chunks up to the limit. Once the open has succeeded, the path serves only
 * for messages. Each failure becomes a Result with a reason that names the file, and no partial
 * content is returned.
 */
#include "RegularFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Looks only at the file type in the mode, so permission bits do not matter. The texts are worded
// to end the sentence "it is ..." in readRegularFile.
QString fileKindName(unsigned mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    if (const auto &beforeOpen = testing::beforeOpenSeam())
        beforeOpen(path);
    // Opened without waiting (a FIFO without a writer would block the open
    // itself) and checked on the open descriptor, so the file cannot be
    // swapped for another kind between the check and the read.
    const QByteArray native = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
    // terminal opened by mistake from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Result<QByteArray>::fail(QStringLiteral("Could not open %1: %2")
                                            .arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return Result<QByteArray>::fail(QStringLiteral("Could not read %1: %2")
                                            .arg(shown(path), QString::fromLocal8Bit(std::strerror(error))));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result<QByteArray>::fail(QStringLiteral("%1 is not a regular file: it is %2.")
                                            .arg(shown(path), fileKindName(info.st_mode)));
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it on every return below; on failure it
    // is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Result<QByteArray>::fail(
            QStringLiteral("Could not open %1: %2").arg(shown(path), file.errorString()));
    }
    const auto tooLarge = [&] {
        return Result<QByteArray>::fail(
            QStringLiteral("%1 is larger than %2 bytes.").arg(shown(path)).arg(maxBytes));
    };
    if (info.st_size > maxBytes)
        return tooLarge();
    // The reported size is only a hint: the file may grow while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        // Allows one byte beyond the limit, which tells a full file from one too large. With a
        // limit of 100000 the first read asks for 65536 bytes and the next for at most 34465; byte
        // 100001 causes the refusal.
        const qint64 room = maxBytes + 1 - bytes.size();
        const QByteArray chunk = file.read(std::min(kChunk, room));
        // Tested before the empty chunk, since a failed read also returns no bytes and would pass
        // for the end of the file.
        if (file.error() != QFileDevice::NoError)
            return Result<QByteArray>::fail(
                QStringLiteral("Could not read %1: %2").arg(shown(path), file.errorString()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > maxBytes)
            return tooLarge();
    }
    return Result<QByteArray>::ok(bytes);
}

namespace testing {
Seam<std::function<void(const QString &path)>> &beforeOpenSeam()
{
    // Created at the first call and shared by the whole process, so a hook set through the
    // reference is the one readRegularFile runs.
    static Seam<std::function<void(const QString &path)>> seam;
    return seam;
}
} // namespace testing

} // namespace common
