/*
 * Checks the conversion between Windows-1252 bytes and characters in both directions, for single
 * codes and for whole texts. Bytes without a defined character keep their number, which lets any
 * byte sequence return unchanged, while a character without a code is lost to a replacement.
 */
#include "common/Windows1252.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace common;

TEST(Windows1252, TableOfTheHighCodes)
{
    struct Case {
        int code;
        char16_t ch;
    } const cases[] = {
        {0x41, u'A'},
        {0x80, u'\u20AC'},
        {0x8A, u'\u0160'},
        {0x92, u'\u2019'},
        {0x9F, u'\u0178'},
        {0xA0, u'\u00A0'},
        {0xC4, u'\u00C4'},
        {0xE9, u'\u00E9'},
        {0xF8, u'\u00F8'},
        {0xFF, u'\u00FF'},
        // Undefined in the code page: kept as the control character of that number.
        {0x81, u'\u0081'},
        {0x8D, u'\u008D'},
        {0x8F, u'\u008F'},
        {0x90, u'\u0090'},
        {0x9D, u'\u009D'},
        {0x00, u'\0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(windows1252ToChar(static_cast<std::uint8_t>(c.code)), QChar(c.ch));
        EXPECT_EQ(charToWindows1252(QChar(c.ch)), c.code);
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // An int counts here because an eight-bit counter could not reach 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
}

TEST(Windows1252, CharactersWithoutCodeBecomeTheReplacement)
{
    EXPECT_EQ(charToWindows1252(QChar(u'\u0100')), -1);
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u0100b")), QByteArray("a?b"));
    // A character outside the basic plane is one character, not two.
    EXPECT_EQ(toWindows1252(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    // The euro sign has the code 0x80, so the replacement given as second argument is not used.
    EXPECT_EQ(toWindows1252(QStringLiteral("\u20AC"), '_'), QByteArray("\x80"));
    EXPECT_EQ(toWindows1252(QStringLiteral("\u0101"), '_'), QByteArray("_"));
}

TEST(Windows1252, DoesNotDependOnTheLocale)
{
    // Holds the default locale of the moment, so that the change below does not reach the tests
    // that run afterwards.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(fromWindows1252(QByteArray("\xE4\x80")), QStringLiteral("\u00E4\u20AC"));
    QLocale::setDefault(before);
}
