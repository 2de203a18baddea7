#pragma once

// File attribute and folder helpers. A file is read-only when its owner
// may not write it; paths use "/".

#include "Result.h"

#include <QString>

namespace common {

// True when the file exists and its owner may not write it; False for a
// writable file and for a file that cannot be read (missing).
bool isReadOnly(const QString &path);

// Makes the file read-only (every write permission removed) or writable
// (owner write added).
Status setReadOnly(const QString &path, bool readOnly);

// Whether an existing file can be opened for writing: it is opened for
// appending and closed at once, without writing, with its permissions
// lifted for the test and put back afterwards (so a read-only file passes
// and stays read-only). True without any action for a missing file.
bool touchFile(const QString &path);

// True for a non-empty path that names an existing folder.
bool folderExists(const QString &path);

// Creates every missing folder of the path (relative paths below the
// current folder); fails when the folder does not exist afterwards.
Status makePath(const QString &path);

} // namespace common
