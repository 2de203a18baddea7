// Password scrambling, the prompt loop and the new-password rules.

#include "link/Passwords.h"
#include "common/RegistryStore.h"
#include "link/UnitConstants.h"

#include <gtest/gtest.h>

namespace {

using unitlink::askSetupPassword;
using unitlink::scramblePassword;

constexpr std::array<int, 8> kOffsets{3, -1, 4, -2, 5, -3, 2, -4};

TEST(PasswordScramble, MovesEachOfTheFirstEightCharactersByItsOffset)
{
    EXPECT_EQ(scramblePassword("", kOffsets), "");
    EXPECT_EQ(scramblePassword("AAAAAAAA", kOffsets), "D@E?F>C=");
    EXPECT_EQ(scramblePassword("AAAAAAAAXYZ", kOffsets), "D@E?F>C=");
    EXPECT_EQ(scramblePassword("AB", kOffsets), "DA");
}

TEST(PasswordScramble, StaysWithinOneByte)
{
    const QString scrambled = scramblePassword(QString(QChar(0xFF)) + QChar(0x01), {3, -2, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(scrambled.size(), 2);
    EXPECT_EQ(scrambled.at(0).unicode(), 2);
    EXPECT_EQ(scrambled.at(1).unicode(), 255);
}

TEST(PasswordScramble, UsesTheOffsetsInForce)
{
    EXPECT_EQ(scramblePassword("AB"), scramblePassword("AB", unitlink::unitConstants().passwordOffsets));
}

// A prompt that answers with the texts in turn and then cancels.
struct Prompt {
    QStringList typed;
    int asked = 0;
    int wrong = 0;
    std::optional<QString> operator()(const QString &)
    {
        ++asked;
        if (typed.isEmpty())
            return std::nullopt;
        return typed.takeFirst();
    }
};

bool ask(Prompt &prompt, const QString &stored, bool allowMarker = true)
{
    return askSetupPassword(
        stored, "prompt", allowMarker, [&prompt](const QString &p) { return prompt(p); },
        [&prompt] { ++prompt.wrong; });
}

TEST(PasswordPrompt, TheRightPasswordOnTheThirdTryIsAccepted)
{
    Prompt prompt{{"X", "Y", "PASS"}};
    EXPECT_TRUE(ask(prompt, scramblePassword("PASS")));
    EXPECT_EQ(prompt.wrong, 2);
}

TEST(PasswordPrompt, ThreeWrongTriesOrACancelRefuse)
{
    Prompt wrong{{"X", "Y", "Z", "PASS"}};
    EXPECT_FALSE(ask(wrong, scramblePassword("PASS")));
    EXPECT_EQ(wrong.asked, 3);
    EXPECT_EQ(wrong.wrong, 3);
    Prompt cancel{{"X"}};
    EXPECT_FALSE(ask(cancel, scramblePassword("PASS")));
    EXPECT_EQ(cancel.asked, 2);
}

TEST(PasswordPrompt, TheMarkerAcceptsAnyPasswordWhereAllowed)
{
    const QString marker = unitlink::unitConstants().passwordMarker;
    ASSERT_EQ(marker, "=====QTP");
    Prompt empty{{""}};
    EXPECT_TRUE(ask(empty, marker));
    Prompt notAllowed{{"A", "B", "C"}};
    EXPECT_FALSE(ask(notAllowed, marker, false));
}

TEST(PasswordPrompt, TheMarkerIsASettingsValue)
{
    common::registry::setRegValue(QString::fromLatin1(unitlink::constantnames::PasswordMarker), "ABCDEFGH");
    Prompt prompt{{"whatever"}};
    EXPECT_TRUE(ask(prompt, "ABCDEFGH"));
    Prompt old{{"A", "B", "C"}};
    EXPECT_FALSE(ask(old, "=====QTP"));
}

TEST(NewPassword, EntriesMustMatchInCapitalsWithoutBlankEdges)
{
    EXPECT_EQ(unitlink::newPasswordRefusal("abc", "ABC"), 0);
    EXPECT_EQ(unitlink::newPasswordRefusal("", ""), 0);
    EXPECT_EQ(unitlink::newPasswordRefusal("a b", "A B"), 0);
    EXPECT_EQ(unitlink::newPasswordRefusal("abc", "abd"), 137);
    EXPECT_EQ(unitlink::newPasswordRefusal(" abc", " abc"), 146);
    EXPECT_EQ(unitlink::newPasswordRefusal("abc ", "abc "), 146);
}

} // namespace
