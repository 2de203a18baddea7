/*
 * Checks the text form of a setup image, its way to and from disk, the byte swap of selected words
 * and the decoding of a file into a setup. An image is a list of 16-bit words, written one to a
 * line; reading goes by the line's position and the number after its colon. The later tests build
 * on the earlier steps: decoding reads a file, parses it, swaps bytes if asked, and only then
 * changes the setup. The refusal tests therefore also check that the target is untouched.
 */
#include "link/SetupImageFile.h"
#include "TestEnvironment.h"
#include "setup/Setup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

using setup::SetupImage;

// Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. The file is
// closed when the QFile goes out of scope, so its bytes are on disk before a caller opens the
// path.
QString writeText(const QByteArray &text)
{
    const QString path = QDir(testenv::makeTempDir()).absoluteFilePath("image.log");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(SetupImageFileText, EachWordIsOneLineWithIndexValueAndBytes)
{
    // The last two columns are the high and the low byte: 4660 is 18 * 256 + 52.
    EXPECT_EQ(unitlink::imageFileText({4660, 0, 65535}), QByteArray("0\t:\t4660\t18\t52\r\n"
                                                                    "1\t:\t0\t0\t0\r\n"
                                                                    "2\t:\t65535\t255\t255\r\n"));
}

TEST(SetupImageFileText, OnlyTheValueAfterTheColonIsReadBack)
{
    const struct {
        const char *name;
        QByteArray line;
        int word;
    } cases[] = {
        {"written line", "0\t:\t4660\t18\t52", 4660},
        {"value alone", "7\t:\t1234", 1234},
        {"no colon", "xyz", 0},
        {"no number after colon", "3\t:\tabc", 0},
        {"empty line", "", 0},
        {"blanks before the number", "5: \t  42", 42},
        {"index is ignored", "999\t:\t17\t0\t17", 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // After a line with a value: a file needs one to be an image at all.
        const auto words = unitlink::parseImageFileText("0\t:\t9\r\n" + c.line + "\r\n");
        ASSERT_TRUE(words) << words.error().toStdString();
        // A line without a number still takes up a word, as 0. Dropping it would move every later
        // word down by one.
        ASSERT_EQ(words.value().size(), 2u);
        EXPECT_EQ(words.value()[1], c.word);
    }
}

TEST(SetupImageFileText, AFileWithoutAnyValueLineIsNoImage)
{
    // Another text file would otherwise be decoded as an image of zeros.
    for (const QByteArray &text : {QByteArray(""), QByteArray("\r\n\r\n"), QByteArray("hello\r\nworld\r\n"),
                                   QByteArray("1\t:\tabc\r\n2:\r\n"), QByteArray("<spns><spn/></spns>")}) {
        SCOPED_TRACE(text.toStdString());
        const auto words = unitlink::parseImageFileText(text);
        ASSERT_FALSE(words);
        EXPECT_TRUE(words.error().contains("no line of a setup image")) << words.error().toStdString();
    }
    // A written zero counts as a value, unlike the zero that stands in for a line without one.
    EXPECT_TRUE(unitlink::parseImageFileText("0:0"));
    EXPECT_TRUE(unitlink::parseImageFileText("x\r\n0\t:\t 7\r\n"));
}

TEST(SetupImageFileText, TheNthLineGivesWordNMinusOneWithOrWithoutAFinalLineEnd)
{
    // All three lines carry index 0, so the order 1, 2, 3 can come only from their positions. The
    // last line end must not add a fourth word.
    for (const QByteArray &text :
         {QByteArray("0\t:\t1\r\n0\t:\t2\r\n0\t:\t3\r\n"), QByteArray("0\t:\t1\n0\t:\t2\n0\t:\t3")}) {
        const auto words = unitlink::parseImageFileText(text);
        ASSERT_TRUE(words);
        EXPECT_EQ(words.value(), SetupImage({1, 2, 3}));
    }
}

TEST(SetupImageFileText, ANumberThatDoesNotFitAWordGivesNoWordsAtAll)
{
    // A word holds 0 to 65535, so these are one too high, one too low and too long for a 64-bit
    // integer. The good lines around the bad one don't rescue the file, and the error counts lines
    // from 1.
    for (const QByteArray &bad :
         {QByteArray("65536"), QByteArray("-1"), QByteArray("99999999999999999999999")}) {
        SCOPED_TRACE(bad.toStdString());
        const auto words = unitlink::parseImageFileText("0\t:\t1\r\n1\t:\t" + bad + "\r\n2\t:\t3\r\n");
        EXPECT_FALSE(words);
        EXPECT_TRUE(words.error().contains("Line 2"));
    }
}

TEST(SetupImageFile, AFileWrittenAndReadBackGivesTheSameWords)
{
    SetupImage image(7242);
    // The factor is odd, so its products modulo 65536 differ for all 7242 indexes, and a word that
    // moved or was lost shows up. Index 2, for example, gives 81006 - 65536 = 15470.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = quint16(i * 40503u);
    const QString path = QDir(testenv::makeTempDir()).absoluteFilePath("round.log");
    ASSERT_TRUE(unitlink::writeImageFile(path, image));
    const auto read = unitlink::readImageFile(path);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read.value(), image);
}

TEST(SetupImageFile, OnlyARegularFileOfBoundedSizeIsRead)
{
    EXPECT_FALSE(unitlink::readImageFile(testenv::makeTempDir())) << "a folder";
    EXPECT_FALSE(unitlink::readImageFile("/dev/zero")) << "a device that never ends";
    EXPECT_FALSE(unitlink::readImageFile(QDir(testenv::makeTempDir()).absoluteFilePath("none.log")));
    // One byte more than the limit.
    EXPECT_FALSE(unitlink::readImageFile(writeText(QByteArray(unitlink::kMaxImageFileBytes + 1, '\n'))));
}

TEST(SwapImageWords, ExchangesTheBytesOfExactly122WordsEndingAtWord1535)
{
    // Every word starts as 0x1234, whose two bytes differ, so a swapped word is recognised by
    // 0x3412 alone. The messages below give byte offsets, which are twice the word index: word 231
    // is at 462.
    SetupImage image(1536, 0x1234);
    ASSERT_TRUE(unitlink::swapImageWords(image));
    std::set<size_t> swapped;
    for (size_t i = 0; i < image.size(); ++i)
        if (image[i] == 0x3412)
            swapped.insert(i);
    EXPECT_EQ(swapped.size(), 122u);
    EXPECT_TRUE(swapped.count(0)) << "byte offset 0";
    EXPECT_FALSE(swapped.count(1)) << "byte offset 2";
    EXPECT_TRUE(swapped.count(208) && swapped.count(209) && swapped.count(231)) << "416, 418, 462";
    EXPECT_TRUE(swapped.count(333)) << "666";
    EXPECT_TRUE(swapped.count(1535)) << "3070, the last one";
    EXPECT_FALSE(swapped.count(334));
}

TEST(SwapImageWords, TheWordAtOffsetZeroBecomesItsSwappedValue)
{
    SetupImage image(2000, 0);
    image[0] = 4660;
    image[1] = 4660;
    ASSERT_TRUE(unitlink::swapImageWords(image));
    // 4660 is 0x1234, and 0x3412 is 13330.
    EXPECT_EQ(image[0], 13330);
    EXPECT_EQ(image[1], 4660);
}

TEST(SwapImageWords, AnImageTooShortIsLeftAsItWas)
{
    // One word short of holding word 1535, the last to be swapped. The length has to be checked
    // before the first exchange, or the image would be left half swapped.
    SetupImage image(1535, 0x1234);
    EXPECT_FALSE(unitlink::swapImageWords(image));
    EXPECT_EQ(image, SetupImage(1535, 0x1234));
}

TEST(DecodeImageFile, AShortOrBrokenFileLeavesTheSetupAsItWas)
{
    // Operation mode 2 is the mark that shows, at the end, that the good file really reached the
    // target.
    setup::Setup source;
    source.mainSettings().SetOperationMode(2);
    SetupImage image = source.encodeImage();
    const QString firmware = QStringLiteral("6.53");

    const struct {
        const char *name;
        QByteArray text;
        bool swap;
    } cases[] = {
        {"1000 lines with the swap", unitlink::imageFileText(SetupImage(1000, 0)), true},
        {"1000 lines, too short for the firmware", unitlink::imageFileText(SetupImage(1000, 0)), false},
        {"a word that does not fit", unitlink::imageFileText(image) + "7\t:\t70000\r\n", false},
        {"empty file", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setup::Setup target;
        // The saved bytes stand for the whole setup, so a partly applied image would show in the
        // comparison.
        const QByteArray before = target.saveBytes();
        EXPECT_FALSE(unitlink::decodeImageFile(writeText(c.text), c.swap, target, firmware));
        EXPECT_EQ(target.saveBytes(), before);
    }

    setup::Setup target;
    // Version 6.39 differs from the 6.53 used for decoding, so a decode that recorded its own
    // firmware would be noticed.
    target.recordTransfer("6.39", true);
    const auto lastTransfer = target.mainSettings().LastTransferTime();
    ASSERT_TRUE(
        unitlink::decodeImageFile(writeText(unitlink::imageFileText(image)), false, target, firmware));
    EXPECT_EQ(target.mainSettings().OperationMode(), 2);
    // No unit took part: the last transfer with one stays as it was.
    EXPECT_EQ(target.mainSettings().LastFirmwareVersion(), "6.39");
    EXPECT_TRUE(target.mainSettings().LastTransferReceived());
    EXPECT_EQ(target.mainSettings().LastTransferTime(), lastTransfer);
}

} // namespace
