#include "mainwindow/StartupOptions.h"

#include <gtest/gtest.h>

namespace {

using Run = StartupOptions::Run;

struct OptionsCase {
    const char *commandLine;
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
    const StartupOptions o = StartupOptions::FromCommandLine(QString::fromUtf8(c.commandLine));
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
        OptionsCase{"", Run::Interactive, "", "", false, false, false},
        OptionsCase{"-q -f /p/a.pwf3", Run::Interactive, "", "/p/a.pwf3", true, false, false},
        // The value runs to the end of the line, later options included.
        OptionsCase{"-f /p/a.pwf3 -q", Run::Interactive, "", "/p/a.pwf3 -q", true, false, false},
        OptionsCase{"-f /p/my project.pwf3", Run::Interactive, "", "/p/my project.pwf3", false, false, false},
        OptionsCase{"-debug", Run::Interactive, "", "", false, true, false},
        // "-debug" is found inside "-debugcomm".
        OptionsCase{"-debugcomm", Run::Interactive, "", "", false, true, true},
        // A blank before the option at the very start does not count.
        OptionsCase{" -q", Run::Interactive, "", "", false, false, false},
        OptionsCase{"-Q -DEBUG", Run::Interactive, "", "", false, false, false},
        OptionsCase{"x-q", Run::Interactive, "", "", false, false, false},
        OptionsCase{"-t x.pwf3", Run::Transmit, "x.pwf3", "", false, false, false},
        OptionsCase{"-q -t x.pwf3", Run::Transmit, "x.pwf3", "", true, false, false},
        // "-t" wins over "-p"; with either, "-f" and "-debug" are not evaluated.
        OptionsCase{"-p y.pwf3 -t x.pwf3", Run::Transmit, "x.pwf3", "", false, false, false},
        OptionsCase{"-debug -f a.pwf3 -p y.pwf3", Run::Print, "y.pwf3", "", false, false, false}));

} // namespace
