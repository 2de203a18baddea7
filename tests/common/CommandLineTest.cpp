#include "common/CommandLine.h"

#include <gtest/gtest.h>

using namespace common;

TEST(CommandLine, OptionsAndValues)
{
    struct Case {
        const char *line;
        const char *keyword;
        bool found;
        const char *value;
    } const cases[] = {
        {"-f C:\\x.pwf3", "-f", true, "C:\\x.pwf3"},
        {"-q -f a.pwf3", "-f", true, "a.pwf3"},
        {"-f a.pwf3 -q", "-f", true, "a.pwf3 -q"}, // the value runs to the end
        {"-q -f a.pwf3", "-q", true, "-f a.pwf3"},
        {" -q", "-q", false, ""}, // a blank at the very start does not count
        {"x -q", "-q", true, ""},
        {"-debugcomm", "-debug", true, "comm"},         // the start of a longer option counts
        {"-f\"a b.pwf3\"", "-f", true, "\"a b.pwf3\""}, // quotes stay
        {"-F a", "-f", false, ""},                      // case-sensitive
        {"a-f b", "-f", false, ""},                     // needs a blank before it
        {"", "-f", false, ""},
        {"-f", "", false, ""},
        {"-f    spaced.pwf3   ", "-f", true, "spaced.pwf3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + c.keyword);
        EXPECT_EQ(commandHasKeyword(c.line, c.keyword), c.found);
        EXPECT_EQ(commandValue(c.line, c.keyword), QString::fromUtf8(c.value));
    }
}

TEST(CommandLine, ArgumentsJoinedSoFileNamesWithBlanksOpen)
{
    // The shell hands over a quoted name with blanks as one argument.
    const QString line = commandLineFromArguments({"-q", "-f", "/home/user/my projects/engine 2.pwf3"});
    EXPECT_EQ(line, "-q -f /home/user/my projects/engine 2.pwf3");
    EXPECT_TRUE(commandHasKeyword(line, "-q"));
    EXPECT_EQ(commandValue(line, "-f"), "/home/user/my projects/engine 2.pwf3");
    // An unquoted name split into several arguments comes back whole too.
    EXPECT_EQ(commandValue(commandLineFromArguments({"-t", "/tmp/my", "file.pwf3"}), "-t"),
              "/tmp/my file.pwf3");
    EXPECT_EQ(commandLineFromArguments({}), "");
}
