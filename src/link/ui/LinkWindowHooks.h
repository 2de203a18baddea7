#pragma once

class QWidget;

namespace unitlink::ui {

// Gives the one-operation routines their window side: the port dialog over
// the main window (cancelled once that window is gone, or on a platform
// where nobody sees windows) and the hourglass pointer. Called once at
// start-up.
void installLinkWindowHooks(QWidget *mainWindow);

} // namespace unitlink::ui
