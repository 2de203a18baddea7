#pragma once

#include "pagekit/Subsystem.h"

namespace unitlink::ui {

// The link's commands: receive and transmit a setup (also "-t"), the
// unit's password, the communication test, the log download and the unit
// service commands with their hidden status-bar shortcut. The link has no
// page; its shut-down releases the log window and the routines' window side.
pagekit::Subsystem subsystem();

} // namespace unitlink::ui
