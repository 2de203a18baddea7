#include "RegistryStore.h"

#include "ProgramInfo.h"
#include "RegularFile.h"

#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include <memory>

namespace common::registry {

namespace {

// Far more than an owner's and a company's name.
constexpr qint64 kMaxInstallationFileBytes = 1024 * 1024;

std::unique_ptr<QSettings> openStore()
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QString::fromUtf8(common::program::kSettingsOrganisation),
                                             QString::fromUtf8(common::program::kSettingsApplication));
    // Only the program's own file counts; an organisation-wide or
    // system-wide file must not stand in for a missing value.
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

} // namespace

std::optional<QString> queryRegValue(const QString &name)
{
    const auto store = openStore();
    return variantText(store->value(name));
}

void setRegValue(const QString &name, const QString &text)
{
    // A write syncs the whole file to the disk, which can take longer than
    // the program takes to start; a value that already stands is left.
    const auto store = openStore();
    const QVariant stored = store->value(name);
    if (stored.typeId() == QMetaType::QString && stored.toString() == text)
        return;
    store->setValue(name, text);
}

void deleteRegValue(const QString &name)
{
    openStore()->remove(name);
}

QStringList getFileListEntries()
{
    const auto store = openStore();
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

} // namespace common::registry
