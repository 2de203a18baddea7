#pragma once

// Reading and writing the small files of the settings pages (information
// window templates, SPN alarm lists). A read takes only a regular file and
// never more than a given size; a write replaces the file only once the
// whole new one is written, so a failed write leaves the previous file as
// it was.

#include "common/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace settings::pagefiles {

common::Result<QByteArray> readSmallFile(const QString &path, qint64 maxBytes);

common::Status writeWholeFile(const QString &path, const QByteArray &bytes);

namespace testing {
// Simulates a write that stops part way: the hook gets the file's size and
// returns how many bytes get written before the writing stops. An empty
// hook writes everything.
void setWriteInterruption(std::function<qint64(qint64 total)> hook);
} // namespace testing

} // namespace settings::pagefiles
