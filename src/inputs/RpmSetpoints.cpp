/*
 * Computes the numbers behind a graph of RPM-dependent setpoints: curve points, axis scales and
 * read-out texts. No state is kept here, so horizontalStepsAfter takes the current step count from
 * its caller and returns the next one.
 */
#include "RpmSetpoints.h"

#include "common/LeadingNumber.h"

#include <algorithm>
#include <cmath>

namespace inputs {

namespace {
constexpr int kShortAxisTop = 5;
constexpr int kTenStepTop = 10;
constexpr int kTenSteps = 10;
} // namespace

QList<QPointF> rpmCurve(double lowerLimit, double upperLimit, double lowerRpm, double upperRpm)
{
    return {{kCurveStartRpm, lowerLimit},
            {lowerRpm, lowerLimit},
            {upperRpm, upperLimit},
            {kCurveEndRpm, upperLimit}};
}

qint32 storedRpmLimit(double typed)
{
    return qint32(common::roundToInt64((long double)typed * 10));
}

VerticalAxis verticalAxisFor(double upperLimit, double lowerLimit)
{
    // The boxes hold at most a few thousand; anything else draws as 0.
    const auto held = [](double v) { return std::isfinite(v) && std::abs(v) < 1e6 ? v : 0.0; };
    upperLimit = held(upperLimit);
    lowerLimit = held(lowerLimit);
    if (upperLimit >= 0 && upperLimit <= kShortAxisTop)
        return {5, 1, 1, 0};
    if (upperLimit > kShortAxisTop && upperLimit <= kTenStepTop)
        return {kTenSteps, 1, 2, 0};
    // An upper limit of 57 gives 5.7 + 0.5 = 6.2, so a step of 6 and an axis up to 60. The lower
    // limit plays no part until the upper one is negative.
    if (upperLimit > kTenStepTop)
        return {kTenSteps, int(common::roundToInt64((long double)upperLimit / 10 + 0.5L)), 2, 0};
    // Below 0: cover 0 and both limits with whole steps of at least 1.
    const double low = std::min({0.0, upperLimit, lowerLimit});
    // The upper limit is below 0 by now, so only the lower one can raise the top.
    const double high = std::max(0.0, lowerLimit);
    VerticalAxis axis;
    axis.markEvery = 2;
    axis.step = std::max(1, int(common::roundToInt64((long double)(high - low) / 10 + 0.5L)));
    axis.bottom = int(std::floor(low / axis.step)) * axis.step;
    axis.steps = kTenSteps;
    // Rounding the bottom down can leave the top short: limits of -0.5 (upper) and 9.4 (lower)
    // give step 1 and bottom -1, ten steps end at 9, and an eleventh is added.
    while (axis.bottom + double(axis.steps) * axis.step < high)
        ++axis.steps;
    return axis;
}

int horizontalStepsAfter(int currentSteps, int upperRpm)
{
    return upperRpm >= kWidenFromRpm ? kWideRpmSteps : currentSteps;
}

bool setpointsInOrder(double lower, double upper)
{
    return lower <= upper;
}

CursorReadout cursorReadout(double rpm, double value, const QLocale &locale)
{
    if (rpm == kNoCursorValue && value == kNoCursorValue)
        return {};
    return {locale.toString(rpm, 'f', 0), locale.toString(value, 'f', 1)};
}

} // namespace inputs
