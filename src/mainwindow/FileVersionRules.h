#pragma once

#include <QString>

// Version rules of project files: which files count as written by a newer or
// an older setup library, when the file-format question is due, and which
// status text reports an opened file. Version texts are "major.minor" (the
// library's own version may carry a third number).
namespace mainwindow::filerules {

// The text before the first "." and after it; both empty for a text without ".".
QString textBeforeFirstDot(const QString &text);
QString textAfterFirstDot(const QString &text);

// The project-file version that a library writes: its version up to the last
// "." (the whole text when it has none).
QString libraryFileVersion(const QString &libraryVersion);

// A file written by a newer library than the installed one. This one rule
// holds for every road that opens a file, loaded or not.
bool isNewerFile(const QString &savedByVersion, const QString &libraryVersion);

// A file written by an older library, announced before it is saved again.
// A saved-by text without a leading major number never counts as older.
bool isOlderFile(const QString &savedByVersion, const QString &libraryVersion);

// A file of the old format (major below 2, or no "major." at all), for which
// saving in place asks whether the new format may replace it.
bool needsFormatQuestion(const QString &savedByVersion);

// A file written before the Classifiable setting existed.
bool predatesClassifiable(const QString &savedByVersion);

// The status text id that reports an opened file: 231 (with the saved-by
// version) when the library is newer than the file, else 232. Minor numbers
// count in tenths here.
int openedStatusId(const QString &savedByVersion, const QString &libraryVersion);

} // namespace mainwindow::filerules
