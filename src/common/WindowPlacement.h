#pragma once

// Where a window goes when its saved position is restored: wholly inside
// the screen's available area (the screen without panels and task bars),
// moved only as far as needed. Plain arithmetic, so no window is needed.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace common {

// The top-left corner for a window of the given frame size placed at
// `requested` and kept inside `workArea`:
// - a corner left of (above) the area moves to its left (top) edge;
// - a window that would reach past the right (bottom) edge moves back so
//   that it ends at that edge;
// - a window wider (taller) than the area goes to its left (top) edge.
QPoint placeWindow(QPoint requested, QSize frameSize, const QRect &workArea);

// A rectangle in pixels turned into twips (1/1440 inch): left and width
// times the horizontal, top and height times the vertical twips per pixel,
// each rounded to a whole number.
QRect workAreaTwips(const QRect &pixels, double twipsPerPixelX, double twipsPerPixelY);

// Twips per pixel at a resolution in dots per inch (15 at 96 dpi).
double twipsPerPixel(double dotsPerInch);

} // namespace common
