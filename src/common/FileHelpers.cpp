#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace common {

namespace {

constexpr QFile::Permissions kAllWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// The file's own permission bits. The "User" flags describe what the
// current user may do (root may write anything); writing them back would
// set the owner's bits, so they are left out.
QFile::Permissions modeBits(const QFileInfo &info)
{
    constexpr QFile::Permissions kMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return info.permissions() & kMode;
}

} // namespace

bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return !(info.permissions() & QFile::WriteOwner);
}

Status setReadOnly(const QString &path, bool readOnly)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Status::fail(QStringLiteral("The file %1 does not exist.").arg(path));
    const QFile::Permissions now = modeBits(info);
    const QFile::Permissions wanted = readOnly ? (now & ~kAllWrite) : (now | QFile::WriteOwner);
    if (!QFile::setPermissions(path, wanted))
        return Status::fail(QStringLiteral("The attributes of %1 could not be changed.").arg(path));
    return Status::ok();
}

bool touchFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    const QFile::Permissions remembered = modeBits(info);
    const bool lifted = QFile::setPermissions(path, remembered | QFile::WriteOwner);
    // Without waiting and without becoming the program's terminal: a pipe or
    // a device is left for the writer, which refuses it with its reason.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const bool opened = fd >= 0;
    if (opened)
        ::close(fd);
    if (lifted)
        QFile::setPermissions(path, remembered);
    return opened;
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

Status makePath(const QString &path)
{
    if (path.isEmpty())
        return Status::fail(QStringLiteral("No folder was given."));
    QDir().mkpath(path);
    if (!folderExists(path))
        return Status::fail(QStringLiteral("The folder %1 could not be created.").arg(path));
    return Status::ok();
}

} // namespace common
