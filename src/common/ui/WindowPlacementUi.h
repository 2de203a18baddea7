#pragma once

// The screen's available area and restoring a window's saved position
// inside it (see common/WindowPlacement.h for the rule).

#include <QMargins>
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

// The frame the window manager puts around a window: the real one once the
// window is shown and decorated; before that (a window manager decorates a
// window only after it is shown) the title bar and borders the style draws.
QMargins frameMargins(const QWidget &window);

// Moves the window's top-left corner to the saved position, kept wholly
// inside the available area, frame included.
void restoreWindowPlacement(QWidget *window, QPoint saved);

} // namespace common::ui
