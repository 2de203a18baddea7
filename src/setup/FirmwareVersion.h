#pragma once

#include "common/VersionCompare.h"

#include <QString>

namespace setup {

// True when the text reads as a version: "N/A", or digits with an optional
// point and digits.
bool isVersionText(const QString &text);

// The leading whole number of the text before the first point (0 when none).
int versionMajor(const QString &text);

} // namespace setup
