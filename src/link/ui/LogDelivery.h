#pragma once

#include <QDateTime>
#include <QString>

namespace unitlink::ui {

// Hands a downloaded log to the user: puts it on the clipboard, writes it
// as a text file into the folder (the temporary folder when empty) and
// opens that file with the desktop's viewer for text. When the file cannot
// be written or no viewer opens, message 139 says the log is on the
// clipboard. Returns the file written, empty when none was.
QString deliverUnitLog(const QString &text, const QString &folder = QString(),
                       const QDateTime &when = QDateTime::currentDateTime());

} // namespace unitlink::ui
