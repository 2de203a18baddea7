/*
 * Checks the daily service password, the split of an engine-hours reading, the layout of the saved
 * unit log and the growth of the log's progress range. Each test hands fixed inputs to the code in
 * unitlink and compares the result with literals, so no unit or serial line takes part. The
 * password tests pass in the date as well, which keeps the real day out of the result.
 */
#include "link/ServiceCode.h"
#include "link/EngineHours.h"
#include "link/UnitLogText.h"

#include <gtest/gtest.h>

namespace {

// Replaces just the two fields the expected codes depend on, so the tests hold whatever prefix and
// exponent are built in.
unitlink::UnitConstants constants(QChar prefix, int exponent)
{
    unitlink::UnitConstants c = unitlink::builtInUnitConstants();
    c.serviceCodePrefix = prefix;
    c.serviceCodeExponent = exponent;
    return c;
}

TEST(ServiceCode, IsThePrefixThreeTimesADashAndTheDayToThePower)
{
    EXPECT_EQ(unitlink::serviceCode(QDate(2026, 3, 7), constants('K', 3)), "KKK-343");
    // 31 to the 12th needs 60 bits: it fits a signed 64-bit integer but not the 53-bit precision
    // of a double, so the power must be computed in integers to keep the last digits.
    EXPECT_EQ(unitlink::serviceCode(QDate(2026, 3, 31), constants('q', 12)), "qqq-787662783788549761");
    EXPECT_EQ(unitlink::serviceCode(QDate(), constants('K', 3)), "");
}

TEST(ServiceCode, IsAcceptedInAnyCaseOnlyOnItsDay)
{
    const auto c = constants('K', 3);
    const QDate today(2026, 3, 7);
    EXPECT_TRUE(unitlink::isServicePassword("kkk-343", today, c));
    EXPECT_TRUE(unitlink::isServicePassword("kKk-343", today, c));
    // The code of the 6th is KKK-216, since 6 cubed is 216.
    EXPECT_FALSE(unitlink::isServicePassword(unitlink::serviceCode(today.addDays(-1), c), today, c))
        << "yesterday's code";
    EXPECT_FALSE(unitlink::isServicePassword("", today, c));
    EXPECT_FALSE(unitlink::isServicePassword("KKK-343 ", today, c));
}

TEST(EngineHoursReading, SplitsIntoTenThousandsAndRemainder)
{
    using Split = std::array<std::int64_t, 2>;
    EXPECT_EQ(unitlink::splitEngineHours(123456), Split({12, 3456}));
    EXPECT_EQ(unitlink::splitEngineHours(9999), Split({0, 9999}));
    EXPECT_EQ(unitlink::splitEngineHours(10000), Split({1, 0}));
    EXPECT_EQ(unitlink::splitEngineHours(1000000), Split({100, 0}));
    EXPECT_EQ(unitlink::splitEngineHours(0), Split({0, 0}));
}

TEST(EngineHoursReading, OutsideTheUnitsRangeIsRefused)
{
    EXPECT_FALSE(unitlink::splitEngineHours(-1)) << "a failed read";
    EXPECT_FALSE(unitlink::splitEngineHours(1000001));
}

TEST(UnitLogText, HasItsHeadingsAnswersAndUnderlinedDateLines)
{
    const QString text =
        unitlink::unitLogText("01.02.26 10:11:12", {"info\r\n", "count", "log"}, "01.02.26 10:11:20");
    const QString start = "Receive log started 01.02.26 10:11:12";
    const QString end = "Receive log completed 01.02.26 10:11:20";
    EXPECT_EQ(text, start + "\r\n" + QString(start.size(), '=') + "\r\n\r\n\r\n" +
                        "Information\r\n-----------\r\n\r\ninfo\r\n" +
                        "\r\n\r\nCounters\r\n--------\r\n\r\ncount" + "\r\n\r\nLog\r\n---\r\n\r\nlog" +
                        "\r\n\r\n" + QString(end.size(), '=') + "\r\n" + end);
}

TEST(UnitLogText, AnswerBytesAreTakenOneCharacterEachAndControlsByName)
{
    // The length 11 is given because the array would otherwise end before the NUL, its second
    // byte.
    const QString text =
        unitlink::unitLogText("a", {QByteArray("\xe4\x00z\x1b[\x07\x7f\tx\r\n", 11), {}, {}}, "b");
    // A NUL cut the text short on the clipboard and in editors; an escape
    // drives the terminal that shows the saved file.
    EXPECT_TRUE(text.contains(QString::fromUtf8("\xc3\xa4") + "<NUL>z<ESC>[<0x07><DEL>\tx\r\n"))
        << text.toStdString();
}

TEST(LogProgress, MaximumGrowsByTwoThousandWhenTheCountReachesIt)
{
    unitlink::LogProgress progress;
    EXPECT_EQ(progress.maximum, 4000);
    for (int i = 0; i < 4000; ++i)
        progress.arrival();
    EXPECT_EQ(progress.maximum, 4000);
    // Reaching 4000 of 4000 leaves the maximum alone; the arrival after that raises it.
    progress.arrival();
    EXPECT_EQ(progress.value, 4001);
    EXPECT_EQ(progress.maximum, 6000);
    for (int i = 0; i < 2000; ++i)
        progress.arrival();
    EXPECT_EQ(progress.maximum, 8000);
}

} // namespace
