/*
 * Keeps the pointer to this run's scratch folder, makes fresh folders below it, and reads and
 * writes whole files.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

namespace testenv {

namespace detail {
// Returns a reference so that runTests can set the pointer and clear it; the folder itself belongs
// to runTests.
QTemporaryDir *&scratch()
{
    static QTemporaryDir *dir = nullptr;
    return dir;
}
} // namespace detail

QString scratchDir()
{
    return detail::scratch() ? detail::scratch()->path() : QDir::tempPath();
}

QString makeTempDir()
{
    const QString path = scratchDir() + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    return path;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace testenv
