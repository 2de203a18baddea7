/*
 * Checks how text in the unit's code page 437 becomes Windows characters and which typed keys may
 * enter such a text. The conversion tests turn raw bytes into a string first and hand that to
 * unitTextToWindows. The key tests compare a key before and after the filter and count beeps
 * through a handler installed in the beep seam, because a refusal shows in two ways: the key
 * becomes zero and one beep sounds.
 */
#include "common/UnitCharset.h"
#include "common/Beep.h"
#include "common/Windows1252.h"
#include "common/WordArrays.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// Counts the beeps of refused keys.
class BeepCounter {
public:
    int count = 0;
    // Declared after the count, so the count is ready before the handler can run and outlives the
    // guard. The handler holds this object's address, so a counter must stay where it was made.
    SeamGuard counting = beepHandlerSeam().install([this] { ++count; });
};

// Turns a letter into its Windows-1252 number, the form the key filter works on: ø is 0xF8, so
// 248.
int code(char16_t ch)
{
    return charToWindows1252(QChar(ch));
}

} // namespace

TEST(UnitCharset, HighCodesBecomeTheUnitsLetters)
{
    // Code page 437, codes 128..157 and 159 (158 has no meaning).
    const char16_t expected[32] = {u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è',
                                   u'ï', u'î', u'ì', u'Ä', u'Å', u'É', u'æ', u'Æ', u'ô', u'ö', u'ò',
                                   u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥', 0,    u'ƒ'};
    for (int c = 128; c <= 159; ++c) {
        SCOPED_TRACE(c);
        QByteArray one(1, static_cast<char>(c));
        const QString converted = unitTextToWindows(bytesToString(one));
        if (c == 158)
            EXPECT_EQ(converted, bytesToString(one)); // stays the code page's own character
        else
            EXPECT_EQ(converted, QString(QChar(expected[c - 128])));
    }
}

TEST(UnitCharset, TextFromTheUnit)
{
    // 0x84 is ä in code page 437; 0x48 and 0x6C are plain ASCII and stay H and l.
    EXPECT_EQ(unitTextToWindows(bytesToString(QByteArray("\x48\x84\x6C"))), QStringLiteral("Häl"));
    EXPECT_EQ(unitTextToWindows("Plain ASCII 0-9 ~"), "Plain ASCII 0-9 ~");
    // 160..255 are left as they are.
    EXPECT_EQ(unitTextToWindows(bytesToString(QByteArray("\xA3\xE9\xFF"))), QStringLiteral("£éÿ"));
    // A character the code page lacks is left alone too.
    EXPECT_EQ(unitTextToWindows(QStringLiteral("\u0100")), QStringLiteral("\u0100"));
    EXPECT_EQ(unitTextToWindows(QString()), QString());
}

TEST(UnitCharset, KeyFilterPassesChangesAndRefuses)
{
    struct Case {
        int typed;
        int expected;
    } const cases[] = {
        {8, 8},
        {13, 13},
        {32, 32},
        {'A', 'A'},
        {'~', '~'},
        {code(u'ø'), code(u'ö')},
        {code(u'Ø'), code(u'Ö')},
        {code(u'Â'), code(u'Â')}, // upper-case form of a unit letter
        {code(u'È'), code(u'È')},
        {code(u'ç'), code(u'ç')},
        {code(u'Ç'), code(u'Ç')},
        {code(u'ü'), code(u'ü')},
        {code(u'Ü'), code(u'Ü')},
        {code(u'æ'), code(u'æ')},
        {code(u'¢'), code(u'¢')},
        {code(u'£'), code(u'£')},
        {code(u'¥'), code(u'¥')},
        {code(u'ƒ'), code(u'ƒ')},
        {code(u'ß'), 0},
        {code(u'ñ'), 0},
        {code(u'€'), 0},
        {code(u'§'), 0},
        {9, 0},  // Tab
        {27, 0}, // Escape
        {3, 0},  // Ctrl+C
        {22, 0}, // Ctrl+V
        {127, 0},
        {0, 0},
        {300, 0},
        {-1, 0},
    };
    BeepCounter beeps;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The filter writes its answer back into its argument, so each case works on a copy.
        int key = c.typed;
        // The count runs on through the table, so the beeps are taken as a difference. A typed 0
        // stays 0 but must still beep once.
        const int before = beeps.count;
        filterUnitTextKey(key);
        EXPECT_EQ(key, c.expected);
        EXPECT_EQ(beeps.count - before, c.expected == 0 ? 1 : 0);
    }
}

TEST(UnitCharset, TypedCharacters)
{
    BeepCounter beeps;
    EXPECT_EQ(filterUnitTextChar(QChar(u'ø')), QChar(u'ö'));
    EXPECT_EQ(filterUnitTextChar(QChar(u'x')), QChar(u'x'));
    EXPECT_EQ(beeps.count, 0);
    EXPECT_TRUE(filterUnitTextChar(QChar(u'ß')).isNull());
    EXPECT_TRUE(filterUnitTextChar(QChar(u'\u0100')).isNull()); // not in the code page at all
    EXPECT_EQ(beeps.count, 2);
}
