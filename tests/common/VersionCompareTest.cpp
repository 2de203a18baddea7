/*
 * Checks how version texts are ordered and turned into numbers, and how a number is read from the
 * start of a text. A version is compared by its major first and then by the minor as a whole
 * number, not as a decimal fraction. The comparison has to be exact for numbers of any length
 * shown here, while versionToNumber packs the parts into 64 bits and stops at the limits of that
 * type.
 */
#include "common/VersionCompare.h"
#include "common/LeadingNumber.h"

#include <gtest/gtest.h>

#include <limits>

using namespace common;

TEST(VersionCompare, OrdersMajorThenWholeMinor)
{
    struct Case {
        const char *a;
        const char *b;
        int expected;
    } const cases[] = {
        {"6.5", "6.40", -1}, // minor 5 is below minor 40
        {"6.05", "6.5", 0},       {"6.53", "6.52", 1},   {"2.10", "3.0", -1}, {" 6.39", "6.39", 0},
        {"6.39 ", " 6.39", 0},    {"N/A", "6.39", -1}, // unknown lies below every real version
        {"N/A", "", 0},           {"abc", "0.0", 0},     {"3.50", "4", -1}, // no point: whole major, minor 0
        {"6.10", "6", 1},         {"6.40.1", "6.40", 1}, // the rest after the first point reads as 40.1
        {"6.40.1", "6.40.2", -1}, {"6.4a", "6.4", 0},    // the number at the start of the minor counts
        {".5", "0.5", 0},         {"10.0", "9.99", 1},   {"-1.0", "0.0", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(compareVersion(c.a, c.b), c.expected);
        // Swapping the two versions must turn the sign round; an expected 0 stays 0.
        EXPECT_EQ(compareVersion(c.b, c.a), -c.expected);
    }
}

TEST(VersionCompare, FirmwareGateOf639)
{
    // 6.100 passes because its minor 100 is above 39, although as a decimal fraction it would lie
    // below 6.39.
    for (const char *passes : {"6.39", "6.40", "7.0", "6.100"})
        EXPECT_GE(compareVersion(passes, "6.39"), 0) << passes;
    for (const char *fails : {"6.5", "N/A", "", "6.38", "5.99"})
        EXPECT_LT(compareVersion(fails, "6.39"), 0) << fails;
}

TEST(VersionCompare, LargeNumbersCompareExactly)
{
    // Far beyond 16, 32 and 64 bits; no overflow, no loss of digits.
    EXPECT_EQ(compareVersion("70000.1", "69999.9"), 1);
    // 4294967296 is 2 to the power of 32; cut to 32 bits it would be 0 and wrongly come out as the
    // smaller one.
    EXPECT_EQ(compareVersion("4294967296.0", "4294967295.99"), 1);
    EXPECT_EQ(compareVersion("6.99999999999999999999", "6.99999999999999999998"), 1);
    EXPECT_EQ(compareVersion("123456789012345678901234567890.1", "123456789012345678901234567890.1"), 0);
    EXPECT_EQ(compareVersion("123456789012345678901234567891.0", "123456789012345678901234567890.9"), 1);
    // 9007199254740993 is 2 to the power of 53 plus 1, which a double rounds to the other
    // version's major.
    EXPECT_EQ(compareVersion("9007199254740993.0", "9007199254740992.0"),
              1); // not equal as doubles would say
}

TEST(VersionCompare, VersionToNumber)
{
    struct Case {
        const char *version;
        std::int64_t expected;
    } const cases[] = {
        {"6.40", 6040000}, {"6.5", 6005000},    {"2", 2000000},        {"3.5.7", 3005070},   {"N/A", 0},
        {"", 0},           {" 6.40 ", 6040000}, {"6.40.1.9", 6040010}, {"1.2.3.4", 1002030}, {"6.", 6000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(versionToNumber(c.version), c.expected);
    }
}

TEST(VersionCompare, VersionToNumberHasRoomForLargeMajors)
{
    // A major of 2148 or more no longer fits 32 bits.
    EXPECT_EQ(versionToNumber("2148.0"), 2148000000LL);
    EXPECT_EQ(versionToNumber("70000.12.3"), 70000012030LL);
    EXPECT_EQ(versionToNumber("9000000000000.1"), 9000000000000001000LL);
    // Beyond 64 bits the number is held at the largest one, never wraps.
    EXPECT_EQ(versionToNumber("99999999999999999999.0"), std::numeric_limits<std::int64_t>::max());
    // The major times 1000000 still fits here; adding 775807 times 1000 goes past the largest
    // value. The limit must therefore hold for the sum as well as for the product.
    EXPECT_EQ(versionToNumber("9223372036854.775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(versionToNumber("-99999999999999999999"), std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(versionToNumber("2147.999"), versionToNumber("2148.0"));
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char *text;
        // Reading stops where the number cannot go on: "1,5" gives 1 because a comma is no decimal
        // point, and the blank after the sign in "- 3" leaves no number, so 0.
        double expected;
    } const cases[] = {
        {"3", 3},  {"  42abc", 42}, {"\t7", 7},    {"COM3", 0}, {"", 0},    {"-12", -12},
        {"+5", 5}, {"1.5x", 1.5},   {".25", 0.25}, {"1,5", 1},  {"- 3", 0}, {"007", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingFixedPointNumber(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(LeadingNumber, WholeNumberInRange)
{
    EXPECT_EQ(leadingWholeNumber(u"3", 0, 10), 3);
    EXPECT_EQ(leadingWholeNumber(u"2.5", 0, 10), 2); // ties to the even number
    EXPECT_EQ(leadingWholeNumber(u"3.5", 0, 10), 4);
    // A number outside the range gives no value; it is not moved to the nearer limit.
    EXPECT_EQ(leadingWholeNumber(u"11", 0, 10), std::nullopt);
    EXPECT_EQ(leadingWholeNumber(u"-1", 0, 10), std::nullopt);
    // 400 nines exceed the range of a double, about 1.8e308, and must still end as no value.
    EXPECT_EQ(leadingWholeNumber(QString(400, QLatin1Char('9')), 0, 10), std::nullopt);
}
