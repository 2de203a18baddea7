#pragma once

#include "pagekit/Subsystem.h"

namespace unitlink::ui {

// The link's commands: receive and transmit a setup (also "-t"), the
// unit's password and the communication test. The link has no page.
pagekit::Subsystem subsystem();

} // namespace unitlink::ui
