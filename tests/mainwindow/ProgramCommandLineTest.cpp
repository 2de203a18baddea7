// The built program asked for help, given a wrong line or started without a
// display: it answers on the terminal and ends without a window, as a
// script expects, and never aborts.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The window system the program finds.
enum class Display {
    None,        // nothing named: no platform, no DISPLAY, no WAYLAND_DISPLAY
    Unreachable, // the X11 platform without a display to connect to
    Offscreen,   // Qt's window system without a screen
};

// One command line with the answer expected to it. Rows that leave out display run with nothing
// named.
struct ProgramLineCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *standardOutput; // stdout holds it; "" = stdout is empty
    const char *standardError;  // stderr holds it; "" = not looked at
    Display display = Display::None;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgramLineCase. It shows a failing row as it would be typed: {"-q", "-t"} becomes "-q" "-t".
void PrintTo(const ProgramLineCase &c, std::ostream *os)
{
    *os << '"' << c.arguments.join(QStringLiteral("\" \"")).toStdString() << '"';
}

class ProgramCommandLine : public ::testing::TestWithParam<ProgramLineCase> {};

TEST_P(ProgramCommandLine, AnswersWithoutAWindow)
{
    const ProgramLineCase &c = GetParam();
    // The rest of the environment is kept, but the three display variables are removed so that the
    // outcome doesn't depend on the desktop or build machine the tests run on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (c.display == Display::Unreachable)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (c.display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Points the program to a settings folder apart from the user's own, whose settings could
    // otherwise change the result.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::tempPath() + QStringLiteral("/parvel-none"));
    // In a build with AddressSanitizer, a leak report at exit would add text to stderr and replace
    // the exit code, both of which are checked below.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PARVEL_PROGRAM), c.arguments);
    // Also fails when the program can't be started. After a timeout the test returns here, and the
    // destructor of QProcess kills the program that is still running.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program waited instead of ending";
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // An abort ends as CrashExit, and the exit code means nothing then, so this is checked first.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
    if (QString::fromUtf8(c.standardOutput).isEmpty()) {
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    } else {
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.standardOutput))) << out.toStdString();
    }
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.standardError))) << err.toStdString();
    // These words belong to the message Qt writes just before it aborts for want of a usable
    // platform plugin. Their absence shows that the program found out about the display before Qt
    // gave up.
    EXPECT_FALSE(err.contains(QStringLiteral("Reinstalling the application"))) << err.toStdString();
    // Only the rows without a usable display end with 1. Rows ending with 2 are not held to one
    // line, since a wrong line may bring the usage text too.
    if (c.exitCode == 1) {
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << "one line: " << err.toStdString();
    }
}

// Help ends with 0, a wrong line with 2 and a missing display with 1. The rows also fix which
// answer wins: --help beats a print of a file, and "-z" with an unreachable display gives 2, not
// 1, so the line is judged before the display. The names become part of the test names and must be
// unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramCommandLine,
    ::testing::Values(
        ProgramLineCase{"Help", {"--help"}, 0, "  -t FILE     transmit the project FILE", ""},
        ProgramLineCase{"ShortHelp", {"-h"}, 0, "  -debugcomm  debug mode with communication debugging", ""},
        ProgramLineCase{"HelpAfterAFile", {"-p", "/nowhere/x.pwf3", "--help"}, 0, "Usage: ParvelR3", ""},
        ProgramLineCase{"UnknownOption", {"--verbose"}, 2, "", "ParvelR3: unknown option --verbose"},
        ProgramLineCase{
            "UnknownOptionBeforeAPrint", {"-x", "-p", "/nowhere/x.pwf3"}, 2, "", "Usage: ParvelR3"},
        ProgramLineCase{"UnknownOptionOffscreen",
                        {"--verbose"},
                        2,
                        "",
                        "ParvelR3: unknown option --verbose",
                        Display::Offscreen},
        ProgramLineCase{"TransmitWithoutFile", {"-q", "-t"}, 2, "", "ParvelR3: option -t needs a file name"},
        ProgramLineCase{"PrintWithoutFileOffscreen",
                        {"-p"},
                        2,
                        "",
                        "ParvelR3: option -p needs a file name",
                        Display::Offscreen},
        ProgramLineCase{"NoDisplay", {}, 1, "", "ParvelR3: a display is needed"},
        ProgramLineCase{
            "PrintWithoutDisplay", {"-p", "/nowhere/x.pwf3"}, 1, "", "ParvelR3: a display is needed"},
        ProgramLineCase{"DisplayNotReachable",
                        {"-f", "/nowhere/x.pwf3"},
                        1,
                        "",
                        "ParvelR3: a display is needed",
                        Display::Unreachable},
        ProgramLineCase{"UnknownOptionDisplayNotReachable",
                        {"-z"},
                        2,
                        "",
                        "ParvelR3: unknown option -z",
                        Display::Unreachable}),
    [](const ::testing::TestParamInfo<ProgramLineCase> &info) { return std::string(info.param.name); });

} // namespace
