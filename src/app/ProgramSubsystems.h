#pragma once

#include "pagekit/Subsystem.h"

#include <QList>

namespace app {

// The subsystems this program is built with; the main window takes their
// pages, commands and shut-down steps from these registrations. The
// program, its benchmarks and whole-window tests share this one list.
QList<pagekit::Subsystem> programSubsystems();

// Joins the subsystems where a page shows what another one owns: the Speed
// Sensor page's Additional RUN Detection list is filled and edited by the
// input pages. Called before the main window is built; whole-window tests
// undo it with disconnectSubsystems, so that no other test finds it.
void connectSubsystems();
void disconnectSubsystems();

} // namespace app
