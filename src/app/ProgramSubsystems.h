#pragma once

#include "common/Seam.h"
#include "pagekit/Subsystem.h"

#include <QList>

#include <vector>

namespace app {

// The subsystems this program is built with; the main window takes their
// pages, commands and shut-down steps from these registrations. The
// program, its benchmarks and whole-window tests share this one list.
QList<pagekit::Subsystem> programSubsystems();

// Every wire between subsystems, in one place: the Speed Sensor page's
// Additional RUN Detection list is filled and edited by the input pages;
// the settings pages read the unit's version, count its service hours and
// ask for passwords through the link. Called before the main window is
// built, by the program, its benchmarks and whole-window tests alike; the
// joins last as long as what it returns, so that no other test finds them.
using SubsystemJoins = std::vector<common::SeamGuard>;
[[nodiscard]] SubsystemJoins connectSubsystems();

} // namespace app
