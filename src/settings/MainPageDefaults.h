#pragma once

// The Main page's part of a new setup.

#include "common/Result.h"

namespace setup {
class Setup;
}

namespace settings {

// Writes the general settings of a new project: Auxiliary mode, display
// language 0, ID 1, display light 3 hours, MID 171, engine maker "Other"
// (255), Classifiable, port P3 for communication, local engine hours, no
// password, DM1 interval 2, every option off and no names. Every member is
// written even when an earlier one is refused; the result names the first
// refusal.
common::Status writeMainDefaults(setup::Setup &project);

} // namespace settings
