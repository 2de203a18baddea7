// The file members of Setup: loading and saving project files.
#include "ProjectFile.h"
#include "SaveInterruption.h"
#include "Setup.h"
#include "common/FileReplace.h"
#include "common/LocaleInfo.h"
#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace setup {

namespace {

// The same user name as the rest of the program shows, which does not
// depend on the environment.
QString savingUser()
{
    QString name = common::userName();
    // A NUL character in the name would otherwise go into the SavedBy text of the file.
    name.remove(QChar(0));
    return name;
}

} // namespace

namespace testhooks {
common::Seam<std::function<qint64(qint64 total)>> &saveInterruptionSeam()
{
    // Hands on a reference to the seam of the common file writing, so both names reach the same
    // object.
    return common::testing::writeInterruptionSeam();
}
} // namespace testhooks

common::Status Setup::takeLoaded(const QByteArray &bytes)
{
    // Reading goes into a separate blank setup: a file that fails halfway leaves m_data alone, and
    // nothing of the old project shows through in a good one.
    SetupData fresh = blankSetupData();
    const projectfile::ReadResult r = projectfile::read(bytes, fileVersion(), fresh);
    // Must stay ahead of the status check, or a refused file would leave the previous file's
    // format and version standing.
    m_formatTag = r.formatTag;
    m_savedByVersion = r.version;
    if (!r.status)
        return r.status;
    m_data = std::move(fresh);
    m_changed = false;
    // The target was checked against the old contents, so it does not hold for the new ones.
    m_targetFirmware.clear();
    return common::Status::ok();
}

common::Status Setup::loadFile(const QString &path)
{
    const common::Result<QByteArray> bytes = common::readRegularFile(path, projectfile::kMaxFileBytes);
    if (!bytes) {
        // Nothing was read, so the tags of an earlier load must not seem to describe this file.
        m_formatTag.clear();
        m_savedByVersion.clear();
        return common::Status::fail(bytes.error());
    }
    const common::Status s = takeLoaded(bytes.value());
    // Kept absolute, so that a later save without a path finds the same file even if the working
    // directory has changed.
    if (s)
        m_filePath = QFileInfo(path).absoluteFilePath();
    return s;
}

common::Status Setup::loadBytes(const QByteArray &bytes)
{
    const common::Status s = takeLoaded(bytes);
    // With no path kept, saveFile() without a path is refused instead of overwriting the earlier
    // project's file.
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

    // The user's name goes into a copy first, so a failed write leaves the setup's own SavedBy as
    // it was.
    SetupData written = m_data;
    written.main.SavedBy = savingUser();
    const QByteArray bytes = projectfile::write(written, fileVersion());

    // The new file replaces the old one only once it is complete.
    const common::Status replaced = common::replaceFile(target, bytes);
    if (!replaced)
        return replaced;

    m_data.main.SavedBy = written.main.SavedBy;
    m_filePath = QFileInfo(target).absoluteFilePath();
    m_savedByVersion = fileVersion();
    m_formatTag = QLatin1String(projectfile::kFormatTag);
    m_changed = false;
    return common::Status::ok();
}

} // namespace setup
