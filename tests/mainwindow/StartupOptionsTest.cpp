#include "mainwindow/StartupOptions.h"

#include <gtest/gtest.h>

namespace {

using Run = StartupOptions::Run;

struct OptionsCase {
    QStringList arguments;
    Run run;
    const char *runFile;
    const char *openFile;
    bool expert;
    bool debugInfo;
    bool debugComm;
};

class StartupOptionsCases : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StartupOptionsCases, ParsesCommandLine)
{
    const OptionsCase &c = GetParam();
    const StartupOptions o = StartupOptions::fromArguments(c.arguments);
    EXPECT_EQ(o.run, c.run);
    EXPECT_EQ(o.runFile, QString::fromUtf8(c.runFile));
    EXPECT_EQ(o.openFile, QString::fromUtf8(c.openFile));
    EXPECT_EQ(o.expert, c.expert);
    EXPECT_EQ(o.debugInfo, c.debugInfo);
    EXPECT_EQ(o.debugComm, c.debugComm);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupOptionsCases,
    ::testing::Values(
        OptionsCase{{}, Run::Interactive, "", "", false, false, false},
        OptionsCase{{"-q", "-f", "/p/a.pwf3"}, Run::Interactive, "", "/p/a.pwf3", true, false, false},
        // The value ends at the next option.
        OptionsCase{{"-f", "/p/a.pwf3", "-q"}, Run::Interactive, "", "/p/a.pwf3", true, false, false},
        OptionsCase{
            {"-f", "/p/my project.pwf3"}, Run::Interactive, "", "/p/my project.pwf3", false, false, false},
        // A file name is never searched for options.
        OptionsCase{{"-f", "/data/Setup -pump.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/Setup -pump.pwf3",
                    false,
                    false,
                    false},
        OptionsCase{{"-f", "/data/a -q -debug.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/a -q -debug.pwf3",
                    false,
                    false,
                    false},
        OptionsCase{
            {"-f", "/data/a -t b.pwf3"}, Run::Interactive, "", "/data/a -t b.pwf3", false, false, false},
        OptionsCase{{"-debug"}, Run::Interactive, "", "", false, true, false},
        // Communication debugging includes the debug mode.
        OptionsCase{{"-debugcomm"}, Run::Interactive, "", "", false, true, true},
        OptionsCase{{" -q"}, Run::Interactive, "", "", false, false, false},
        OptionsCase{{"-Q", "-DEBUG"}, Run::Interactive, "", "", false, false, false},
        OptionsCase{{"x-q"}, Run::Interactive, "", "", false, false, false},
        OptionsCase{{"-t", "x.pwf3"}, Run::Transmit, "x.pwf3", "", false, false, false},
        OptionsCase{{"-q", "-t", "x.pwf3"}, Run::Transmit, "x.pwf3", "", true, false, false},
        // "-t" wins over "-p"; with either, "-f" and "-debug" are not evaluated.
        OptionsCase{{"-p", "y.pwf3", "-t", "x.pwf3"}, Run::Transmit, "x.pwf3", "", false, false, false},
        OptionsCase{
            {"-debug", "-f", "a.pwf3", "-p", "y.pwf3"}, Run::Print, "y.pwf3", "", false, false, false}));

} // namespace
