#pragma once

// Reading a whole file the program was pointed at (a project, the
// catalogue, the message library, an SPN alarm list, a template, a setup
// image file): only a regular file is read, and never more than a limit,
// whatever size the file reports. The file is opened first and what was opened is
// checked, never the name before the open: a pipe, a device or a folder is
// refused before anything is read, also when the name was swapped for one
// after the user chose it, so opening a file can neither hang nor exhaust
// memory. A /proc file reports a size of 0 and ends at the limit.

#include "Seam.h"

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace common {

// The file's bytes; fails with the reason, naming the file, when it cannot
// be opened, is not a regular file, cannot be read, or holds more than
// maxBytes.
Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

// What a file of this st_mode is, for a reason that refuses it: "a folder",
// "a pipe (FIFO)", "a device", "a socket"; "a regular file" for one.
QString fileKindName(unsigned mode);

namespace testing {
// Runs just before the reader opens a path, as a user's file could be
// swapped between the file dialog and the open. An empty hook does nothing.
// For tests only.
Seam<std::function<void(const QString &path)>> &beforeOpenSeam();
} // namespace testing

} // namespace common
