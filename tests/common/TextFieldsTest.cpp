#include "common/TextFields.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

struct CutCase {
    const char *text;
    const char *delimiter;
    const char *leftOf;
    const char *rightOf;
    const char *leftOfLast;
    const char *rightOfLast;
};

const CutCase kCutCases[] = {
    // A path cut at its folder separator, a version at its point.
    {"C:\\a\\b.pwf3", "\\", "C:", "a\\b.pwf3", "C:\\a", "b.pwf3"},
    {"6.40", ".", "6", "40", "6", "40"},
    // Without the delimiter: nothing from the first-occurrence pair, the
    // whole text from the last-occurrence pair.
    {"abc", ",", "", "", "abc", "abc"},
    {"", ",", "", "", "", ""},
    // Delimiter at the very start and at the very end.
    {",abc", ",", "", "abc", "", "abc"},
    {"abc,", ",", "abc", "", "abc", ""},
    // A delimiter of several characters is skipped as a whole.
    {"a::b::c", "::", "a", "b::c", "a::b", "c"},
    {"Name (bar)", "(", "Name ", "bar)", "Name ", "bar)"},
};

} // namespace

TEST(TextFields, CutAtDelimiter)
{
    for (const CutCase &c : kCutCases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString delimiter = QString::fromUtf8(c.delimiter);
        EXPECT_EQ(leftOf(text, delimiter), QString::fromUtf8(c.leftOf));
        EXPECT_EQ(rightOf(text, delimiter), QString::fromUtf8(c.rightOf));
        EXPECT_EQ(leftOfLast(text, delimiter), QString::fromUtf8(c.leftOfLast));
        EXPECT_EQ(rightOfLast(text, delimiter), QString::fromUtf8(c.rightOfLast));
    }
}

TEST(TextFields, CutIsCaseSensitive)
{
    EXPECT_EQ(leftOf("abXcx", "x"), "abXc");
    EXPECT_EQ(rightOfLast("a.B.b", "b"), "");
}

TEST(TextFields, ReplaceNeverSearchesInsertedText)
{
    EXPECT_EQ(replace("%1%1", "%1", "x%1"), "x%1x%1");
    EXPECT_EQ(replace("aaa", "aa", "b"), "ba"); // no overlap
    EXPECT_EQ(replace("no token", "%1", "x"), "no token");
    EXPECT_EQ(replace("%1", "%1", ""), "");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
}

TEST(TextFields, CountFields)
{
    EXPECT_EQ(countFields("", ","), 1);
    EXPECT_EQ(countFields("abc", ","), 1);
    EXPECT_EQ(countFields("a,b,", ","), 3);
    EXPECT_EQ(countFields(",,", ","), 3);
    EXPECT_EQ(countFields("a::b::c", "::"), 3);
    EXPECT_EQ(countFields("aaaa", "aa"), 3); // two occurrences without overlap
    // A delimiter that is empty or made of blanks counts nothing.
    EXPECT_EQ(countFields("a b", " "), 0);
    EXPECT_EQ(countFields("a  b", "  "), 0);
    EXPECT_EQ(countFields("a,b", ""), 0);
}

TEST(TextFields, GetField)
{
    struct Case {
        const char *text;
        const char *delimiter;
        int field;
        const char *expected;
    } const cases[] = {
        {"a,b,c", ",", 1, "a"},    {"a,b,c", ",", 2, "b"}, {"a,b,c", ",", 3, "c"}, {"a,b,c", ",", 4, ""},
        {"a,b,c", ",", 0, ""},     {"a,b,c", ",", -1, ""}, {"a,b,c", "", 1, ""},   {"a,,c", ",", 2, ""},
        {"a,b,", ",", 3, ""},      {"a b", " ", 2, "b"},   {"abc", ",", 1, "abc"}, {"", ",", 1, ""},
        {"x::y::z", "::", 2, "y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " field " + std::to_string(c.field));
        EXPECT_EQ(getField(c.text, c.delimiter, c.field), QString::fromUtf8(c.expected));
    }
}

TEST(TextFields, StripAtNulCutsBuffersOnly)
{
    const QString buffer = QStringLiteral("  abc  ") + QChar(u'\0') + QStringLiteral("junk") + QChar(u'\0');
    EXPECT_EQ(stripAtNul(buffer, false), "abc");
    EXPECT_EQ(stripAtNul(buffer, true), "  abc");
    // Without NUL nothing is trimmed.
    EXPECT_EQ(stripAtNul("  abc  ", false), "  abc  ");
    EXPECT_EQ(stripAtNul(QString(QChar(u'\0')), false), "");
    // Only blanks are trimmed, not tabs.
    EXPECT_EQ(stripAtNul(QStringLiteral("\tabc ") + QChar(u'\0'), false), "\tabc");
}
