#pragma once

// A setup whose every member is set to a valid value other than blank, for
// the benchmarks.

#include "setup/Setup.h"

namespace benchsupport {

setup::Setup fullSetup();

} // namespace benchsupport
