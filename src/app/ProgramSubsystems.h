#pragma once

#include "pagekit/Subsystem.h"

#include <QList>

namespace app {

// The subsystems this program is built with; the main window takes their
// pages, commands and shut-down steps from these registrations. The
// program, its benchmarks and whole-window tests share this one list.
QList<pagekit::Subsystem> programSubsystems();

} // namespace app
