#pragma once

// Start-up check of the message texts library.

#include <QString>

namespace common::ui {

// The built-in critical text shown when the library cannot be loaded; it
// names the library file and the folder it must lie in.
QString missingMessageLibraryText();

// Loads the message texts library from the program's folder. When that
// fails it shows missingMessageLibraryText() (critical icon, OK) with the
// reason as the box's detail text through the installed presenter, also
// writes both to standard error, and returns false:
// the program must then end.
bool loadMessageLibraryOrExplain();

} // namespace common::ui
