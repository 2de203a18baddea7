#pragma once

// The project file (*.pwf3): an XML document in UTF-8 whose root element
// <PWF version="major.minor"> holds one element per settings object and per
// collection, each member as an element named like the member (see
// docs/project-file.md). Built from the member descriptions.

#include "SetupData.h"
#include "common/Result.h"

#include <QByteArray>
#include <QString>

namespace setup::projectfile {

inline constexpr const char *kFormatTag = "PWF";
// Larger files are no project files; they are refused before they are parsed.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The whole file for the data, written by the given file version.
QByteArray write(const SetupData &data, const QString &fileVersion);

struct ReadResult {
    common::Status status = common::Status::ok();
    QString formatTag; // the root element's name ("PWF" for a project file), empty when there is none
    QString version;   // the root's version attribute, empty when there is none
};

// Reads a file into `out` (which the caller starts from a blank setup);
// `readerVersion` is the file version this program writes: a file of a
// higher major version is refused, one of a higher minor version is read
// with the elements it adds passed over.
ReadResult read(const QByteArray &bytes, const QString &readerVersion, SetupData &out);

} // namespace setup::projectfile
