// The file members of Setup: loading and saving project files.
#include "ProjectFile.h"
#include "SaveInterruption.h"
#include "Setup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace setup {

namespace {

// Larger files are no project files; they are refused before they are parsed.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

std::function<qint64(qint64)> &interruption()
{
    static std::function<qint64(qint64)> hook;
    return hook;
}

QString savingUser()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    name.remove(QChar(0));
    return name;
}

} // namespace

namespace testhooks {
void setSaveInterruption(std::function<qint64(qint64)> hook)
{
    interruption() = std::move(hook);
}
} // namespace testhooks

common::Status Setup::takeLoaded(const QByteArray &bytes)
{
    SetupData fresh = blankSetupData();
    const projectfile::ReadResult r = projectfile::read(bytes, fileVersion(), fresh);
    m_formatTag = r.formatTag;
    m_savedByVersion = r.version;
    if (!r.status)
        return r.status;
    m_data = std::move(fresh);
    m_changed = false;
    m_targetFirmware.clear();
    return common::Status::ok();
}

common::Status Setup::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_formatTag.clear();
        m_savedByVersion.clear();
        return common::Status::fail(QStringLiteral("Could not open %1: %2").arg(path, file.errorString()));
    }
    if (file.size() > kMaxFileBytes) {
        m_formatTag.clear();
        m_savedByVersion.clear();
        return common::Status::fail(QStringLiteral("%1 is too large for a project file.").arg(path));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_formatTag.clear();
        m_savedByVersion.clear();
        return common::Status::fail(QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
    }
    const common::Status s = takeLoaded(bytes);
    if (s)
        m_filePath = QFileInfo(path).absoluteFilePath();
    return s;
}

common::Status Setup::loadBytes(const QByteArray &bytes)
{
    const common::Status s = takeLoaded(bytes);
    if (s)
        m_filePath.clear();
    return s;
}

QByteArray Setup::saveBytes() const
{
    return projectfile::write(m_data, fileVersion());
}

common::Status Setup::saveFile(const QString &path)
{
    const QString target = path.isEmpty() ? m_filePath : path;
    if (target.isEmpty())
        return common::Status::fail(QStringLiteral("The setup has no file yet; name one to save it."));

    SetupData written = m_data;
    written.main.SavedBy = savingUser();
    const QByteArray bytes = projectfile::write(written, fileVersion());

    // The new file replaces the old one only once it is complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return common::Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));
    qint64 count = bytes.size();
    if (interruption())
        count = std::clamp<qint64>(interruption()(count), 0, count);
    if (file.write(bytes.constData(), count) != count) {
        file.cancelWriting();
        return common::Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));
    }
    if (count < bytes.size())
        return common::Status::fail(
            QStringLiteral("Writing %1 was interrupted; the file is unchanged.").arg(target));
    if (!file.commit())
        return common::Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));

    m_data.main.SavedBy = written.main.SavedBy;
    m_filePath = QFileInfo(target).absoluteFilePath();
    m_savedByVersion = fileVersion();
    m_formatTag = QLatin1String(projectfile::kFormatTag);
    m_changed = false;
    return common::Status::ok();
}

} // namespace setup
