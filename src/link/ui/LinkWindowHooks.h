#pragma once

#include "common/Seam.h"

class QWidget;

namespace unitlink::ui {

// Gives the one-operation routines their window side: the port dialog over
// the main window (cancelled once that window is gone, or on a platform
// where nobody sees windows) and the hourglass pointer, while the guard
// lasts.
common::SeamGuard installLinkWindowHooks(QWidget *mainWindow);

} // namespace unitlink::ui
