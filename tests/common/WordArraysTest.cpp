/*
 * Checks the conversions between 16-bit words, bytes and text, the copying and cutting of ranges,
 * and the report shown for a run-time error. Words are stored with the high byte first. The array
 * conversions report bad input in a message box, which a recorder catches here, while the
 * single-word and range functions return an empty optional or false. The recorder has to exist
 * before the call whose message it is to catch.
 */
#include "MessageBoxRecorder.h"

#include "common/ErrorReport.h"
#include "common/TextFields.h"
#include "common/WordArrays.h"

#include <gtest/gtest.h>

using namespace common;

namespace {
// Builds a byte array from plain numbers; values above 127 need the cast because char may be
// signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int v : values)
        result += static_cast<char>(v);
    return result;
}
} // namespace

TEST(WordArrays, WordsToBytesHighByteFirstAndBack)
{
    MessageBoxRecorder boxes;
    QByteArray out;
    EXPECT_TRUE(la2BA({4660, 171}, out));
    // 4660 is 0x1234, so its bytes are 0x12 = 18 and 0x34 = 52; 171 fits the low byte and gets a
    // leading 0.
    EXPECT_EQ(out, bytes({18, 52, 0, 171}));

    WordArray words;
    EXPECT_TRUE(ba2LA(out, words));
    EXPECT_EQ(words, (WordArray{4660, 171}));

    EXPECT_TRUE(la2BA({0, 65535, 256}, out));
    EXPECT_EQ(out, bytes({0, 0, 255, 255, 1, 0}));
    EXPECT_TRUE(ba2LA(out, words));
    EXPECT_EQ(words, (WordArray{0, 65535, 256}));

    // An empty array is valid input: it succeeds, clears what the output held before and shows no
    // message.
    EXPECT_TRUE(la2BA({}, out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST(WordArrays, WordOutsideRangeIsReportedAndEarlierBytesStay)
{
    MessageBoxRecorder boxes;
    QByteArray out;
    EXPECT_FALSE(la2BA({513, 70000, 4660}, out));
    // The output has room for three words although the second one fails; 513 = 2 * 256 + 1 was
    // already written as 2, 1.
    ASSERT_EQ(out.size(), 6);
    EXPECT_EQ(out.left(2), bytes({2, 1}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("(Procedure LA2BA ; Module extra)."));
    EXPECT_EQ(boxes.shown[0].style, common::messages::OkOnly | common::messages::Critical);

    // 16706 alone would give "AB", but one bad word makes the whole text empty.
    EXPECT_EQ(la2S({16706, -1}), QString());
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[1].text.contains("(Procedure LA2S ; Module extra)."));
}

TEST(WordArrays, OddByteCountIsReported)
{
    MessageBoxRecorder boxes;
    WordArray words;
    EXPECT_FALSE(ba2LA(bytes({1, 2, 3}), words));
    // The complete pair 1, 2 is still delivered as 1 * 256 + 2 = 258, although the call fails on
    // the third byte.
    EXPECT_EQ(words, WordArray{258});
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("(Procedure BA2LA ; Module extra)."));
}

TEST(WordArrays, WordsToTextTwoCharactersPerWord)
{
    // 16706 is 0x4142, the codes of A and B; the word 0 adds two NUL characters, which stripAtNul
    // cuts off afterwards.
    const QString text = la2S({16706, 0});
    EXPECT_EQ(text, QStringLiteral("AB") + QChar(u'\0') + QChar(u'\0'));
    EXPECT_EQ(stripAtNul(text, false), "AB");
    // High bytes go through the Windows-1252 code page.
    EXPECT_EQ(la2S({0x80E4}), QStringLiteral("\u20AC\u00E4"));
}

TEST(WordArrays, TextAndBytes)
{
    // The NULs are appended one by one as characters; they count as text and must come through
    // both conversions.
    const QString key = QStringLiteral("*3\u00C4") + QChar(u'\0') + QChar(u'\0');
    const QByteArray b = stringToBytes(key);
    EXPECT_EQ(b, bytes({'*', '3', 0xC4, 0, 0}));
    EXPECT_EQ(bytesToString(b), key);
}

TEST(WordArrays, SingleWords)
{
    EXPECT_EQ(wordToBytes(513), bytes({2, 1}));
    EXPECT_EQ(bytesToWord(bytes({2, 1})), 513);
    // The first two bytes make the word and a further byte is ignored; fewer than two give no
    // value.
    EXPECT_EQ(bytesToWord(bytes({255, 255, 9})), 65535);
    EXPECT_FALSE(wordToBytes(65536).has_value());
    EXPECT_FALSE(wordToBytes(-1).has_value());
    EXPECT_FALSE(bytesToWord(bytes({7})).has_value());
}

TEST(WordArrays, CopyBytesAtKeepsTheRest)
{
    QByteArray target(10, '\x55');
    EXPECT_TRUE(copyBytesAt(target, bytes({1, 2, 3}), 4));
    EXPECT_EQ(target, bytes({0x55, 0x55, 0x55, 0x55, 1, 2, 3, 0x55, 0x55, 0x55}));

    // A copy that would run past the end writes nothing.
    QByteArray small(4, '\0');
    // Offset 2 plus 3 bytes would end at 5 in an array of 4. Below, 2 plus 2 ends exactly at 4 and
    // is allowed.
    EXPECT_FALSE(copyBytesAt(small, bytes({9, 9, 9}), 2));
    EXPECT_FALSE(copyBytesAt(small, bytes({9}), -1));
    EXPECT_EQ(small, QByteArray(4, '\0'));
    EXPECT_TRUE(copyBytesAt(small, bytes({9, 9}), 2));
    EXPECT_EQ(small, bytes({0, 0, 9, 9}));
}

TEST(WordArrays, ExtractRanges)
{
    const QByteArray source = bytes({10, 11, 12, 13, 14, 15});
    // The arguments are start and count, not start and end: 2, 3 takes the indexes 2 to 4.
    EXPECT_EQ(extractBytes(source, 2, 3), bytes({12, 13, 14}));
    EXPECT_EQ(extractBytes(source, 0, 6), source);
    // Start 4 plus count 3 is 7, past the 6 bytes; the range is refused as a whole and not
    // shortened.
    EXPECT_FALSE(extractBytes(source, 4, 3).has_value());
    EXPECT_FALSE(extractBytes(source, -1, 2).has_value());
    EXPECT_FALSE(extractBytes(source, 0, -1).has_value());

    const WordArray words{100, 200, 300, 400};
    EXPECT_EQ(extractLongs(words, 1, 2), (WordArray{200, 300}));
    EXPECT_FALSE(extractLongs(words, 3, 2).has_value());
}

TEST(ErrorReport, TextNamesWhereAndWhat)
{
    EXPECT_EQ(
        errorReportText("ParvelR3", 91, "Object variable not set", "Form_Load", "frmMain at position 7"),
        "An error occurred in ParvelR3(Procedure Form_Load ; Module frmMain at position 7).\n"
        "\n"
        "Windows reported the error to be:\n"
        "Error number: 91 Object variable not set");
}

TEST(ErrorReport, ShownAsCriticalOkBox)
{
    MessageBoxRecorder boxes;
    showErrorReport("ParvelR3", 5, "Invalid call", "DoFileTransmit", "frmMain");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              errorReportText("ParvelR3", 5, "Invalid call", "DoFileTransmit", "frmMain"));
    EXPECT_EQ(boxes.shown[0].style, common::messages::OkOnly | common::messages::Critical);
    // Titled apart from every other message: a run-time error of the program.
    EXPECT_EQ(boxes.shown[0].extras.title, "Parvel R3 - Run-time error");
}

TEST(ErrorReport, PresenterThatThrowsIsIgnored)
{
    {
        // The inner block limits the guard's life, so the throwing presenter is in place for the
        // first call and gone for the second.
        const common::SeamGuard presenter = common::messages::messageBoxPresenterSeam().install(
            [](const QString &, std::uint32_t) -> int { throw std::runtime_error("x"); });
        EXPECT_NO_THROW(showErrorReport("ParvelR3", 1, "x", "p", "m"));
    }
    EXPECT_NO_THROW(showErrorReport("ParvelR3", 1, "x", "p", "m"));
}
