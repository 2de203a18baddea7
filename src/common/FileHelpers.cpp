#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {

namespace {
constexpr QFile::Permissions kAllWrite = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kOwnerWrite = QFile::WriteOwner | QFile::WriteUser;
}  // namespace

bool IsReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return !(info.permissions() & QFile::WriteOwner);
}

Status SetReadOnly(const QString &path, bool readOnly)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Status::fail(QStringLiteral("The file %1 does not exist.").arg(path));
    const QFile::Permissions now = info.permissions();
    const QFile::Permissions wanted = readOnly ? (now & ~kAllWrite) : (now | kOwnerWrite);
    if (!QFile::setPermissions(path, wanted))
        return Status::fail(QStringLiteral("The attributes of %1 could not be changed.").arg(path));
    return Status::ok();
}

bool TouchFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    const QFile::Permissions remembered = info.permissions();
    const bool lifted = QFile::setPermissions(path, remembered | kOwnerWrite);
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::Append);
    file.close();
    if (lifted)
        QFile::setPermissions(path, remembered);
    return opened;
}

bool FolderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

Status MakePath(const QString &path)
{
    if (path.isEmpty())
        return Status::fail(QStringLiteral("No folder was given."));
    QDir().mkpath(path);
    if (!FolderExists(path))
        return Status::fail(QStringLiteral("The folder %1 could not be created.").arg(path));
    return Status::ok();
}

}  // namespace common
