#pragma once

#include "pagekit/Subsystem.h"

#include <QList>

namespace app {

// The subsystems this program is built with; the main window takes their
// pages, commands and shut-down steps from these registrations. The
// program, its benchmarks and whole-window tests share this one list.
QList<pagekit::Subsystem> programSubsystems();

// Every wire between subsystems, in one place: the Speed Sensor page's
// Additional RUN Detection list is filled and edited by the input pages;
// the settings pages read the unit's version, count its service hours and
// ask for passwords through the link. Called before the main window is
// built, by the program, its benchmarks and whole-window tests alike;
// those tests undo it with disconnectSubsystems, so that no other test
// finds it.
void connectSubsystems();
void disconnectSubsystems();

} // namespace app
