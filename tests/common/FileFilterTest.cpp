/*
 * Checks which file name ending is taken from a dialog's filter text.
 */
#include "common/FileFilter.h"

#include <gtest/gtest.h>

namespace {

struct SuffixCase {
    const char *filter;
    const char *suffix;
};

TEST(FileFilter, ANameWithoutAnEndingTakesTheFirstPlainPatternsEnding)
{
    // All that follows "*." counts, so "*.tar.gz" gives "tar.gz". Parentheses are optional, and an
    // ending with a wildcard gives an empty text.
    const SuffixCase cases[] = {
        {"SPN Alarm Files (*.xml)", "xml"},
        {"Text files (*.txt);;All files (*)", "txt"},
        {"Pictures (*.png *.jpg)", "png"},
        {"Archives (*.tar.gz)", "tar.gz"},
        {"*.log", "log"},
        {"All files (*)", ""},
        {"All files (*.*)", ""},
        {"Odd (*.x?l)", ""},
        {"", ""},
    };
    for (const SuffixCase &c : cases)
        EXPECT_EQ(common::firstFilterSuffix(QString::fromUtf8(c.filter)), QString::fromUtf8(c.suffix))
            << c.filter;
}

} // namespace
