// Information-window texts and template files without a window.

#include "settings/InfoTemplate.h"
#include "SettingsPageTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace settings::infowindow;

// Builds a template file in memory: one header line, then `count` lines of `width` equal
// characters, each ended by CR LF. Line i repeats the letter 'a' + i, so lines(9, 38) runs from
// "aaa…" to "iii…". The header comes on top of `count`, which is why lines(8, 38) makes nine lines
// and is still accepted.
QByteArray lines(int count, int width)
{
    QByteArray out = "Engine name header\r\n";
    for (int i = 0; i < count; ++i)
        out += QByteArray(width, char('a' + i)) + "\r\n";
    return out;
}

struct TemplateCase {
    const char *name;
    QByteArray bytes;
    bool valid;
};

class InfoTemplateParse : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(InfoTemplateParse, TakesOnlyEightLinesOfThirtyEight)
{
    EXPECT_EQ(parseTemplate(GetParam().bytes).valid, GetParam().valid);
}

// The refused files break one rule at a time. "ALineOf39" has seven good lines and an eighth of 39
// characters, so its line count is within the limit and the width alone makes it invalid. A file
// without any line, or without even a header, still counts as valid.
INSTANTIATE_TEST_SUITE_P(
    Files, InfoTemplateParse,
    ::testing::Values(TemplateCase{"EightLinesOf38", lines(8, 38), true},
                      TemplateCase{"NineLines", lines(9, 38), false},
                      TemplateCase{"ALineOf39", lines(7, 38) + QByteArray(39, 'x') + "\r\n", false},
                      TemplateCase{"HeaderAlone", "Header only\r\n", true},
                      TemplateCase{"EmptyFile", "", true},
                      TemplateCase{"LineFeedsOnly", "Header\nline 1\nline 2\n", true},
                      TemplateCase{"ACharacterTheUnitCannotShow", "Header\r\nTab\there\r\n", false},
                      TemplateCase{"ControlCharacterInTheHeader", "Head\x01\r\nline\r\n", false},
                      // Found by the template fuzzer: a capital Y with diaeresis passed
                      // the key filter, which the setup then refused.
                      TemplateCase{"ACharacterTheSetupCannotTake", "Head\r\nA\x9F\r\n", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InfoTemplate, HeaderAloneEmptiesTheLines)
{
    const TemplateLoad load = parseTemplate("Header only\r\n");
    ASSERT_TRUE(load.valid);
    EXPECT_EQ(load.info, (InfoText{"Header only", ""}));
}

TEST(InfoTemplate, LinesAreJoinedByCrLfWhateverEndedThem)
{
    const TemplateLoad load = parseTemplate("Header\nline 1\rline 2\r\nline 3");
    ASSERT_TRUE(load.valid);
    EXPECT_EQ(load.info, (InfoText{"Header", "line 1\r\nline 2\r\nline 3"}));
}

TEST(InfoTemplate, WindowsCharactersAreReadAndSlashedOIsTakenAsTheUnitShowsIt)
{
    // 0xF8 is the slashed o of Windows-1252, 0xE4 the a with diaeresis.
    const TemplateLoad load = parseTemplate("S\xF8ren\r\nK\xE4hler\r\n");
    ASSERT_TRUE(load.valid);
    EXPECT_EQ(load.info, (InfoText{QString::fromUtf8("Sören"), QString::fromUtf8("Kähler")}));
}

// Too long a header is treated differently from too long a line: 50 characters are cut to 38 and
// the file stays valid, whereas a text line of 39 makes the whole file invalid.
TEST(InfoTemplate, AHeaderLongerThanTheBoxesIsCutToThirtyEight)
{
    const TemplateLoad load = parseTemplate(QByteArray(50, 'h') + "\r\nline\r\n");
    ASSERT_TRUE(load.valid);
    EXPECT_EQ(load.info.header, QString(38, QLatin1Char('h')));
}

TEST(InfoTemplate, SavedTemplateEndsEveryLineWithCrLf)
{
    EXPECT_EQ(templateBytes({QString::fromUtf8("Motor ä"), "one\r\ntwo"}),
              QByteArray("Motor \xE4\r\none\r\ntwo\r\n"));
}

TEST(InfoTemplate, SavedTemplateLoadsBack)
{
    // The empty line in the middle must survive both ways, so neither saving nor loading may drop
    // or merge empty lines.
    const InfoText info{"Main engine 1 port side", "line one\r\n\r\nline three"};
    const QString path = settingstest::writeFile("round.txt", templateBytes(info));
    const TemplateLoad load = loadTemplateFile(path);
    ASSERT_TRUE(load.valid);
    EXPECT_EQ(load.info, info);
}

TEST(InfoTemplate, AFolderIsNoTemplateAndSaysWhy)
{
    // writeFile gives the path of the new file; cutting off its last part leaves the folder, which
    // surely exists. The failure is therefore about the kind of path, not about a missing one.
    const TemplateLoad load = loadTemplateFile(settingstest::writeFile("x.txt", "").section('/', 0, -2));
    EXPECT_FALSE(load.valid);
    EXPECT_TRUE(load.readFailure.contains("not a regular file")) << load.readFailure.toStdString();
}

TEST(InfoTemplate, SplitsTheSetupTextAtItsFirstCrLf)
{
    // Without a CR LF the whole text is the header and the lines are empty. Later CR LF pairs stay
    // inside the lines, so joining gives the same text back.
    EXPECT_EQ(splitInfoText("Engine 11ch"), (InfoText{"Engine 11ch", ""}));
    EXPECT_EQ(splitInfoText("Head\r\nA\r\nB"), (InfoText{"Head", "A\r\nB"}));
    EXPECT_EQ(joinInfoText({"Head", "A\r\nB"}), "Head\r\nA\r\nB");
}

TEST(InfoTemplate, HeaderBoxesTakeTwelveAndTwentySix)
{
    // Of the 20 letters the first 12, A to L, go into the name box and the other 8 into the
    // second. A header of exactly 12 fills the first box and leaves the second unused.
    const HeaderBoxes twenty = headerBoxes("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(twenty.name, "ABCDEFGHIJKL");
    EXPECT_EQ(twenty.rest, "MNOPQRST");
    EXPECT_TRUE(twenty.restInUse);
    EXPECT_FALSE(headerBoxes("ABCDEFGHIJKL").restInUse);
}

TEST(InfoTemplate, ExtensionTxtInAnyCaseOnlyInTheFileName)
{
    EXPECT_TRUE(hasTemplateExtension("/a/b.txt"));
    EXPECT_TRUE(hasTemplateExtension("/a/b.TxT"));
    EXPECT_FALSE(hasTemplateExtension("/a/b.text"));
    // The dot belongs to a folder here, so a search through the whole path would wrongly find an
    // extension.
    EXPECT_FALSE(hasTemplateExtension("/a.txt/b"));
}

} // namespace
