/*
 * Checks which word ranges are written to or read from a unit of a given firmware, how received
 * blocks become one image, and how a read-back is compared with what was sent. A last test covers
 * the limits and rounding of the stop time typed by the user. All of it is plain calculation on
 * words and texts, without a link.
 */
#include "link/TransferPlan.h"
#include "link/StopTimeOverride.h"

#include <gtest/gtest.h>

namespace {

using unitlink::BlockSpan;

QList<BlockSpan> spansOf(const QList<unitlink::WordBlock> &blocks)
{
    QList<BlockSpan> spans;
    for (const auto &b : blocks)
        spans.append({b.address, int(b.words.size())});
    return spans;
}

// Word i holds i + 1, so each value tells its address and none is zero, which keeps image words
// apart from padding.
setup::SetupImage numbered(int words)
{
    setup::SetupImage image(std::size_t(words), 0);
    for (int i = 0; i < words; ++i)
        image[std::size_t(i)] = std::uint16_t(i + 1);
    return image;
}

// Firmware below 6.40 takes 2108 words, below 6.50 takes 5472, and later ones 7242. Leaving out
// the diagnose part matters from 6.50 on, and from 6.52 a second block of 66 words is added. The
// minor part is a whole number, so "6.5" is older than "6.40", and "N/A" counts as the oldest.
TEST(TransferPlan, ATransmitWritesTheBlocksOfItsFirmwareAndDiagnoseChoice)
{
    const struct {
        const char *firmware;
        bool noDiagnose;
        QList<BlockSpan> blocks;
    } cases[] = {
        {"6.38", false, {{0, 2108}}},
        {"6.38", true, {{0, 2108}}},
        {"N/A", false, {{0, 2108}}},
        {"6.5", false, {{0, 2108}}},
        {"6.40", true, {{0, 5472}}},
        {"6.49", false, {{0, 5472}}},
        {"6.50", false, {{0, 7242}}},
        {"6.50", true, {{0, 2364}}},
        {"6.51", true, {{0, 2364}}},
        {"6.52", true, {{0, 2364}, {5472, 66}}},
        {"6.56", true, {{0, 2364}, {5472, 66}}},
        {"6.56", false, {{0, 7242}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + (c.noDiagnose ? " no diagnose" : ""));
        const auto blocks =
            unitlink::writeBlocks(numbered(7242), QString::fromLatin1(c.firmware), c.noDiagnose);
        EXPECT_EQ(spansOf(blocks), c.blocks);
        for (const auto &b : blocks)
            EXPECT_EQ(b.words.front(), b.address + 1) << "each block holds the image's own words";
    }
}

TEST(TransferPlan, AShortImageIsWrittenWithZerosAndALongOneCut)
{
    const auto shortOne = unitlink::writeBlocks(numbered(100), QStringLiteral("6.56"), false);
    ASSERT_EQ(shortOne.first().words.size(), 7242u);
    EXPECT_EQ(shortOne.first().words[99], 100);
    EXPECT_EQ(shortOne.first().words[100], 0);
    const auto longOne = unitlink::writeBlocks(numbered(8000), QStringLiteral("6.56"), false);
    EXPECT_EQ(longOne.first().words.size(), 7242u);
}

TEST(TransferPlan, AReceivedImageHoldsItsBlocksAndZerosBetweenThem)
{
    const auto spans = unitlink::receiveSpans(QStringLiteral("6.53"));
    // The second block ends at 5834 + 1408 = 7242, the full image size; words 2364 to 5833 are not
    // read and stay zero.
    EXPECT_EQ(spans, (QList<BlockSpan>{{0, 2364}, {5834, 1408}}));
    const setup::SetupImage image = unitlink::assembleImage(
        {{0, setup::SetupImage(2364, 7)}, {5834, setup::SetupImage(1408, 9)}}, QStringLiteral("6.53"));
    ASSERT_EQ(image.size(), 7242u);
    EXPECT_EQ(image[2363], 7);
    EXPECT_EQ(image[2364], 0);
    EXPECT_EQ(image[5833], 0);
    EXPECT_EQ(image[5834], 9);
    EXPECT_EQ(image[7241], 9);
    EXPECT_EQ(unitlink::assembleImage({{0, setup::SetupImage(2108, 1)}}, QStringLiteral("N/A")).size(),
              2108u);
}

// The result is an address in the unit, not an index into the block: index 1 of a block at 5472
// gives 5473. Surplus words count as a difference too, at the first address past the block.
TEST(TransferPlan, AReadBackDiffersAtItsFirstOtherOrMissingWord)
{
    const unitlink::WordBlock sent{5472, {1, 2, 3}};
    EXPECT_EQ(unitlink::firstDifference(sent, {1, 2, 3}), -1);
    EXPECT_EQ(unitlink::firstDifference(sent, {1, 9, 9}), 5473);
    EXPECT_EQ(unitlink::firstDifference(sent, {1, 2}), 5474) << "a short read-back never passes";
    EXPECT_EQ(unitlink::firstDifference(sent, {1, 2, 3, 4}), 5475);
}

TEST(StopTimeOverride, IsHeldTo30To254AndRoundedHalfToEven)
{
    // Text that is no number gives the lower limit, while an empty text gives no value at all.
    // Ties go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
    const struct {
        const char *text;
        std::optional<int> value;
    } cases[] = {{"300", 254},   {"12", 30},     {"abc", 30},  {"", std::nullopt}, {"100", 100},
                 {"100.5", 100}, {"101.5", 102}, {" 45 ", 45}, {"-5", 30},         {"254.4", 254}};
    for (const auto &c : cases)
        EXPECT_EQ(unitlink::stopTimeOverrideValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
