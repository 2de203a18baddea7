#pragma once

// Where a file dialog starts: in the folder of the open project, else in
// the folder last used for that kind of file, else in the user's documents
// folder. Never in the working directory: a program started from a menu
// or a terminal has one the user did not choose and cannot tell.

#include <QString>

namespace common {

// The kinds of files that remember their folder ("LastFolder<kind>").
namespace dialogkind {
inline constexpr const char *Pdf = "Pdf";
inline constexpr const char *UnitLog = "UnitLog";
inline constexpr const char *SpnAlarms = "SpnAlarms";
inline constexpr const char *InfoTemplate = "InfoTemplate";
inline constexpr const char *SetupImage = "SetupImage";
} // namespace dialogkind

// The first of these that exists: the folder of projectFilePath, the
// folder last used for kind (none when kind is empty), the documents
// folder, the home folder.
QString dialogStartFolder(const QString &projectFilePath, const QString &kind);

// The start folder joined with a suggested file name.
QString dialogStartPath(const QString &projectFilePath, const QString &kind, const QString &fileName);

// Remembers the folder of a path the user chose for kind.
void rememberDialogFolder(const QString &kind, const QString &chosenPath);

} // namespace common
