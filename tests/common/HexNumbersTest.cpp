/*
 * Pins down the conversion between numbers and upper case hexadecimal text, and the splitting of a
 * 16-bit word into bytes. Text that is not hexadecimal reads as 0, while a number too large for a
 * double reads as -1. In the other direction the width is a minimum: it pads with zeros but does
 * not shorten 4096.
 */
#include "common/HexNumbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace common;

// The 300 digits at the end make 1200 bits, and a double ends just below 2 to the power of 1024.
TEST(HexNumbers, HexToNumber)
{
    struct Case {
        const char *text;
        double expected;
    } const cases[] = {
        {"1F", 31},
        {"0", 0},
        {"FFFFFFFF", 4294967295.0},
        {"FF00000001", 1095216660481.0}, // beyond 32 bits
        {"  1F  ", 31},                  // blanks trimmed
        {"1f", 0},                       // lower case is not a digit
        {"1G", 0},
        {"-1", 0},
        {"1 F", 0},
        {"", 0},
        {"   ", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(hexToNumber(c.text), c.expected);
    }
    // Too long for a double.
    EXPECT_EQ(hexToNumber(QString(300, QLatin1Char('F'))), -1.0);
}

TEST(HexNumbers, NumberToHex)
{
    // Negative numbers and 1e16 leave nothing but the padding, so -5 gives "00" at width 2 and an
    // empty text at width 0. Doubles of this size are 2 apart, so 1e16 - 2 is the last one below
    // the limit. A fraction is cut off, not rounded.
    struct Case {
        double value;
        int width;
        const char *expected;
    } const cases[] = {
        {255, 4, "00FF"}, {0, 0, "0"},
        {0, 3, "000"},    {-5, 2, "00"},
        {-5, 0, ""},      {4096, 2, "1000"},
        {10, 0, "A"},     {4294967295.0, 0, "FFFFFFFF"},
        {1e16, 2, "00"},  {1e16 - 2, 0, "2386F26FC0FFFE"},
        {31.9, 0, "1F"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberToHex(c.value, c.width), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(numberToHex(std::numeric_limits<double>::quiet_NaN(), 1), "0");
}

TEST(HexNumbers, HexRoundTrip)
{
    // The largest value is FF00000001, which fills the ten digits exactly; the others come back
    // through leading zeros.
    for (const double value : {1.0, 171.0, 65535.0, 1095216660481.0})
        EXPECT_DOUBLE_EQ(hexToNumber(numberToHex(value, 10)), value);
}

TEST(HexNumbers, TwoDigitHex)
{
    EXPECT_EQ(twoDigitHex(0), "00");
    EXPECT_EQ(twoDigitHex(5), "05");
    EXPECT_EQ(twoDigitHex(10), "0A");
    EXPECT_EQ(twoDigitHex(150), "96");
    EXPECT_EQ(twoDigitHex(255), "FF");
    EXPECT_EQ(twoDigitHex(256), "100");
    EXPECT_EQ(twoDigitHex(300), "12C");
}

TEST(HexNumbers, BytesOfAWord)
{
    // 4660 is 0x1234, so the bytes are 0x12 = 18 and 0x34 = 52.
    EXPECT_EQ(highByte(4660), 18);
    EXPECT_EQ(lowByte(4660), 52);
    EXPECT_EQ(highByte(65535), 255);
    EXPECT_EQ(lowByte(0), 0);
    // Outside a word there is no byte to give.
    EXPECT_FALSE(highByte(70000).has_value());
    EXPECT_FALSE(lowByte(-1).has_value());
    EXPECT_FALSE(highByte(-256).has_value());
}
