/*
 * Checks how a list of command-line arguments becomes a set of start-up options. Each row of the
 * table at the end holds the arguments and the field values expected from them; the parameterised
 * test parses the row once and compares field by field. The comparisons are EXPECTs, so one run of
 * a failing row shows its wrong fields together. Parsing is given nothing but the argument list,
 * so the rows do not depend on each other's order.
 */
#include "mainwindow/StartupOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Run = mainwindow::StartupOptions::Run;

// Rows fill this struct by position: moving a member shifts the values in the table, and the three
// neighbouring bools would swap without a compile error. The arguments begin with the first
// option; no program name stands before them.
struct OptionsCase {
    const char *name; // the case's part of the test name
    QStringList arguments;
    Run run;
    const char *runFile;
    const char *openFile;
    bool expert;
    bool debugInfo;
    bool debugComm;
    // Last and with a default, so that a row without an unknown option can end after the three
    // bools.
    const char *unknownOption = "";
};

// A failing case shows its command line, not the bytes of the struct.
void PrintTo(const OptionsCase &c, std::ostream *os)
{
    *os << '"' << c.arguments.join(QStringLiteral("\" \"")).toStdString() << '"';
}

// GoogleTest takes letters, digits and underscores here and needs each name once per suite, so a
// row is named with one joined word. The row "Empty" runs as
// CommandLines/StartupCommandLine.Parses/Empty.
std::string caseName(const ::testing::TestParamInfo<OptionsCase> &info)
{
    return info.param.name;
}

class StartupCommandLine : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StartupCommandLine, Parses)
{
    const OptionsCase &c = GetParam();
    const mainwindow::StartupOptions o = mainwindow::StartupOptions::fromArguments(c.arguments);
    EXPECT_EQ(o.run, c.run);
    // QString compares a null and an empty string as equal, so a row with no file does not tell an
    // unset name from an empty one.
    EXPECT_EQ(o.runFile, QString::fromUtf8(c.runFile));
    EXPECT_EQ(o.openFile, QString::fromUtf8(c.openFile));
    EXPECT_EQ(o.expert, c.expert);
    EXPECT_EQ(o.debugInfo, c.debugInfo);
    EXPECT_EQ(o.debugComm, c.debugComm);
    // One option is expected even where several are wrong: "-Q" followed by "-DEBUG" gives "-Q",
    // the first.
    EXPECT_EQ(o.unknownOption, QString::fromUtf8(c.unknownOption));
}

// The three bools of a row are expert, debugInfo and debugComm. Position decides what a dash word
// means: "-x" ahead of "-p y.pwf3" is an unknown option and cancels the print, while "-pump.pwf3"
// after "-f /data/Setup" belongs to the file name and is joined to it with one blank.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupCommandLine,
    ::testing::Values(
        OptionsCase{"Empty", {}, Run::Interactive, "", "", false, false, false},
        OptionsCase{"ExpertAndFileToOpen",
                    {"-q", "-f", "/p/a.pwf3"},
                    Run::Interactive,
                    "",
                    "/p/a.pwf3",
                    true,
                    false,
                    false},
        // The value ends at the next option.
        OptionsCase{"FileValueEndsAtTheNextOption",
                    {"-f", "/p/a.pwf3", "-q"},
                    Run::Interactive,
                    "",
                    "/p/a.pwf3",
                    true,
                    false,
                    false},
        OptionsCase{"FileNameWithABlank",
                    {"-f", "/p/my project.pwf3"},
                    Run::Interactive,
                    "",
                    "/p/my project.pwf3",
                    false,
                    false,
                    false},
        // A file name is never searched for options.
        OptionsCase{"FileNameWithADashWord",
                    {"-f", "/data/Setup -pump.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/Setup -pump.pwf3",
                    false,
                    false,
                    false},
        OptionsCase{"FileNameHoldingOptions",
                    {"-f", "/data/a -q -debug.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/a -q -debug.pwf3",
                    false,
                    false,
                    false},
        OptionsCase{"FileNameHoldingTransmit",
                    {"-f", "/data/a -t b.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/a -t b.pwf3",
                    false,
                    false,
                    false},
        OptionsCase{"Debug", {"-debug"}, Run::Interactive, "", "", false, true, false},
        // Communication debugging includes the debug mode.
        OptionsCase{"DebugCommAlsoMeansDebug", {"-debugcomm"}, Run::Interactive, "", "", false, true, true},
        OptionsCase{
            "ArgumentWithALeadingBlankIsNoOption", {" -q"}, Run::Interactive, "", "", false, false, false},
        OptionsCase{
            "OptionsAreCaseSensitive", {"-Q", "-DEBUG"}, Run::Interactive, "", "", false, false, false, "-Q"},
        OptionsCase{"OptionMustBeTheWholeArgument", {"x-q"}, Run::Interactive, "", "", false, false, false},
        OptionsCase{"Transmit", {"-t", "x.pwf3"}, Run::Transmit, "x.pwf3", "", false, false, false},
        OptionsCase{
            "ExpertTransmit", {"-q", "-t", "x.pwf3"}, Run::Transmit, "x.pwf3", "", true, false, false},
        // "-t" wins over "-p"; with either, "-f" and "-debug" are not evaluated.
        OptionsCase{"TransmitWinsOverPrint",
                    {"-p", "y.pwf3", "-t", "x.pwf3"},
                    Run::Transmit,
                    "x.pwf3",
                    "",
                    false,
                    false,
                    false},
        OptionsCase{"PrintIgnoresFileAndDebug",
                    {"-debug", "-f", "a.pwf3", "-p", "y.pwf3"},
                    Run::Print,
                    "y.pwf3",
                    "",
                    false,
                    false,
                    false},
        // Help runs nothing else, wherever it stands.
        OptionsCase{"Help", {"--help"}, Run::Help, "", "", false, false, false},
        OptionsCase{"HelpWinsOverPrint", {"-p", "y.pwf3", "-h"}, Run::Help, "", "", false, false, false},
        // A mistyped option runs nothing: no print, no transmit.
        OptionsCase{
            "UnknownOption", {"-x", "-p", "y.pwf3"}, Run::Interactive, "", "", false, false, false, "-x"},
        OptionsCase{
            "UnknownLongOption", {"--debug"}, Run::Interactive, "", "", false, false, false, "--debug"},
        // A file name that arrived split keeps its dash words.
        OptionsCase{"SplitFileNameWithADashWordIsNoOption",
                    {"-f", "/data/Setup", "-pump.pwf3"},
                    Run::Interactive,
                    "",
                    "/data/Setup -pump.pwf3",
                    false,
                    false,
                    false}),
    caseName);

} // namespace
