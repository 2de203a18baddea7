#include "ProjectFileSystemServices.h"

#include "common/FileHelpers.h"
#include "common/Messages.h"
#include "common/RegistryValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace projectfiles {

namespace {
// The permission bits of a file. Qt also reports the calling user's access
// as the "User" flags and folds them into the owner's bits when setting, so
// they are left out: root would otherwise make every file owner-writable.
QFileDevice::Permissions StoredPermissions(const QString &path)
{
    return QFile::permissions(path) &
           ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}
} // namespace

bool DiskFileSystem::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool DiskFileSystem::folderExists(const QString &folder) const
{
    return common::FolderExists(folder);
}

bool DiskFileSystem::createFolder(const QString &folder)
{
    return QDir().mkdir(folder);
}

bool DiskFileSystem::isReadOnly(const QString &path) const
{
    return common::IsReadOnly(path);
}

bool DiskFileSystem::setWritable(const QString &path, bool writable)
{
    QFileDevice::Permissions permissions = StoredPermissions(path);
    if (writable)
        permissions |= QFileDevice::WriteOwner;
    else
        permissions &= ~QFileDevice::Permissions(QFileDevice::WriteOwner);
    return QFile::setPermissions(path, permissions);
}

bool DiskFileSystem::touchFile(const QString &path)
{
    return common::TouchFile(path);
}

QString SettingsLocations::openLocation() const
{
    return registry::GetFileOpenLocation();
}

void SettingsLocations::setOpenLocation(const QString &folder)
{
    registry::SetFileOpenLocation(folder);
}

QString SettingsLocations::saveLocation() const
{
    return registry::GetFileSaveLocation();
}

void SettingsLocations::setSaveLocation(const QString &folder)
{
    registry::SetFileSaveLocation(folder);
}

int LibraryMessages::show(int id, std::uint32_t style, const QStringList &args)
{
    return messages::ShowMessageArgs(id, style, args);
}

int LibraryMessages::showWithDetail(int id, std::uint32_t style, const QStringList &args,
                                    const QString &detail)
{
    return messages::ShowMessageWithDetailArgs(id, style, args, detail);
}

void LibraryMessages::status(int id, const QStringList &args)
{
    messages::ShowStatusMessageArgs(id, args);
}

QString LibraryMessages::text(int id, const QStringList &args)
{
    return messages::GetMessageTextArgs(id, args);
}

int LibraryMessages::showText(const QString &text, std::uint32_t style)
{
    return messages::ShowFixedMessage(text, style);
}

int LibraryMessages::showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail)
{
    return messages::ShowFixedMessage(text, style, {detail, QString()});
}

} // namespace projectfiles
