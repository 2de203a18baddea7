// The file members of Setup: loading and saving project files.
#include "ProjectFile.h"
#include "SaveInterruption.h"
#include "Setup.h"
#include "common/LocaleInfo.h"
#include "common/RegularFile.h"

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

// The same user name as the rest of the program shows, which does not
// depend on the environment.
QString savingUser()
{
    QString name = common::UserName();
    name.remove(QChar(0));
    return name;
}

} // namespace

namespace testing {
void setSaveInterruption(std::function<qint64(qint64)> hook)
{
    interruption() = std::move(hook);
}
} // namespace testing

Status Setup::takeLoaded(const QByteArray &bytes)
{
    SetupData fresh = blankSetupData();
    const projectfile::ReadResult r = projectfile::read(bytes, FileVersion(), fresh);
    m_formatTag = r.formatTag;
    m_savedByVersion = r.version;
    if (!r.status)
        return r.status;
    m_data = std::move(fresh);
    m_changed = false;
    m_targetFirmware.clear();
    return Status::ok();
}

Status Setup::LoadFile(const QString &path)
{
    const Result<QByteArray> bytes = common::readRegularFile(path, kMaxFileBytes);
    if (!bytes) {
        m_formatTag.clear();
        m_savedByVersion.clear();
        return Status::fail(bytes.error());
    }
    const Status s = takeLoaded(bytes.value());
    if (s)
        m_filePath = QFileInfo(path).absoluteFilePath();
    return s;
}

Status Setup::LoadBytes(const QByteArray &bytes)
{
    const Status s = takeLoaded(bytes);
    if (s)
        m_filePath.clear();
    return s;
}

QByteArray Setup::SaveBytes() const
{
    return projectfile::write(m_data, FileVersion());
}

Status Setup::SaveFile(const QString &path)
{
    const QString target = path.isEmpty() ? m_filePath : path;
    if (target.isEmpty())
        return Status::fail(QStringLiteral("The setup has no file yet; name one to save it."));

    SetupData written = m_data;
    written.main.SavedBy = savingUser();
    const QByteArray bytes = projectfile::write(written, FileVersion());

    // The new file replaces the old one only once it is complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));
    qint64 count = bytes.size();
    if (interruption())
        count = std::clamp<qint64>(interruption()(count), 0, count);
    if (file.write(bytes.constData(), count) != count) {
        file.cancelWriting();
        return Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));
    }
    if (count < bytes.size())
        return Status::fail(QStringLiteral("Writing %1 was interrupted; the file is unchanged.").arg(target));
    if (!file.commit())
        return Status::fail(QStringLiteral("Could not write %1: %2").arg(target, file.errorString()));

    m_data.main.SavedBy = written.main.SavedBy;
    m_filePath = QFileInfo(target).absoluteFilePath();
    m_savedByVersion = FileVersion();
    m_formatTag = QLatin1String(projectfile::kFormatTag);
    m_changed = false;
    return Status::ok();
}

} // namespace setup
