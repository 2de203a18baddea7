#pragma once

// Private clipboard and drag formats. A format is a MIME type built from
// its name; the same name always gives the same type. On Windows, Qt maps
// this form onto a registered clipboard format of that name.

#include <QString>

namespace common {

// The MIME type of the named private format; empty for an empty name.
QString registerClipFormat(const QString &name);

} // namespace common
