/*
 * Reads and writes small files whole and returns failures as messages that name the file without
 * its folder. A read checks kind and size before opening, then checks the size again on the bytes
 * it got. A write goes through QSaveFile, which fills a temporary file and puts it in the target's
 * place at commit. A hook shared by the whole process can shorten a write to imitate an
 * interruption.
 */
#include "PageFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace settings::pagefiles {

namespace {

// The hook lives in a function-local static, so what setWriteInterruption stores applies to later
// writes too, until it is replaced.
std::function<qint64(qint64)> &interruption()
{
    static std::function<qint64(qint64)> hook;
    return hook;
}

QString shown(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

namespace testing {
void setWriteInterruption(std::function<qint64(qint64)> hook)
{
    interruption() = std::move(hook);
}
} // namespace testing

common::Result<QByteArray> readSmallFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // A device or a pipe could block the read or never end.
    if (!info.exists())
        return common::Result<QByteArray>::fail(QStringLiteral("%1 does not exist.").arg(shown(path)));
    if (!info.isFile())
        return common::Result<QByteArray>::fail(QStringLiteral("%1 is not a regular file.").arg(shown(path)));
    if (info.size() > maxBytes)
        return common::Result<QByteArray>::fail(
            QStringLiteral("%1 is too large (more than %2 bytes).").arg(shown(path)).arg(maxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return common::Result<QByteArray>::fail(
            QStringLiteral("%1 cannot be read: %2").arg(shown(path), file.errorString()));
    // The file may have grown since it was measured.
    const QByteArray bytes = file.read(maxBytes + 1);
    // A failed read can hand back too few bytes, so the error is checked before the content is
    // used.
    if (file.error() != QFileDevice::NoError)
        return common::Result<QByteArray>::fail(
            QStringLiteral("%1 cannot be read: %2").arg(shown(path), file.errorString()));
    // One byte more than allowed was asked for: with a limit of 100, a file grown to 150 yields
    // 101 bytes and is refused here instead of being cut to 100.
    if (bytes.size() > maxBytes)
        return common::Result<QByteArray>::fail(
            QStringLiteral("%1 is too large (more than %2 bytes).").arg(shown(path)).arg(maxBytes));
    return common::Result<QByteArray>::ok(bytes);
}

common::Status writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return common::Status::fail(
            QStringLiteral("%1 cannot be written: %2").arg(shown(path), file.errorString()));
    qint64 count = bytes.size();
    // The clamp keeps the hook's answer between 0 and the real size. For 100 bytes, an answer of
    // 40 writes 40 and then cancels, while 100 or more writes everything and commits.
    if (interruption())
        count = std::clamp<qint64>(interruption()(count), 0, count);
    if (file.write(bytes.constData(), count) != count) {
        file.cancelWriting();
        return common::Status::fail(
            QStringLiteral("%1 cannot be written: %2").arg(shown(path), file.errorString()));
    }
    if (count < bytes.size()) {
        file.cancelWriting();
        return common::Status::fail(
            QStringLiteral("Writing %1 was interrupted; the file is unchanged.").arg(shown(path)));
    }
    // The target is replaced just here; the returns above leave it as it was.
    if (!file.commit())
        return common::Status::fail(
            QStringLiteral("%1 cannot be written: %2").arg(shown(path), file.errorString()));
    return common::Status::ok();
}

} // namespace settings::pagefiles
