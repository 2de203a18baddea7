#pragma once

// Reading a whole file the program was pointed at (a project, the
// catalogue, a template): only a regular file is read, and never more than
// a limit, whatever size the file reports. A pipe, a device or a /proc file
// reports a size of 0 and may never end; it is refused before anything is
// read, so opening it can neither hang nor exhaust memory.

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace common {

// The file's bytes; fails with the reason when the file cannot be opened,
// is not a regular file, cannot be read, or holds more than maxBytes.
Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

} // namespace common
