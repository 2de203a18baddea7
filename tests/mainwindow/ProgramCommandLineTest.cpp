// The built program asked for help or given a wrong option: it answers on
// the terminal and ends without a window, as a script expects.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ProgramLineCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *standardOutput; // stdout holds it; "" = stdout is empty
    const char *standardError;  // stderr holds it; "" = not looked at
};

void PrintTo(const ProgramLineCase &c, std::ostream *os)
{
    *os << '"' << c.arguments.join(QStringLiteral("\" \"")).toStdString() << '"';
}

class ProgramCommandLine : public ::testing::TestWithParam<ProgramLineCase> {};

TEST_P(ProgramCommandLine, AnswersWithoutAWindow)
{
    const ProgramLineCase &c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system at all: a window, or only asking for one, would fail.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (c.exitCode != 0)
        // Qt's own options are taken off the line by the window system's
        // start, so a wrong option is found with the offscreen one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PARVEL_PROGRAM), c.arguments);
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program waited instead of ending";
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
    if (QString::fromUtf8(c.standardOutput).isEmpty())
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    else
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.standardOutput))) << out.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.standardError))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramCommandLine,
    ::testing::Values(
        ProgramLineCase{"Help", {"--help"}, 0, "  -t FILE     transmit the project FILE", ""},
        ProgramLineCase{"ShortHelp", {"-h"}, 0, "  -debugcomm  debug mode with communication debugging", ""},
        ProgramLineCase{"HelpAfterAFile", {"-p", "/nowhere/x.pwf3", "--help"}, 0, "Usage: ParvelR3", ""},
        ProgramLineCase{"UnknownOption", {"--verbose"}, 2, "", "ParvelR3: unknown option --verbose"},
        ProgramLineCase{
            "UnknownOptionBeforeAPrint", {"-x", "-p", "/nowhere/x.pwf3"}, 2, "", "Usage: ParvelR3"}),
    [](const ::testing::TestParamInfo<ProgramLineCase> &info) { return std::string(info.param.name); });

} // namespace
