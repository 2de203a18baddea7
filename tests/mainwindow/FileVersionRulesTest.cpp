/*
 * Pins down how version texts are read when a file is opened and how the window caption is built.
 * The same text is read in several ways: as a decimal number, as separate major and minor numbers,
 * or with the minor counted in tenths. 2.10 therefore gives different results from one rule to
 * another, and the tables keep these readings apart.
 */
#include "mainwindow/FileVersionRules.h"
#include "common/LeadingNumber.h"
#include "mainwindow/WindowCaption.h"

#include <gtest/gtest.h>

using namespace mainwindow::filerules;

// Reading stops at the first character that does not fit, so "3x" gives 3; a leading blank is
// skipped, and text without a number gives 0.
TEST(FileVersionRules, LeadingNumberReadsTheNumberAtTheStart)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {{"9", 9},  {"9.1", 9.1}, {"2.10", 2.1}, {"", 0},
                 {" 6", 6}, {"abc", 0},   {"3x", 3},     {"N/A", 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(common::leadingFixedPointNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The minor counts as a whole number here: 2.4 predates classifiable files but 2.10 does not,
// though as a decimal 2.1 would be the smaller. 3.0 is neither newer nor older than 3.0.5, so the
// third number has no say.
TEST(FileVersionRules, VersionClassesOfAFileAgainstLibrary305)
{
    const QString library = "3.0.5";
    struct Case {
        const char *savedBy;
        bool newer, older, formatQuestion, predatesClassifiable;
    } cases[] = {
        {"1.5", false, true, true, true},
        {"2.4", false, true, false, true},
        {"2.9", false, true, false, false},
        {"2.10", false, true, false, false},
        {"3.0", false, false, false, false},
        {"3.1", true, false, false, false},
        {"4.0", true, false, false, false},
        {"9999.0", true, false, false, false},
        // Texts without a leading major number are never "older" and always
        // of the old format, as the format question reads only "major.".
        {"", false, false, true, true},
        {"abc", false, false, true, true},
        {"3", false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.savedBy);
        EXPECT_EQ(isNewerFile(c.savedBy, library), c.newer);
        EXPECT_EQ(isOlderFile(c.savedBy, library), c.older);
        EXPECT_EQ(needsFormatQuestion(c.savedBy), c.formatQuestion);
        EXPECT_EQ(predatesClassifiable(c.savedBy), c.predatesClassifiable);
    }
}

// 231 is expected when the file's version is below the library's, 232 when it is equal or higher.
// For 2.10 the sum is 2 + 10/10 = 3.0, which equals library 3.0 and gives 232.
TEST(FileVersionRules, OpenedStatusCountsTheMinorInTenths)
{
    struct Case {
        const char *savedBy, *library;
        int id;
    } cases[] = {{"3.4", "3.5", 231},   {"3.5", "3.5", 232},  {"3.0", "3.0.5", 232},
                 {"2.4", "3.0.5", 231}, {"2.10", "3.0", 232}, // 2.10 counts as 3.0 here
                 {"3.6", "3.5", 232},   {"", "3.0", 231}};
    for (const auto &c : cases)
        EXPECT_EQ(openedStatusId(c.savedBy, c.library), c.id) << c.savedBy << " / " << c.library;
}

TEST(FileVersionRules, LibraryFileVersionDropsTheLastNumber)
{
    EXPECT_EQ(libraryFileVersion("3.0.5"), "3.0");
    EXPECT_EQ(libraryFileVersion("3.0"), "3");
    // With no dot there is nothing to drop, so the text stays whole and does not become empty.
    EXPECT_EQ(libraryFileVersion("3"), "3");
}

TEST(WindowCaption, NamesTheFileAndItsReadOnlyState)
{
    EXPECT_EQ(mainwindow::caption::windowCaptionText(""), "Parvel R3");
    EXPECT_EQ(mainwindow::caption::windowCaptionText("a.pwf3"), "Parvel R3 - a.pwf3");
    // The read-only mark is added to the file name first, and the caption then puts the program
    // name before the result.
    EXPECT_EQ(mainwindow::caption::windowCaptionText(mainwindow::caption::captionFileName("a.pwf3", true)),
              "Parvel R3 - a.pwf3 (Read-Only)");
    EXPECT_EQ(mainwindow::caption::captionFileName("a.pwf3", false), "a.pwf3");
    // A name made only of blanks counts as no open file.
    EXPECT_FALSE(mainwindow::caption::closeEnabled("  "));
    EXPECT_TRUE(mainwindow::caption::closeEnabled("a.pwf3"));
}
