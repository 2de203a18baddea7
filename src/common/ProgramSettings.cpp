#include "ProgramSettings.h"

#include "ProgramInfo.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <memory>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace common::programsettings {

namespace {

// Far more than an owner's and a company's name.
constexpr qint64 kMaxInstallationFileBytes = 1024 * 1024;

// The settings parser opens its file by name and reads it whole, and its
// writer replaces the file a link names: a pipe would hang the start, a huge
// file exhaust memory, and a link to a device node would have the device
// replaced by a regular file. So nothing but a regular file (or none) is
// ever handed to it.
std::unique_ptr<QSettings> openStore()
{
    if (!checkSettingsFile())
        return nullptr;
    // Opened by its path: only the program's own file counts, and an
    // organisation-wide or system-wide file must not stand in for a
    // missing value.
    auto store = std::make_unique<QSettings>(settingsFile(), QSettings::NativeFormat);
    store->setFallbacksEnabled(false);
    return store;
}

std::optional<QString> variantText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // A hand-edited "1200,900" without quotes reads as a list.
        return value.toStringList().join(QLatin1Char(','));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    default:
        return std::nullopt;
    }
}

QString &installationFileOverride()
{
    static QString path;
    return path;
}

QString &settingsFileOverride()
{
    static QString path;
    return path;
}

} // namespace

QString settingsFile()
{
    if (!settingsFileOverride().isEmpty())
        return settingsFileOverride();
    // Where the settings library keeps the organisation's and application's
    // file, worked out here: asking the library for the name reads the file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QString::fromUtf8(common::program::kSettingsOrganisation) + QLatin1Char('/') +
           QString::fromUtf8(common::program::kSettingsApplication) + QStringLiteral(".conf");
}

void setSettingsFile(const QString &path)
{
    settingsFileOverride() = path;
}

Status checkSettingsFile()
{
    const QString path = settingsFile();
    const QByteArray native = QFile::encodeName(path);
    const QString shown = QDir::toNativeSeparators(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        // A link that names nothing would have the file made where it points.
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0)
            return Status::fail(
                QStringLiteral("The settings file %1 is a link to a file that does not exist.").arg(shown));
        if (error == ENOENT || error == ENOTDIR)
            return Status::ok(); // none yet: the first write makes it
        return Status::fail(QStringLiteral("The settings file %1 cannot be looked at: %2")
                                .arg(shown, QString::fromLocal8Bit(std::strerror(error))));
    }
    if (!S_ISREG(info.st_mode))
        return Status::fail(QStringLiteral("The settings file %1 is not a regular file: it is %2.")
                                .arg(shown, fileKindName(info.st_mode)));
    if (info.st_size > kMaxSettingsFileBytes)
        return Status::fail(QStringLiteral("The settings file %1 is larger than %2 bytes.")
                                .arg(shown)
                                .arg(kMaxSettingsFileBytes));
    return Status::ok();
}

std::optional<QString> queryValue(const QString &name)
{
    const auto store = openStore();
    if (!store)
        return std::nullopt;
    return variantText(store->value(name));
}

void setValue(const QString &name, const QString &text)
{
    // A write syncs the whole file to the disk, which can take longer than
    // the program takes to start; a value that already stands is left.
    const auto store = openStore();
    if (!store)
        return;
    const QVariant stored = store->value(name);
    if (stored.typeId() == QMetaType::QString && stored.toString() == text)
        return;
    store->setValue(name, text);
}

void deleteValue(const QString &name)
{
    if (const auto store = openStore())
        store->remove(name);
}

QStringList getFileListEntries()
{
    const auto store = openStore();
    if (!store)
        return QStringList(kFileListSize, QString());
    store->beginGroup(QString::fromUtf8(names::FileList));
    QStringList entries;
    for (int i = 1; i <= kFileListSize; ++i)
        entries << variantText(store->value(QString::number(i))).value_or(QString());
    store->endGroup();
    return entries;
}

void setFileListEntries(const QStringList &paths)
{
    const auto store = openStore();
    if (!store)
        return;
    store->remove(QString::fromUtf8(names::FileList));
    store->beginGroup(QString::fromUtf8(names::FileList));
    for (int i = 0; i < paths.size() && i < kFileListSize; ++i) {
        if (paths.at(i).isEmpty())
            break;
        store->setValue(QString::number(i + 1), paths.at(i));
    }
    store->endGroup();
}

QString installationInfoFile()
{
    if (!installationFileOverride().isEmpty())
        return installationFileOverride();
    const QSettings system(QSettings::NativeFormat, QSettings::SystemScope,
                           QString::fromUtf8(common::program::kSettingsOrganisation),
                           QString::fromUtf8(common::program::kSettingsApplication));
    return system.fileName();
}

void setInstallationInfoFile(const QString &path)
{
    installationFileOverride() = path;
}

QString queryInstallationValue(const QString &name)
{
    const QString path = installationInfoFile();
    if (path.isEmpty())
        return QString();
    // Read by the program's one reader, so a pipe or a device in its place
    // is refused unread instead of hanging the settings parser, which opens
    // by name; it parses a private copy of what was read.
    const Result<QByteArray> bytes = readRegularFile(path, kMaxInstallationFileBytes);
    if (!bytes)
        return QString();
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes.value()) != bytes.value().size() || !copy.flush())
        return QString();
    const QSettings installation(copy.fileName(), QSettings::IniFormat);
    if (installation.status() != QSettings::NoError)
        return QString();
    return variantText(installation.value(name)).value_or(QString());
}

} // namespace common::programsettings
