#pragma once

// The file dialogs' filters, as Qt writes them: "Text files (*.txt)", with
// ";;" between several.

#include <QString>

namespace common {

// The ending that a name typed into a save dialog without one takes: that
// of the first filter's first pattern ("txt" for "Text files (*.txt);;All
// files (*)"); empty when that pattern names no plain ending ("*", "*.x?l").
QString firstFilterSuffix(const QString &filter);

} // namespace common
