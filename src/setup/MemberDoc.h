#pragma once

#include <QString>

namespace setup {

// The table of what the members mean to the pages and the report (unit,
// scale, step, limits, the value of a new setup, code texts), in markdown;
// docs/setup-members.md holds it and a test keeps the two equal.
QString meaningTable();

} // namespace setup
