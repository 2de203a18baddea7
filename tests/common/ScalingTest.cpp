/*
 * Pins down how a J1939 signal's size, resolution, offset and maximum become the shift, subtrahend
 * and value range. The fixture feeds one calculation at a time and keeps its outputs, status and
 * trace lines as members, which the tests then compare with worked numbers. Refused inputs must
 * set a status and leave the four outputs alone. The rounding helper and the refusal texts are
 * tested without the fixture.
 */
#include "common/J1939Scaling.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace {

class J1939ScalingFactors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process. It is set to C so that numbers
        // formatted through it read the same on any machine, and TearDown puts the old one back
        // for later tests.
        saved = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(saved); }

    // Runs one calculation, collecting its trace lines.
    bool calculate(std::int16_t size, double resolution, double offset, double maximum)
    {
        // One test may calculate several times, so lines of the previous run must go before the
        // new trace is compared.
        lines.clear();
        return common::j1939::calculateJ1939Scaling(size, resolution, offset, maximum, valMin, valMax, jShr,
                                                    jSub, status,
                                                    [this](const QString &line) { lines.append(line); });
    }

    QLocale saved;
    QStringList lines;
    // Start values that no worked case expects as a result, so the refusal test can tell an
    // untouched output from a written one.
    std::int32_t valMin = -7, valMax = -7;
    std::uint8_t jShr = 77, jSub = 77;
    std::int16_t status = 0;
};

} // namespace

TEST_F(J1939ScalingFactors, WorkedCases)
{
    // In the first case the offset is 40 counts, and two shifts to the left make it 40 * 4 = 160,
    // the subtrahend. The range is the raw span in tenths: 255 * 1 * 10 = 2550. In the second case
    // 65535 * 0.125 * 10 = 81918.75. In the third, 273 / 0.03125 = 8736 counts, shifted right by
    // 6, give 136.5.
    const struct {
        std::int16_t size;
        double resolution, offset, maximum;
        int shr, sub, min, max;
    } cases[] = {
        {1, 1, -40, 210, 0, 160, 0, 2550},
        {2, 0.125, 0, 8031.875, 6, 0, 0, 81919},          // 81918.75 rounded
        {2, 0.03125, -273, 1734.96875, 6, 136, 0, 20480}, // sub 136.5: a half to even
        {2, 1, -125, 125, 33, 250, 0, 5110},              // second pass, shift left by 1
        {1, 1, -273, -18, 0, 255, 0, 2550},               // sub 1092 coded as 255
        {2, 1, -273, 200, 33, 254, 0, 5110},              // sub 546 coded as 254
        {1, 0.4, 0, 100, 0, 0, 0, 1020},
        {1, 1, 0, 250, 0, 0, 0, 2550},
        {2, 0.05, 0, 3212.75, 6, 0, 0, 32768}, // 32767.5: a half to even
    };
    for (const auto &c : cases) {
        // The status member outlives each pass of the loop, so it is cleared to keep one case from
        // failing the next.
        status = 0;
        ASSERT_TRUE(calculate(c.size, c.resolution, c.offset, c.maximum)) << c.size << " " << c.maximum;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(jShr, c.shr) << c.maximum;
        EXPECT_EQ(jSub, c.sub) << c.maximum;
        EXPECT_EQ(valMin, c.min) << c.maximum;
        EXPECT_EQ(valMax, c.max) << c.maximum;
    }
}

TEST_F(J1939ScalingFactors, TracesEachStep)
{
    // The resulting maximum is what the full 8 bits can express: 255 * 1 - 40 = 215, a little
    // above the 210 asked for.
    ASSERT_TRUE(calculate(1, 1, -40, 210));
    EXPECT_EQ(lines, QStringList({"Uses 8 bits", "Resulting max is 215", "Extraleft = 0", "Totalleft = 2",
                                  "j_sub  = 160", "", "val_min  = 0", "val_max  = 2550", "j_shr  = 0"}));

    // The first pass wants to subtract 125 * 4 = 500, which does not fit in a byte. The second
    // pass shifts by one bit less and arrives at 125 * 2 = 250.
    ASSERT_TRUE(calculate(2, 1, -125, 125));
    EXPECT_EQ(lines, QStringList({"Uses 8 bits", "Resulting max is 130", "Extraleft = 2", "Totalleft = 2",
                                  "Cannot subtract 500", "Extraleft = 1", "Totalleft = 1",
                                  "Adjusted resulting max is 511", "j_shr  = JF_LEFT+1", "j_sub  = 250", "",
                                  "val_min  = 0", "val_max  = 5110", "j_shr  = 33"}));

    // Only the opening lines are compared. The full range is 65535 * 0.125 = 8191.875, and the
    // negative Extraleft means a shift to the right, the 6 of the worked case.
    ASSERT_TRUE(calculate(2, 0.125, 0, 8031.875));
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Uses 16 bits", "Resulting max is 8191.875", "Extraleft = -6"}));
}

