#pragma once

#include <QString>

namespace setup::image {

// The table of every member's place in the setup image (markdown), made
// from the layout; docs/setup-image.md holds it and a test keeps the two equal.
QString layoutTable();

} // namespace setup::image
