/*
 * Checks the password routines on their own, without a simulated unit: the scrambled form that is
 * stored, the prompt loops that compare typed text with it, and the code made for display. The
 * prompt and the wrong-password notice are passed in as callables, so a scripted list of answers
 * stands for the user and the calls can be counted.
 */
#include "link/Passwords.h"
#include "link/UnitConstants.h"

#include "common/Windows1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(Passwords, TheStoredFormKeepsAtMostEightCharacters)
{
    EXPECT_EQ(unitlink::scramblePassword(QStringLiteral("ABCDEFGHIJKL")).size(), 8);
    EXPECT_EQ(unitlink::scramblePassword(QStringLiteral("ABC")).size(), 3);
    // An empty password stays empty: it is not padded.
    EXPECT_EQ(unitlink::scramblePassword(QString()), QString());
    EXPECT_NE(unitlink::scramblePassword(QStringLiteral("ABC")), QStringLiteral("ABC"));
}

// No code scrambles to 0 (it would end the unit's password) or to a blank
// (the unit's readers trim blanks), whatever the offsets: the built-in
// ones, and offsets a setting could give.
TEST(Passwords, NoCharacterAtAnyPositionScramblesToNulOrBlank)
{
    const struct {
        const char *name;
        std::array<int, 8> offsets;
    } cases[] = {
        {"built-in", unitlink::builtInUnitConstants().passwordOffsets},
        {"large positive", {127, 126, 100, 31, 32, 33, 1, 0}},
        {"large negative", {-127, -126, -100, -31, -32, -33, -1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Eight copies of one character meet all eight offsets at once, so each row tries 255 * 8
        // = 2040 pairs. Code 0 is left out, as it is the end mark itself.
        for (int code = 1; code <= 255; ++code) {
            const QChar ch = common::windows1252ToChar(std::uint8_t(code));
            const QString stored = unitlink::scramblePassword(QString(8, ch), c.offsets);
            ASSERT_EQ(stored.size(), 8);
            for (int i = 0; i < 8; ++i) {
                const int out = common::charToWindows1252(stored.at(i));
                ASSERT_GT(out, 0) << "code " << code << " position " << i + 1;
                ASSERT_NE(out, 32) << "code " << code << " position " << i + 1;
            }
        }
    }
}

TEST(Passwords, APromptLoopGivesThreeTriesAndEndsAtOnceOnCancel)
{
    const QString stored = unitlink::scramblePassword(QStringLiteral("ABC"));
    const QString marker = unitlink::builtInUnitConstants().passwordMarker;
    // The answer is 1 for accepted, 0 for refused after three tries and 2 for cancelled. The row
    // of three wrong tries holds the right password as a fourth answer, which must not be asked
    // for. A cancel adds no wrong message: X gives one, then the cancel ends the loop at prompt 2.
    const struct {
        const char *name;
        QString stored;
        bool markerAllowed;
        std::vector<std::optional<QString>> typed;
        int answer;
        int wrongMessages;
        int prompts;
    } cases[] = {
        {"typed in lower case", stored, true, {QStringLiteral("abc")}, 1, 0, 1},
        {"right at the third try",
         stored,
         true,
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("ABC")},
         1,
         2,
         3},
        {"three wrong tries",
         stored,
         true,
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("ABC")},
         0,
         3,
         3},
        {"cancel at the second try", stored, true, {QStringLiteral("X"), std::nullopt}, 2, 1, 2},
        {"the marker takes anything, the empty text too", marker, true, {QString()}, 1, 0, 1},
        {"the marker counts only where allowed",
         marker,
         false,
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
         0,
         3,
         3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t next = 0;
        int prompts = 0;
        int wrong = 0;
        const int answer = unitlink::askUnitPassword(
            c.stored, QStringLiteral("Type password stored in the Control Unit"), c.markerAllowed,
            [&](const QString &prompt) {
                EXPECT_EQ(prompt, "Type password stored in the Control Unit");
                ++prompts;
                // A prompt beyond the scripted answers makes at() throw, so a loop that asks too
                // often fails instead of reading past the end.
                return c.typed.at(next++);
            },
            [&] { ++wrong; });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(wrong, c.wrongMessages);
        EXPECT_EQ(prompts, c.prompts);
        // The same answers are played again from the start. This routine returns only a yes or no,
        // so a refusal (0) and a cancel (2) both have to come out as false.
        next = 0;
        EXPECT_EQ(unitlink::askSetupPassword(c.stored, QString(), c.markerAllowed,
                                             [&](const QString &) { return c.typed.at(next++); }, {}),
                  c.answer == 1);
    }
}

TEST(Passwords, TheDisplayCodeIsThePasswordBackwardsWithALetterAfterEachCharacter)
{
    EXPECT_EQ(unitlink::obfuscateForDisplay(QString()), QString());
    int next = 0;
    // The counter gives 0 to 3, which become A to D in the order of the typed characters: w gets A
    // and z gets D. Reversing the pairs puts zD first and wA last.
    EXPECT_EQ(unitlink::obfuscateForDisplay(QStringLiteral("wxyz"), [&] { return next++; }), "zDyCxBwA");
    // Without a generator the letters are not known beforehand, so only their range is checked,
    // and the password is read from the even positions.
    const QString random = unitlink::obfuscateForDisplay(QStringLiteral("abcd"));
    ASSERT_EQ(random.size(), 8);
    for (int i = 1; i < 8; i += 2)
        EXPECT_TRUE(random.at(i) >= u'A' && random.at(i) <= u'Z');
    EXPECT_EQ(QString(random[0]) + random[2] + random[4] + random[6], "dcba");
}

} // namespace
