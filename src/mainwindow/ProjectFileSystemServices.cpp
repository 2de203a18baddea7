/*
 * Connects the project-file commands to the disk, the program settings and the message functions.
 * The classes keep no state, and nearly all of their methods hand their arguments straight on and
 * return what comes back. The exception is setWritable, which reads the permission bits, changes
 * one of them and sets the whole group again. The save commands call it in pairs: once with true
 * before a read-only file is written, and again with false when the write did not happen.
 */
#include "ProjectFileSystemServices.h"

#include "common/FileHelpers.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mainwindow::projectfiles {

namespace {
// The permission bits of a file. Qt also reports the calling user's access
// as the "User" flags and folds them into the owner's bits when setting, so
// they are left out: root would otherwise make every file owner-writable.
QFileDevice::Permissions storedPermissions(const QString &path)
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
    return common::folderExists(folder);
}

bool DiskFileSystem::createFolder(const QString &folder)
{
    // mkdir makes the last folder of the path only: for "a/b" it fails while "a" is missing. It
    // also returns false when the folder exists already, so callers test folderExists first.
    return QDir().mkdir(folder);
}

bool DiskFileSystem::isReadOnly(const QString &path) const
{
    return common::isReadOnly(path);
}

bool DiskFileSystem::setWritable(const QString &path, bool writable)
{
    QFileDevice::Permissions permissions = storedPermissions(path);
    // Only the owner's write bit changes; the group's and others' bits go back as they were read.
    // A file with r--rw-r-- becomes rw-rw-r-- with true, and false turns that into r--rw-r--
    // again.
    if (writable)
        permissions |= QFileDevice::WriteOwner;
    else
        permissions &= ~QFileDevice::Permissions(QFileDevice::WriteOwner);
    return QFile::setPermissions(path, permissions);
}

bool DiskFileSystem::touchFile(const QString &path)
{
    return common::touchFile(path);
}

QString SettingsLocations::openLocation() const
{
    return common::programsettings::getFileOpenLocation();
}

void SettingsLocations::setOpenLocation(const QString &folder)
{
    common::programsettings::setFileOpenLocation(folder);
}

QString SettingsLocations::saveLocation() const
{
    return common::programsettings::getFileSaveLocation();
}

void SettingsLocations::setSaveLocation(const QString &folder)
{
    common::programsettings::setFileSaveLocation(folder);
}

int LibraryMessages::show(int id, std::uint32_t style, const QStringList &args)
{
    return common::messages::showMessageArgs(id, style, args);
}

int LibraryMessages::showWithDetail(int id, std::uint32_t style, const QStringList &args,
                                    const QString &detail)
{
    return common::messages::showMessageWithDetailArgs(id, style, args, detail);
}

void LibraryMessages::status(int id, const QStringList &args)
{
    common::messages::showStatusMessageArgs(id, args);
}

QString LibraryMessages::text(int id, const QStringList &args)
{
    return common::messages::getMessageTextArgs(id, args);
}

int LibraryMessages::showText(const QString &text, std::uint32_t style)
{
    return common::messages::showFixedMessage(text, style);
}

int LibraryMessages::showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail)
{
    return common::messages::showFixedMessage(text, style, {detail, QString()});
}

} // namespace mainwindow::projectfiles
