// The RPM-dependent setpoints without a window: the curve, the stored
// limit, the graph's axes and the read-out under the pointer.
#include "inputs/RpmSetpoints.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// The upper limit and the axis it must lead to, with the lower limit fixed at 0.
struct AxisCase {
    const char *name;
    double upper;
    int steps;
    int step;
    int markEvery;
};
void PrintTo(const AxisCase &c, std::ostream *os)
{
    *os << c.name;
}
class UpperLimitAxis : public ::testing::TestWithParam<AxisCase> {};
TEST_P(UpperLimitAxis, StepsStepAndMarks)
{
    const AxisCase &c = GetParam();
    const VerticalAxis axis = verticalAxisFor(c.upper, 0);
    EXPECT_EQ(axis.steps, c.steps);
    EXPECT_EQ(axis.step, c.step);
    EXPECT_EQ(axis.markEvery, c.markEvery);
    EXPECT_EQ(axis.bottom, 0);
    // The axis must reach the limit despite the rounded step. For 25 it ends at 10 * 3 = 30, where
    // a step of 2 would stop at 20.
    EXPECT_GE(axis.steps * axis.step, c.upper);
}
// Up to 5 the axis has five steps with a mark at each; 7.5 already gets ten with a mark at every
// second one. 20 and 40 end exactly at the limit, 37 ends at 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperLimitAxis,
    ::testing::Values(AxisCase{"Zero", 0, 5, 1, 1}, AxisCase{"Four", 4, 5, 1, 1},
                      AxisCase{"Five", 5, 5, 1, 1}, AxisCase{"SevenAndAHalf", 7.5, 10, 1, 2},
                      AxisCase{"Ten", 10, 10, 1, 2}, AxisCase{"TwentyHalfGoesToEven", 20, 10, 2, 2},
                      AxisCase{"TwentyFive", 25, 10, 3, 2}, AxisCase{"ThirtySeven", 37, 10, 4, 2},
                      AxisCase{"FortyHalfGoesToEven", 40, 10, 4, 2}),
    [](const auto &info) { return std::string(info.param.name); });

struct NegativeCase {
    const char *name;
    double upper;
    double lower;
};
void PrintTo(const NegativeCase &c, std::ostream *os)
{
    *os << c.name;
}
class NegativeUpperLimit : public ::testing::TestWithParam<NegativeCase> {};
// No exact figures are pinned for negative limits, only that the axis is usable and holds both
// limits. A step of 0 would collapse it to a single value.
TEST_P(NegativeUpperLimit, StepOfAtLeastOneAndBothLimitsOnTheAxis)
{
    const NegativeCase &c = GetParam();
    const VerticalAxis axis = verticalAxisFor(c.upper, c.lower);
    EXPECT_GE(axis.step, 1);
    EXPECT_GT(axis.steps, 0);
    const double top = axis.bottom + double(axis.steps) * axis.step;
    // Both limits are tested against both ends because the lower one can be the larger, as with
    // -12 and 50.
    for (const double limit : {c.upper, c.lower}) {
        EXPECT_LE(axis.bottom, limit);
        EXPECT_GE(top, limit);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, NegativeUpperLimit,
                         ::testing::Values(NegativeCase{"MinusTwelveFromZero", -12, 0},
                                           NegativeCase{"MinusTwelveFromFifty", -12, 50},
                                           NegativeCase{"JustBelowZero", -0.1, -0.2},
                                           NegativeCase{"BothFarBelow", -3000, -3275}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RpmCurve, FourPointsFromStartToEnd)
{
    const QList<QPointF> expected{{100, 2}, {600, 2}, {1200, 4}, {3000, 4}};
    // The curve is flat at 2 from 100 to 600, rises to 4 at 1200 and stays flat to 3000.
    EXPECT_EQ(rpmCurve(2.0, 4.0, 600, 1200), expected);
}

TEST(RpmHorizontalAxis, WidensOnceFromTwoThousandAndOne)
{
    EXPECT_EQ(horizontalStepsAfter(kRpmSteps, 2000), kRpmSteps);
    // 2000 still fits the normal axis and 2001 is the first speed to widen it.
    EXPECT_EQ(horizontalStepsAfter(kRpmSteps, 2001), 12);
    // A lower speed does not narrow the axis again: the current step count is passed in and comes
    // back unchanged.
    EXPECT_EQ(horizontalStepsAfter(12, 1200), 12);
}

TEST(RpmSetpointRules, StoredTenthsHalvesToEvenAndTheFocusRule)
{
    // Limits are stored in tenths, and a half goes to the even neighbour: 22.5 becomes 22, 7.5
    // becomes 8 and -12.5 becomes -12. The inputs are exact in binary, so these are true halves.
    EXPECT_EQ(storedRpmLimit(2.25), 22);
    EXPECT_EQ(storedRpmLimit(0.75), 8);
    EXPECT_EQ(storedRpmLimit(-1.25), -12);
    // Equal setpoints are in order; only a lower one above the upper one is refused.
    EXPECT_TRUE(setpointsInOrder(3, 3));
    EXPECT_TRUE(setpointsInOrder(2, 3));
    EXPECT_FALSE(setpointsInOrder(4, 3));
}

TEST(RpmCursorReadout, NoDecimalsForTheSpeedOneForTheValueEmptyWithoutOne)
{
    const CursorReadout shown = cursorReadout(1234.6, 2.26, QLocale::c());
    // 1234.6 is rounded to 1235, not cut off, and shown without a group separator.
    EXPECT_EQ(shown.rpm, "1235");
    EXPECT_EQ(shown.value, "2.3");
    // The locale supplies the decimal sign, so the value reads "3,5" here.
    const CursorReadout german = cursorReadout(1500, 3.5, QLocale(QLocale::German));
    EXPECT_EQ(german.value, "3,5");
    // kNoCursorValue must give empty texts, not a formatted number.
    const CursorReadout none = cursorReadout(kNoCursorValue, kNoCursorValue);
    EXPECT_TRUE(none.rpm.isEmpty());
    EXPECT_TRUE(none.value.isEmpty());
}

} // namespace
