/*
 * Checks how options and their values are found in an argument list. An option must equal a whole
 * argument, and its value is made of the arguments after it, joined by spaces, up to the next
 * known option.
 */
#include "common/CommandLine.h"

#include <gtest/gtest.h>

using namespace common;

namespace {
// The options that end a value.
const QStringList kOptions{"-q", "-f", "-t"};
}

TEST(CommandLine, OptionsAreWholeArguments)
{
    struct Case {
        QStringList arguments;
        const char *option;
        bool found;
        const char *value;
    } const cases[] = {
        {{"-f", "/p/x.pwf3"}, "-f", true, "/p/x.pwf3"},
        {{"-q", "-f", "a.pwf3"}, "-f", true, "a.pwf3"},
        {{"-f", "a.pwf3", "-q"}, "-f", true, "a.pwf3"}, // the value ends at the next option
        {{"-q", "-f", "a.pwf3"}, "-q", true, ""},
        // A file name is never searched for options.
        {{"-f", "/data/Setup -pump.pwf3"}, "-f", true, "/data/Setup -pump.pwf3"},
        {{"-f", "/data/Setup -q.pwf3"}, "-q", false, ""},
        {{"-f", "/data/x -t y.pwf3"}, "-f", true, "/data/x -t y.pwf3"},
        {{" -q"}, "-q", false, ""},
        {{"-debugcomm"}, "-debug", false, ""}, // the start of a longer option is not the option
        {{"-F", "a"}, "-f", false, ""},        // case-sensitive
        {{"-fa.pwf3"}, "-f", false, ""},
        {{"-f"}, "-f", true, ""},
        {{}, "-f", false, ""},
        {{"-f"}, "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.arguments.join('|') + " / " + c.option).toStdString());
        EXPECT_EQ(hasOption(c.arguments, c.option), c.found);
        // An absent option and one without a value both give an empty text; only hasOption tells
        // them apart.
        EXPECT_EQ(optionValue(c.arguments, c.option, kOptions), QString::fromUtf8(c.value));
    }
}

TEST(CommandLine, ANameSplitIntoSeveralArgumentsComesBackWhole)
{
    // The two pieces are joined by one space, which restores a path that was passed without
    // quotes.
    EXPECT_EQ(optionValue({"-t", "/tmp/my", "file.pwf3"}, "-t", kOptions), "/tmp/my file.pwf3");
    EXPECT_EQ(optionValue({"-f", "/home/user/my projects/engine 2.pwf3", "-q"}, "-f", kOptions),
              "/home/user/my projects/engine 2.pwf3");
}