TEST_F(J1939ScalingFactors, RefusalsLeaveTheOutputsUntouched)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An empty or reversed range and a NaN or infinite input are not computable, while a range too
    // wide for the signal has too many bits. In the last case 1e290 is large enough to survive
    // being added to -1e300, so the range is huge rather than empty.
    const struct {
        std::int16_t size;
        double resolution, offset, maximum;
        std::int16_t status;
        QStringList trace;
    } cases[] = {
        {1, 0, 0, 100, common::j1939::kStatusZeroResolution, {}},
        {1, 1, 0, 300, common::j1939::kStatusTooManyBits, {"Error! Uses more than 16 bits. Cannot be used!"}},
        {2,
         1,
         0,
         70000,
         common::j1939::kStatusTooManyBits,
         {"Error! Uses more than 16 bits. Cannot be used!"}},
        // Wider signals still reach the unit as at most 16 bits.
        {4,
         0.05,
         0,
         210554060.75,
         common::j1939::kStatusTooManyBits,
         {"Error! Uses more than 16 bits. Cannot be used!"}},
        {0, 1, 0, 1, common::j1939::kStatusTooManyBits, {"Error! Uses more than 16 bits. Cannot be used!"}},
        {1, 1, 100, 100, common::j1939::kStatusNotComputable, {}},
        {1, 1, 100, 50, common::j1939::kStatusNotComputable, {}},
        {1, nan, 0, 100, common::j1939::kStatusNotComputable, {}},
        {1, 1, 0, inf, common::j1939::kStatusNotComputable, {}},
        {2,
         1,
         -1e300,
         -1e300 + 1e290,
         common::j1939::kStatusTooManyBits,
         {"Error! Uses more than 16 bits. Cannot be used!"}},
    };
    for (const auto &c : cases) {
        status = 0;
        EXPECT_FALSE(calculate(c.size, c.resolution, c.offset, c.maximum)) << c.size << " " << c.maximum;
        EXPECT_EQ(status, c.status) << c.maximum;
        EXPECT_EQ(lines, c.trace) << c.maximum;
        // The start values are never set again inside the loop, so an output written by one case
        // would also show in those after it.
        EXPECT_EQ(valMin, -7);
        EXPECT_EQ(valMax, -7);
        EXPECT_EQ(jShr, 77);
        EXPECT_EQ(jSub, 77);
    }
}

TEST_F(J1939ScalingFactors, HugeNegativeOffsetsEndInsteadOfLooping)
{
    // The offset in counts is far beyond what any shift can bring below 256.
    status = 0;
    // The range itself fits, at 0.05 / 1e-6 = 50000 counts, so the bit check does not end the
    // calculation. The offset is 1e9 / 1e-6 = 1e15 counts.
    EXPECT_FALSE(calculate(2, 1e-6, -1e9, -1e9 + 0.05));
    EXPECT_EQ(status, common::j1939::kStatusNotComputable);
}

TEST(J1939Scaling, TimesPowerOfTwoRoundsHalfToEvenAndRefusesOverflow)
{
    // Halves go to the even neighbour: 3 / 2 = 1.5 and 5 / 2 = 2.5 both give 2, and 1 / 2 gives 0.
    // The exponent 31 overflows for 1 but not for -1, because the 32-bit range reaches one further
    // below zero. Overflow yields 0, the same result as a value that shrinks away.
    const struct {
        std::int32_t factor;
        std::int16_t exponent;
        std::int32_t result;
    } cases[] = {
        {1, 0, 1},
        {1, 3, 8},
        {1, 30, 1 << 30},
        {1, 31, 0},
        {-1, 31, std::numeric_limits<std::int32_t>::min()},
        {3, -1, 2},
        {5, -1, 2},
        {1, -1, 0},
        {7, -2, 2},
        {1, 1000, 0},
        {1, -1000, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::j1939::timesPowerOfTwo(c.factor, c.exponent), c.result)
            << c.factor << " " << c.exponent;
}

TEST(J1939Scaling, RefusalTexts)
{
    // This wording differs from the trace line for the same refusal, "Can not" against "Cannot",
    // so neither text can be checked through the other.
    EXPECT_EQ(common::j1939::scalingRefusalText(common::j1939::kStatusTooManyBits),
              "Uses more than 16 bits. Can not be used!");
    EXPECT_EQ(common::j1939::scalingRefusalText(common::j1939::kStatusZeroResolution),
              "Unknown error in calculation -1");
}
