/*
 * Replaces a file's content by writing a temporary file in the same folder, flushing it and
 * renaming it over the target, so a save that fails on the way leaves the old content in place.
 * replaceFile resolves links, clears the leftovers of killed saves, creates and locks its own
 * temporary, copies owner and mode, then writes and renames. It shares two things with
 * removeStaleTemporaries: the name built from savingPrefix and uniquePart, by which leftovers are
 * found, and the lock, which tells a running save from a dead one.
 */
#include "FileReplace.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

constexpr int kUniqueLength = 6;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Must accept what uniquePart makes, six ASCII letters or digits, and little else, since a match
// may be deleted: ".a.saving-backup-1" is kept because "backup-1" has eight characters.
bool isUniquePart(QStringView part)
{
    return part.size() == kUniqueLength && std::all_of(part.begin(), part.end(), [](QChar c) {
               return c.isLetterOrNumber() && c.unicode() < 128;
           });
}

QString uniquePart()
{
    // sizeof counts the terminating NUL, so 63 - 1 = 62 is the bound; bounded() excludes it, which
    // leaves the indexes 0 to 61.
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kUniqueLength; ++i)
        part += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return part;
}

// A save in progress holds a lock on its temporary file until the rename;
// one whose lock can be taken belongs to a save that was killed.
void removeStaleTemporaries(const QString &folder, const QString &fileName)
{
    const QString prefix = savingPrefix(fileName);
    const QStringList names =
        QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // entryList reads characters such as * and ? in the file name as wildcards, so the prefix
        // is compared literally before a file may be deleted.
        if (!name.startsWith(prefix) || !isUniquePart(QStringView(name).mid(prefix.size())))
            continue;
        const QByteArray path = native(folder + QLatin1Char('/') + name);
        // O_NONBLOCK keeps the open from waiting at a pipe, and O_NOFOLLOW refuses a symbolic
        // link.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info {};
        // The lock is tried last, on a regular file of the effective user. LOCK_NB makes it fail
        // at once when a running save holds it, and that file stays.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Flushes the folder so that the rename itself survives a power loss. Some
// file systems cannot flush a folder; the file is saved all the same.
void flushFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// info is filled from the file when exists is true; for a new file it stays zeroed.
struct Target {
    QString file; // the file that gets replaced (a link's target)
    bool exists = false;
    struct stat info {};
};

// Follows a link to its final file, so that the rename replaces that file and the link itself
// survives. A missing file in an existing folder is a success with exists false.
Result<Target> resolveTarget(const QString &path)
{
    const auto fail = [&](const QString &why) {
        return Result<Target>::fail(QStringLiteral("Could not write %1: %2").arg(shown(path), why));
    };
    Target t;
    t.file = QFileInfo(path).absoluteFilePath();
    struct stat own {};
    if (::lstat(native(t.file).constData(), &own) != 0) {
        if (errno != ENOENT)
            return fail(systemReason(errno));
        const QString folder = QFileInfo(t.file).absolutePath();
        if (!QFileInfo(folder).isDir())
            return fail(QStringLiteral("the folder %1 does not exist.").arg(shown(folder)));
        return Result<Target>::ok(t);
    }
    if (S_ISLNK(own.st_mode)) {
        const QString linked = QFileInfo(t.file).canonicalFilePath();
        if (linked.isEmpty())
            return fail(QStringLiteral("it is a link to %1, which does not exist.")
                            .arg(shown(QFileInfo(t.file).symLinkTarget())));
        t.file = linked;
        // Fills own again, now for the link's target, so that the checks below and t.info describe
        // the file to be replaced.
        if (::stat(native(t.file).constData(), &own) != 0)
            return fail(systemReason(errno));
        if (!S_ISREG(own.st_mode))
            return fail(QStringLiteral("it is a link to %1, which is %2, not a regular file.")
                            .arg(shown(linked), fileKindName(own.st_mode)));
    }
    // Renaming over a device or a pipe would replace it with a file.
    if (!S_ISREG(own.st_mode))
        return fail(QStringLiteral("it is %1, not a regular file.").arg(fileKindName(own.st_mode)));
    t.exists = true;
    t.info = own;
    return Result<Target>::ok(t);
}

} // namespace

QString savingPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QLatin1String(".saving-");
}

Status replaceFile(const QString &path, const QByteArray &bytes)
{
    const Result<Target> target = resolveTarget(path);
    if (!target)
        return Status::fail(target.error());
    const QFileInfo real(target.value().file);
    const QString folder = real.absolutePath();
    removeStaleTemporaries(folder, real.fileName());

    const auto fail = [&](const QString &why) {
        return Status::fail(QStringLiteral("Could not write %1: %2").arg(shown(path), why));
    };
    QString temporary;
    int fd = -1;
    // O_EXCL refuses a name that is already taken; that case draws a new name, up to 100 times,
    // while another error ends the save at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + QLatin1Char('/') + savingPrefix(real.fileName()) + uniquePart();
        fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(systemReason(errno));
    }
    if (fd < 0)
        return fail(systemReason(EEXIST));
    // Removes the name before closing, because closing gives up the lock. Callers pass
    // systemReason(errno) as the argument, so the reason is read before unlink and close can
    // change errno.
    const auto abandon = [&](const QString &why) {
        ::unlink(native(temporary).constData());
        ::close(fd);
        return fail(why);
    };
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (target.value().exists) {
        const struct stat &was = target.value().info;
        // Only a privileged user can give the file another owner; otherwise
        // the saved file belongs to the one who saved it.
        if ((was.st_uid != ::geteuid() || was.st_gid != ::getegid()) &&
            ::fchown(fd, was.st_uid, was.st_gid) != 0) {
        }
        // Comes after fchown, which can clear the set-user-ID and set-group-ID bits. A new file
        // skips this and keeps 0666 less the umask.
        if (::fchmod(fd, was.st_mode & 07777) != 0)
            return abandon(systemReason(errno));
    }

    qint64 count = bytes.size();
    // With a seam that answers 4 for 10 bytes, 4 are written and the size test after the loop
    // abandons the save.
    if (const auto &interruption = testing::writeInterruptionSeam())
        count = std::clamp<qint64>(interruption(count), 0, count);
    for (qint64 done = 0; done < count;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A short write is no error, as the loop goes on from done. A result of 0 sets no errno,
        // so EIO stands in for it.
        if (n <= 0)
            return abandon(systemReason(n < 0 ? errno : EIO));
        done += n;
    }
    if (count < bytes.size())
        return abandon(QStringLiteral("the writing was interrupted; the file is unchanged."));
    // The data must reach the disk before the rename; otherwise a power loss could leave the
    // file's name on incomplete content.
    if (::fsync(fd) != 0)
        return abandon(systemReason(errno));
    // The target is looked at again just before the rename: one swapped
    // for a device or a pipe while the new file was written stays as it is.
    struct stat now {};
    // A failing lstat, as for a file that does not exist yet, lets the rename go ahead.
    if (::lstat(native(real.absoluteFilePath()).constData(), &now) == 0 && !S_ISREG(now.st_mode))
        return abandon(QStringLiteral("it is %1, not a regular file.").arg(fileKindName(now.st_mode)));
    if (::rename(native(temporary).constData(), native(real.absoluteFilePath()).constData()) != 0)
        return abandon(systemReason(errno));
    ::close(fd);
    flushFolder(folder);
    return Status::ok();
}

namespace testing {
Seam<std::function<qint64(qint64 total)>> &writeInterruptionSeam()
{
    static Seam<std::function<qint64(qint64 total)>> seam;
    return seam;
}
} // namespace testing

} // namespace common
