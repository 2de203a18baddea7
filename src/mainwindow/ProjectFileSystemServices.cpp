#include "ProjectFileSystemServices.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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
    return QFileInfo(folder).isDir();
}

bool DiskFileSystem::createFolder(const QString &folder)
{
    return QDir().mkdir(folder);
}

bool DiskFileSystem::isReadOnly(const QString &path) const
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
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
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    const QFileDevice::Permissions before = StoredPermissions(path);
    if (!QFile::setPermissions(path, before | QFileDevice::WriteOwner))
        return false;
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::Append);
    file.close();
    const bool restored = QFile::setPermissions(path, before);
    return opened && restored;
}

namespace {
// Kept here until the shared settings accessors take these values over.
QSettings ProgramSettings()
{
    return QSettings(QString::fromUtf8(program::kSettingsOrganisation),
                     QString::fromUtf8(program::kSettingsApplication));
}

QString PresentFolder(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

bool FlagSet(const QSettings &settings, const char *name)
{
    return settings.value(QLatin1String(name)).toString().trimmed().toInt() != 0;
}
} // namespace

QString SettingsLocations::openLocation() const
{
    return PresentFolder(ProgramSettings().value(QStringLiteral("FileOpenLocation")).toString());
}

void SettingsLocations::setOpenLocation(const QString &folder)
{
    QSettings settings = ProgramSettings();
    if (!FlagSet(settings, "FileOpenLocationAlways"))
        settings.setValue(QStringLiteral("FileOpenLocation"), folder);
}

QString SettingsLocations::saveLocation() const
{
    QString folder = PresentFolder(ProgramSettings().value(QStringLiteral("FileSaveLocation")).toString());
    if (folder.isEmpty())
        folder = openLocation();
    return PresentFolder(folder);
}

void SettingsLocations::setSaveLocation(const QString &folder)
{
    QSettings settings = ProgramSettings();
    if (!FlagSet(settings, "FileSaveLocationAlways"))
        settings.setValue(QStringLiteral("FileSaveLocation"), folder);
}

LibraryMessages::LibraryMessages(TextPresenter textPresenter) : m_textPresenter(std::move(textPresenter)) {}

int LibraryMessages::show(int id, std::uint32_t style, const QStringList &args)
{
    return messages::ShowMessageArgs(id, style, args);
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
    return m_textPresenter ? m_textPresenter(text, style) : messages::NoButton;
}

} // namespace projectfiles
