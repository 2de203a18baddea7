#pragma once

// The rules of the RPM-dependent setpoints: the stored limit, the curve
// between the two setpoints, the axes of its graph and the read-out under
// the pointer. The graph widgets only draw what these give.

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

namespace inputs {

// Engine speeds where the curve starts and ends.
inline constexpr double kCurveStartRpm = 100;
inline constexpr double kCurveEndRpm = 3000;

// The limit keeps L0 up to the lower engine speed, L1 from the upper one
// on, and joins the two between them: (100, L0), (P0, L0), (P1, L1),
// (3000, L1).
QList<QPointF> rpmCurve(double lowerLimit, double upperLimit, double lowerRpm, double upperRpm);

// A typed setpoint in tenths of the unit (halves to the even neighbour).
qint32 storedRpmLimit(double typed);

// The vertical axis: `steps` steps of `step` from `bottom`, a scale mark on
// every `markEvery`th step.
struct VerticalAxis {
    int steps = 5;
    int step = 1;
    int markEvery = 1;
    int bottom = 0;
    bool operator==(const VerticalAxis &) const = default;
};
// From 0 to at least the upper limit: up to 5 in 5 steps of 1, up to 10 in
// 10 steps of 1, above in 10 steps of L1 / 10 + 0.5 (halves to even). An
// upper limit below 0 would give no step at all: the axis then takes a
// step of at least 1 and reaches down and up far enough for both limits.
VerticalAxis verticalAxisFor(double upperLimit, double lowerLimit);

// The horizontal axis of the page's graph: 8 steps of 250 RPM, widened once
// to 12 when the upper engine speed reaches 2001, and never narrowed again.
inline constexpr int kRpmStep = 250;
inline constexpr int kRpmSteps = 8;
inline constexpr int kWideRpmSteps = 12;
inline constexpr int kWidenFromRpm = 2001;
int horizontalStepsAfter(int currentSteps, int upperRpm);

// The zoom window's own horizontal axis: 13 steps of 250 (0 to 3250 RPM).
inline constexpr int kZoomRpmSteps = 13;

// Entering a setpoint box clears the status text only while the pair is in
// order (equal values included).
bool setpointsInOrder(double lower, double upper);

// What the graph reports where there is no value under the pointer.
inline constexpr double kNoCursorValue = -1e9;
// The read-out of the zoom window: engine speed without decimals, value
// with one, in the user's number format; both empty without a value.
struct CursorReadout {
    QString rpm;
    QString value;
};
CursorReadout cursorReadout(double rpm, double value, const QLocale &locale = QLocale());

} // namespace inputs
