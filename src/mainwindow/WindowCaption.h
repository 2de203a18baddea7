#pragma once

#include <QString>

// The main window's caption and the Close command's state follow the name of
// the project file being edited.
namespace mainwindow::caption {

inline constexpr const char *kReadOnlyMark = " (Read-Only)";

// "Parvel R3" without a file, else "Parvel R3 - <fileName>".
QString windowCaptionText(const QString &fileName);

// The file name as the open commands show it: with " (Read-Only)" behind the
// name of a file that its owner may not write.
QString captionFileName(const QString &fileName, bool readOnly);

// Close is offered exactly while a file is named.
bool closeEnabled(const QString &fileName);

} // namespace mainwindow::caption
