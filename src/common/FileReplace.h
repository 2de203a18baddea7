#pragma once

// Writing every file the program saves (a project, an SPN alarm list, a
// template, a setup image file, a unit log, a PDF report): the new contents
// go into a hidden temporary file beside the real one
// (".name.saving-XXXXXX"), which is flushed and then renamed over it, and
// the folder is flushed after the rename. Until the rename the previous
// file stays byte for byte as it was; on any failure the temporary file is
// removed again. A temporary file that a killed save left behind is removed
// on the next save of the same file. A link is saved through to the file it
// names; the file keeps its permissions. A target that is there and is not
// a regular file (a folder, a pipe, a device, also behind a link) is
// refused with a reason naming it: a rename would replace it with a file.

#include "Seam.h"

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace common {

Status replaceFile(const QString &path, const QByteArray &bytes);

// The name of the temporary files that replaceFile writes for a file name
// (without the folder), up to the six characters that make each one unique.
QString savingPrefix(const QString &fileName);

namespace testing {
// Simulates a save that stops part way (a crash, a full disk): the hook gets
// the size and returns how many bytes get written before the writing stops.
// An empty hook writes everything. For tests only.
Seam<std::function<qint64(qint64 total)>> &writeInterruptionSeam();
} // namespace testing

} // namespace common
