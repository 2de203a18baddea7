#pragma once

// The screen's available area and restoring a window's saved position
// inside it (see common/WindowPlacement.h for the rule).

#include <QPoint>
#include <QRect>

class QWidget;

namespace common::ui {

// The available area (the screen without panels and task bars) of the
// screen that shows the widget, or of the primary screen; in pixels.
// An empty rectangle when there is no screen.
QRect getWorkArea(const QWidget *near = nullptr);

// The same area in twips (1/1440 inch), at the screen's resolution.
QRect getWorkAreaTwips(const QWidget *near = nullptr);

// Moves the window's top-left corner to the saved position, kept wholly
// inside the available area.
void restoreWindowPlacement(QWidget *window, QPoint saved);

} // namespace common::ui
