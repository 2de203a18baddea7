#pragma once

// What the Help and web-site commands open, worked out without opening
// anything (the window layer opens it).

#include "Result.h"

#include <QString>
#include <QUrl>

namespace common {

// File name of the help contents, relative to the program's folder.
inline constexpr const char *kHelpContentsFile = "help/index.html";

// The maker's web address built into the program (a build setting).
QUrl builtInWebSite();

// The help file in the program's folder; a failure naming the missing file
// when it is not there. Help is never looked for anywhere else.
Result<QString> helpFilePath(const QString &programFolder,
                             const QString &fileName = QString::fromUtf8(kHelpContentsFile));

// The address the web-site command opens: the stored value when it is an
// absolute http or https address, else the built-in one.
QUrl webSiteAddress(const QString &storedValue);

} // namespace common
