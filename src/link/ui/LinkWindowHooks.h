#pragma once

class QWidget;

namespace unitlink::ui {

// Gives the one-operation routines their window side: the port dialog over
// the main window and the hourglass pointer. Called once at start-up.
void installLinkWindowHooks(QWidget *mainWindow);

} // namespace unitlink::ui
