#pragma once

// SPN alarm list files (*.xml): the alarms of the table in list order, so
// that a list can be carried from one project to another.
//
//   <?xml version="1.0" encoding="iso-8859-1"?>
//   <spns>
//   	<spn>
//   		<spn>190</spn> <fmi>0</fmi> <text>A &amp; B</text> <action>2</action> <delay>5</delay>
//   	</spn>
//   </spns>
//
// one element a line, TAB-indented, every line ending with CR LF. An import
// takes any root element and its children named "spn"; each needs the
// children spn, fmi, text, action and delay, and may have a faultcode.

#include "common/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace setup {
class Setup;
}

namespace settings::spnfile {

// Far more than 64 alarms take; a larger file is refused unread.
inline constexpr qint64 kMaxImportBytes = 1024 * 1024;

// The file of the alarms in use, in collection order.
QByteArray exportBytes(const setup::Setup &project);
// Writes it; a failure leaves a previous file as it was.
common::Status exportFile(const QString &path, const setup::Setup &project);

// Why an export or import failed, as its error box tells it.
struct FileFailure {
    int number = 0;
    QString description;
};

struct ImportedAlarm {
    qint64 spn = 0;
    qint64 fmi = 0;
    QString text;
    qint64 action = 0;
    qint64 delay = 0;
    bool hasFaultCode = false;
    QString faultCode;
};

// The alarms of a file, each checked against what an entry can hold; the
// first failure otherwise.
struct ImportRead {
    QList<ImportedAlarm> alarms;
    std::optional<FileFailure> failure;
};
ImportRead readImport(const QByteArray &bytes);
ImportRead readImportFile(const QString &path);

// Clears every entry and writes the alarms into the entries 1, 2, 3 ...
// (read by readImport, so every store succeeds), then sorts the table.
common::Status applyImport(setup::Setup &project, const QList<ImportedAlarm> &alarms);

// The number an export's error box gives a failed write.
inline constexpr int kWriteFailure = 75;

// The text of the error box: "Error number: ", a line break, "Error
// description: ".
QString failureText(const FileFailure &failure);

} // namespace settings::spnfile
