#pragma once

// The decimal numbers of the configuration catalogue (a signal's
// resolution, offset and maximum). The catalogue may write them with a
// decimal comma; they read the same on every system, whatever the user's
// decimal separator, so a limit stored on one system shows the same value
// on another.

#include <QStringView>

#include <optional>

namespace common {

// The number of a catalogue text, "," or "." marking the decimals; none for
// an empty text or one that is no number.
std::optional<double> catalogueNumber(QStringView text);

} // namespace common
