#pragma once

// A look at a shared library's file before the system's loader maps it. The
// loader trusts the file: one cut short by a partial install ends the
// program with a bus error the moment a missing page is touched, with no
// chance to tell the user. The check reads the whole file and tells why it
// could not be loaded instead.

#include "Result.h"

#include <QString>

namespace common {

// Fails with the reason unless the file is a regular file holding a shared
// library for this machine whose headers, segments and symbol table all lie
// within the file, and which defines the function entryPoint.
Status checkLibraryFile(const QString &path, const char *entryPoint);

} // namespace common
