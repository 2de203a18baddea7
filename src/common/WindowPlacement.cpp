#include "WindowPlacement.h"

#include <cmath>

namespace common {

namespace {

// One axis of the placement: the area runs from `start` for `length`.
// Saved positions come from a settings file, so the sums are made wide
// enough for any int.
int placeOnAxis(int requested, int windowLength, int start, int length)
{
    const long long end = static_cast<long long>(start) + length;
    const long long wanted = requested < start ? start : requested;
    if (wanted + windowLength < end)
        return static_cast<int>(wanted);
    if (static_cast<long long>(length) - windowLength < 0)
        return start;
    return static_cast<int>(end - windowLength);
}

} // namespace

QPoint placeWindow(QPoint requested, QSize frameSize, const QRect &workArea)
{
    return QPoint(placeOnAxis(requested.x(), frameSize.width(), workArea.left(), workArea.width()),
                  placeOnAxis(requested.y(), frameSize.height(), workArea.top(), workArea.height()));
}

QRect workAreaTwips(const QRect &pixels, double twipsPerPixelX, double twipsPerPixelY)
{
    const auto scale = [](int value, double factor) { return static_cast<int>(std::lround(value * factor)); };
    return QRect(scale(pixels.left(), twipsPerPixelX), scale(pixels.top(), twipsPerPixelY),
                 scale(pixels.width(), twipsPerPixelX), scale(pixels.height(), twipsPerPixelY));
}

double twipsPerPixel(double dotsPerInch)
{
    return dotsPerInch > 0.0 ? 1440.0 / dotsPerInch : 15.0;
}

} // namespace common
