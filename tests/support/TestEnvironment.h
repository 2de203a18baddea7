#pragma once

#include <QByteArray>
#include <QString>

namespace testenv {

// The bound of every wait in a test: a test waits for the event it expects,
// and only a hang, never a slow or busy machine, takes this long.
constexpr int kHangMs = 30000;

// Folder that holds this run's settings (XDG_CONFIG_HOME) and scratch files;
// removed when the test program ends.
QString scratchDir();

// A fresh, empty folder below scratchDir().
QString makeTempDir();

// A whole file's bytes, empty when it cannot be read.
QByteArray readAll(const QString &path);

// Writes (creates or truncates) a whole file; false when that fails.
bool writeAll(const QString &path, const QByteArray &bytes);

// Folder of the built program and everything it loads beside it.
// The paths are compile definitions of each test program.
inline QString binDir()
{
#ifdef PARVEL_BIN_DIR
    return QStringLiteral(PARVEL_BIN_DIR);
#else
    return QString();
#endif
}

// Test fixture folder of the test program (tests/<subsystem>/data).
inline QString dataDir()
{
#ifdef PARVEL_TEST_DATA_DIR
    return QStringLiteral(PARVEL_TEST_DATA_DIR);
#else
    return QString();
#endif
}

} // namespace testenv
