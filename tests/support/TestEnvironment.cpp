#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

namespace testenv {

namespace detail {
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

} // namespace testenv
