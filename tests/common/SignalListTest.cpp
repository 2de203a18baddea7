/*
 * Checks the hex form of signal keys and the map that ties each key to its position in a list.
 * Keys are 40-bit numbers carried in a double, which holds them exactly, and are written as ten
 * hex digits. The map is filled from such texts and then asked in both directions, including for
 * entries it lacks or has refused.
 */
#include "common/HexNumbers.h"
#include "common/SignalMap.h"

#include <gtest/gtest.h>

TEST(SignalKeyHex, ToHexPadsButNeverCuts)
{
    // The width is a minimum: 4096 needs four digits and keeps them at width 2. Negative or too
    // large values give only the padding, so -5 at width 2 is "00" and -1 at width 0 is empty.
    // Fractions are cut off, as in 3.9.
    const struct {
        double value;
        int width;
        const char *text;
    } cases[] = {
        {255, 4, "00FF"},
        {0, 0, "0"},
        {-5, 2, "00"},
        {4096, 2, "1000"},
        {10, 2, "0A"},
        {1e16, 3, "000"},
        {-1, 0, ""},
        {double(0x18FEEE0001LL), 10, "18FEEE0001"},
        {double(0xFFFFFFFFFFLL), 10, "FFFFFFFFFF"},
        {3.9, 1, "3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::numberToHex(c.value, c.width), c.text) << c.value;
}

TEST(SignalKeyHex, FromHexTakesUpperCaseDigitsOnly)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"1F", 31},   {"1f", 0}, {"   ", 0}, {"", 0},
        {" 0A ", 10}, {"1G", 0}, {"-1", 0},  {"18FEEE0001", double(0x18FEEE0001LL)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::hexToNumber(c.text), c.value) << c.text;
    // 300 digits F come to about 2 to the power of 1200, beyond the range of a double, and are
    // reported as -1 rather than as infinity.
    EXPECT_EQ(common::hexToNumber(QString(300, QChar('F'))), -1.0);
}

TEST(SignalList, MapsPositionsAndKeysBothWays)
{
    common::SignalMap list;
    ASSERT_TRUE(list.addJDataHex("18FEEE0001", 3));
    ASSERT_TRUE(list.addJDataHex("0CF0040004", 0));
    EXPECT_EQ(list.getJData(3), double(0x18FEEE0001LL));
    EXPECT_EQ(list.getJDataPosition(double(0x18FEEE0001LL)), 3);
    EXPECT_EQ(list.getJDataPosition(double(0x0CF0040004LL)), 0);
    // An unused position answers 0.0, so 0.0 cannot serve as a key, and looking it up below finds
    // nothing.
    EXPECT_EQ(list.getJData(7), 0.0);
    // A key the list lacks selects nothing rather than the first entry.
    EXPECT_EQ(list.getJDataPosition(double(0x18FEEE0002LL)), -1);
    EXPECT_EQ(list.getJDataPosition(0.0), -1);
}

TEST(SignalList, KeyTextsMustBeTenUpperCaseDigits)
{
    common::SignalMap list;
    // Without its leading zeros the key is never found by value, though its value is recorded.
    ASSERT_TRUE(list.addJDataHex("CF0040004", 0));
    EXPECT_EQ(list.getJData(0), double(0x0CF0040004LL));
    // The lookup goes by the ten-digit text 0CF0040004, which does not match the nine digits that
    // were added.
    EXPECT_EQ(list.getJDataPosition(double(0x0CF0040004LL)), -1);

    // Lower-case letters record the value 0, while the key is found regardless of case.
    ASSERT_TRUE(list.addJDataHex("18feee0001", 1));
    EXPECT_EQ(list.getJData(1), 0.0);
    EXPECT_EQ(list.getJDataPosition(double(0x18FEEE0001LL)), 1);
}

TEST(SignalList, RefusesDuplicatesWithoutRecordingAnything)
{
    common::SignalMap list;
    ASSERT_TRUE(list.addJDataHex("18FEEE0001", 0));
    EXPECT_FALSE(list.addJDataHex("18feee0001", 1)); // same key, other letter case
    EXPECT_FALSE(list.addJDataHex("18FEEF0004", 0)); // same position
    EXPECT_EQ(list.count(), 1);
    // Neither direction may keep a trace of a refused entry: position 1 stays empty, the second
    // key is unknown, and position 0 still has its first key.
    EXPECT_EQ(list.getJData(1), 0.0);
    EXPECT_EQ(list.getJDataPosition(double(0x18FEEF0004LL)), -1);
    EXPECT_EQ(list.getJData(0), double(0x18FEEE0001LL));
}
