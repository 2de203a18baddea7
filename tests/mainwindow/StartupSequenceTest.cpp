/*
 * Checks the order of the start-up and shut-down steps, and the exit codes and texts that a
 * command line yields, without a real window. One recording object implements both step
 * interfaces: it logs words as it is called and answers from fields the test sets beforehand.
 * runStartup drives it, and its unload step calls runShutdown on the same object, so a single log
 * shows how the shut-down follows the start-up. Tests compare the whole log, the part after a
 * known word, or its last word. Two more tables cover the answers given without a window and
 * without a display.
 */
#include "mainwindow/StartupSequence.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>
#include <string>

namespace {

// Records every step; each answer can be set to fail.
class RecordingSteps : public mainwindow::StartupSteps, public mainwindow::ShutdownSteps {
public:
    // Holds the words in call order. The tests spell these words out, so renaming one means
    // changing the expected lists too. expertMode() and shiftHeld() leave no entry.
    QStringList log;
    // The defaults let a plain start run through to the main page, so a test changes just the
    // answers it is about.
    bool languageOk = true;
    bool catalogueOk = true;
    bool runAvailable = true;
    bool loadOk = true;
    // Answers both transmitLoadedFile() and printLoadedFile().
    bool runDone = true;
    bool shift = false;
    bool cancelSave = false;
    int programMode = 0;
    bool expert = false;
    // Compared with the name given to step(), so it reaches the steps that return a Status; the
    // bool steps fail through the fields above.
    QString failStep; // name of a Status step that fails

    // Logs before it answers, so a failing step still appears in the log, ahead of the error
    // report that follows it.
    common::Status step(const QString &name)
    {
        log << name;
        return name == failStep ? common::Status::fail(QStringLiteral("broken")) : common::Status::ok();
    }

    common::Status buildWindow() override { return step("BuildWindow"); }
    bool loadLanguageComponent() override
    {
        log << "Language";
        return languageOk;
    }
    common::Status buildStateIcons() override { return step("StateIcons"); }
    common::Status registerDragFormat() override { return step("DragFormat"); }
    common::Status restoreWindowSettings() override { return step("WindowSettings"); }
    bool loadCatalogue() override
    {
        log << "Catalogue";
        return catalogueOk;
    }
    common::Status createJ1939Lists() override { return step("J1939Lists"); }
    void initApplication() override { log << "InitApplication"; }
    void setExpertMode(bool on) override
    {
        expert = on;
        // The bool is formatted as a number, which gives "Expert=1" or "Expert=0".
        log << QStringLiteral("Expert=%1").arg(on);
    }
    // Not logged: how often the mode is asked for is no part of the order under test.
    bool expertMode() const override { return expert; }
    int programModeSetting() override
    {
        log << "ReadMode";
        return programMode;
    }
    void setDebug(bool info, bool comm) override { log << QStringLiteral("Debug=%1,%2").arg(info).arg(comm); }
    bool isRunAvailable(mainwindow::StartupOptions::Run) override
    {
        log << "RunAvailable";
        return runAvailable;
    }
    bool loadFileForRun(const QString &path) override
    {
        log << "Load " + path;
        return loadOk;
    }
    void showLoadFailed(const QString &path) override { log << "Message104 " + path; }
    bool transmitLoadedFile() override
    {
        log << "Transmit";
        return runDone;
    }
    bool printLoadedFile() override
    {
        log << "Print";
        return runDone;
    }
    void openProjectFile(const QString &path) override { log << "Open " + path; }
    void showMainPage() override { log << "ShowMain"; }
    // Runs the real shut-down order instead of just noting the call, so "Unload" is followed by
    // the shut-down words. The result is false when the save question was cancelled.
    bool unload() override
    {
        log << "Unload";
        return mainwindow::runShutdown(*this);
    }
    // Drops the error text and keeps the procedure and step number, which is what the tests
    // compare.
    void reportError(const QString &procedure, int step, const QString &) override
    {
        log << QStringLiteral("Error %1 %2").arg(procedure).arg(step);
    }

    void processPendingEvents() override { log << "Events"; }
    // Not logged; a held Shift shows in the log as a missing "SaveQuestion".
    bool shiftHeld() override { return shift; }
    // The answer goes back through the reference and is written on each call, whatever value the
    // caller passed in.
    void querySaveOnUnload(bool &cancel) override
    {
        log << "SaveQuestion";
        cancel = cancelSave;
    }
    common::Status releaseCatalogue() override { return step("ReleaseCatalogue"); }
    common::Status unloadSubsystemWindows() override { return step("UnloadWindows"); }
    common::Status saveWindowPosition() override { return step("SavePosition"); }
    common::Status freeMessageLibrary() override { return step("FreeLibrary"); }
};

// A complete shut-down with Shift not held and no Cancel. Tests append it to "Unload" to show that
// nothing was left out or added.
const QStringList kShutdown{"Events",        "SaveQuestion", "ReleaseCatalogue",
                            "UnloadWindows", "SavePosition", "FreeLibrary"};

} // namespace

TEST(StartupSequence, StepsRunInOrderAndExpertModeComesFromTheSetting)
{
    RecordingSteps s;
    // A stored mode of 2 is expected to give "Expert=1", so the setting is not compared with 1
    // alone.
    s.programMode = 2;
    const mainwindow::StartupOutcome out = mainwindow::runStartup(s, {});
    EXPECT_TRUE(out.showWindow);
    // The parentheses around the list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(s.log, (QStringList{"BuildWindow", "Language", "StateIcons", "DragFormat", "WindowSettings",
                                  "Catalogue", "J1939Lists", "InitApplication", "ReadMode", "Expert=1",
                                  "ShowMain"}));
}

TEST(StartupSequence, CommandLineOptionsBeforeTheMainPage)
{
    RecordingSteps s;
    // A stored mode of 1 would give "Expert=1" too, so it is the missing "ReadMode" that shows -q
    // decided.
    s.programMode = 1;
    mainwindow::runStartup(s, {"-q", "-debugcomm", "-f", "/p/a.pwf3"});
    const qsizetype init = s.log.indexOf("InitApplication");
    // If "InitApplication" were missing, indexOf would give -1 and mid(0) the whole log, so the
    // comparison would fail instead of passing by accident. The expected order opens the file
    // before the debug mode is set, and shows the main page last.
    EXPECT_EQ(s.log.mid(init + 1), (QStringList{"Expert=1", "Open /p/a.pwf3", "Debug=1,1", "ShowMain"}))
        << "with -q the Mode setting is not read";
}

TEST(StartupSequence, MissingLibraryOrCatalogueEndsTheProgram)
{
    for (bool libraryMissing : {true, false}) {
        // A new object for each pass, because the log and the answers must start afresh.
        RecordingSteps s;
        (libraryMissing ? s.languageOk : s.catalogueOk) = false;
        const mainwindow::StartupOutcome out = mainwindow::runStartup(s, {"-f", "/p/a.pwf3"});
        EXPECT_FALSE(out.showWindow);
        EXPECT_NE(out.exitCode, 0);
        const QString failed = libraryMissing ? "Language" : "Catalogue";
        // After the failed step the log may hold the shut-down and nothing else, so the file named
        // with -f is not opened either.
        EXPECT_EQ(s.log.mid(s.log.indexOf(failed) + 1), (QStringList{"Unload"} + kShutdown));
        EXPECT_FALSE(s.log.contains("InitApplication"));
    }
}

TEST(StartupSequence, AFailingStepIsReportedAndTheWindowShowsWhatWasBuilt)
{
    RecordingSteps s;
    s.failStep = "DragFormat";
    const mainwindow::StartupOutcome out = mainwindow::runStartup(s, {"-debug"});
    EXPECT_TRUE(out.showWindow);
    // The number is the step's place in the order: BuildWindow 1, Language 2, StateIcons 3,
    // DragFormat 4. As the last entry it also shows that the main page was not reached.
    EXPECT_EQ(s.log.last(), "Error Form_Load 4");
    EXPECT_FALSE(s.log.contains("Catalogue"));
}

TEST(StartupSequence, TransmitAndPrintRunAndEnd)
{
    struct Case {
        QStringList arguments;
        const char *run;
    };
    for (const Case &c : {Case{{"-t", "/p/x.pwf3"}, "Transmit"}, Case{{"-p", "/p/x.pwf3"}, "Print"}}) {
        RecordingSteps s;
        // A stored mode that would switch expert mode on, so that "Expert=0" below proves the
        // setting was left alone.
        s.programMode = 1;
        const mainwindow::StartupOutcome out = mainwindow::runStartup(s, c.arguments);
        EXPECT_FALSE(out.showWindow);
        EXPECT_EQ(out.exitCode, 0);
        const qsizetype init = s.log.indexOf("InitApplication");
        // Availability is asked before the file is loaded, and the file is loaded before the run,
        // so a run that cannot happen costs no loading.
        EXPECT_EQ(s.log.mid(init + 1),
                  (QStringList{"Expert=0", "RunAvailable", "Load /p/x.pwf3", c.run, "Unload"} + kShutdown))
            << "the Mode setting is not read, the main page never shows, and the ordinary "
               "shut-down runs with its save question";
    }
}

TEST(StartupSequence, RunWithAFileThatDoesNotLoad)
{
    RecordingSteps s;
    s.loadOk = false;
    EXPECT_FALSE(mainwindow::runStartup(s, {"-t", "/p/x.pwf3"}).showWindow);
    // The failed load is reported to the user and the transmit is skipped; the table for
    // StartupExitCode expects exit code 1 for the same situation.
    EXPECT_TRUE(s.log.contains("Message104 /p/x.pwf3"));
    EXPECT_FALSE(s.log.contains("Transmit"));
}

TEST(StartupSequence, RunNotInThisBuildEndsWithoutLoading)
{
    RecordingSteps s;
    s.runAvailable = false;
    EXPECT_FALSE(mainwindow::runStartup(s, {"-p", "/p/x.pwf3"}).showWindow);
    EXPECT_FALSE(s.log.contains("Load /p/x.pwf3"));
    // Even a refused run leaves through the ordinary unload.
    EXPECT_TRUE(s.log.contains("Unload"));
}

// A run asks the shut-down's save question (Shift aside; expert mode does
// not skip it), and the program ends whatever the answer: a Cancel ends the
// shut-down where it stands, shows no window and keeps the exit code of the
// run.
TEST(StartupSequence, ARunAsksTheSaveQuestionAndEndsWhateverTheAnswer)
{
    struct Case {
        bool done;
        bool cancel;
        bool shift;
    };
    // Crosses a run that succeeds or fails with Cancel and no Cancel, then adds Shift with Cancel,
    // where the Cancel must have no effect because the question is not asked.
    for (const Case &c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}, Case{true, true, true}}) {
        RecordingSteps s;
        s.cancelSave = c.cancel;
        s.runDone = c.done;
        s.shift = c.shift;
        const mainwindow::StartupOutcome out = mainwindow::runStartup(s, {"-q", "-t", "/p/x.pwf3"});
        const std::string label =
            QStringLiteral("done %1 cancel %2 shift %3").arg(c.done).arg(c.cancel).arg(c.shift).toStdString();
        EXPECT_FALSE(out.showWindow) << label;
        // The exit code follows the run alone: done and cancelled gives 0, not done and not
        // cancelled gives 1.
        EXPECT_EQ(out.exitCode, c.done ? 0 : 1) << label;
        EXPECT_EQ(s.log.contains("SaveQuestion"), !c.shift) << label;
        EXPECT_FALSE(s.log.contains("ShowMain")) << label;
        // Cancel without Shift stops at "SaveQuestion"; the other combinations go on to
        // "FreeLibrary".
        EXPECT_EQ(s.log.last(), c.cancel && !c.shift ? "SaveQuestion" : "FreeLibrary") << label;
    }
}

TEST(Shutdown, ShiftSkipsTheSaveQuestionAndCancelStopsEverything)
{
    RecordingSteps shift;
    shift.shift = true;
    EXPECT_TRUE(mainwindow::runShutdown(shift));
    EXPECT_FALSE(shift.log.contains("SaveQuestion"));
    EXPECT_TRUE(shift.log.contains("SavePosition"));

    RecordingSteps cancel;
    cancel.cancelSave = true;
    EXPECT_FALSE(mainwindow::runShutdown(cancel));
    // The whole log is compared, so a step that still ran after the Cancel, such as releasing the
    // catalogue, would fail the test.
    EXPECT_EQ(cancel.log, (QStringList{"Events", "SaveQuestion"}));
}

TEST(Shutdown, AFailingStepIsReportedAndTheRestStillRuns)
{
    RecordingSteps s;
    s.failStep = "UnloadWindows";
    // A failed step does not turn the result to false; that is kept for a cancelled shut-down.
    EXPECT_TRUE(mainwindow::runShutdown(s));
    // Counted like the start-up steps: Events 1, SaveQuestion 2, ReleaseCatalogue 3, UnloadWindows
    // 4.
    EXPECT_TRUE(s.log.contains("Error Form_Unload 4"));
    EXPECT_EQ(s.log.last(), "FreeLibrary");
}

// What a script sees of a start from the command line: the exit code, and
// for the lines answered without a window what goes to stdout and stderr.
struct CommandLineCase {
    const char *name;
    QStringList arguments;
    // Becomes loadOk of the recording steps. It stands before the expected values, so rows must
    // spell it out to reach them.
    bool loads = true;
    bool done = true; // printed or transmitted
    int exitCode = 0;
    bool windowShown = false;
    const char *output = ""; // stdout holds it ("" = stdout empty)
    bool usageOnStandardError = false;
};

// GoogleTest finds this through the type of its argument, so it has to stay in the same namespace
// as CommandLineCase.
void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << '"' << c.arguments.join(QStringLiteral("\" \"")).toStdString() << '"';
}

class StartupExitCode : public ::testing::TestWithParam<CommandLineCase> {};

// Sends the same arguments through runStartup and answerWithoutWindow, which have to agree on the
// exit code and on whether a window is needed.
TEST_P(StartupExitCode, TellsTheCallerWhatHappened)
{
    const CommandLineCase &c = GetParam();
    RecordingSteps s;
    s.loadOk = c.loads;
    s.runDone = c.done;
    const mainwindow::StartupOutcome out = mainwindow::runStartup(s, c.arguments);
    EXPECT_EQ(out.exitCode, c.exitCode);
    EXPECT_EQ(out.showWindow, c.windowShown);

    const std::optional<mainwindow::CommandLineAnswer> answer = mainwindow::answerWithoutWindow(c.arguments);
    // A row with neither output nor usage expects no answer. The return matters, because the
    // checks below read through the optional.
    if (QString::fromUtf8(c.output).isEmpty() && !c.usageOnStandardError) {
        EXPECT_FALSE(answer) << "this line needs the window";
        return;
    }
    // runStartup was called above for this line too, and must have refused it before touching a
    // single step.
    EXPECT_TRUE(s.log.isEmpty()) << "answered before any step: " << s.log.join(", ").toStdString();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->exitCode, c.exitCode);
    // Each text contains the empty string, so an expected empty output needs its own check.
    if (QString::fromUtf8(c.output).isEmpty())
        EXPECT_TRUE(answer->standardOutput.isEmpty());
    else
        EXPECT_TRUE(answer->standardOutput.contains(QString::fromUtf8(c.output)))
            << answer->standardOutput.toStdString();
    EXPECT_EQ(answer->standardError.contains(QStringLiteral("Usage: ParvelR3")), c.usageOnStandardError);
}

// Exit code 0 means done, 1 a run that did not succeed, 2 a command line that cannot be used. A
// file name of one blank counts as missing: "-p", " ", "-q" gives 2 and the usage text.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupExitCode,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, true, true, 0, true},
        CommandLineCase{"Help", {"--help"}, true, true, 0, false, "-p FILE"},
        CommandLineCase{"ShortHelpNamesEveryOption", {"-h"}, true, true, 0, false, "-debugcomm"},
        CommandLineCase{"UnknownOption", {"-z", "-p", "/p/x.pwf3"}, true, true, 2, false, "", true},
        CommandLineCase{"Printed", {"-p", "/p/x.pwf3"}, true, true, 0},
        CommandLineCase{"NothingPrinted", {"-p", "/p/x.pwf3"}, true, false, 1},
        CommandLineCase{"Transmitted", {"-t", "/p/x.pwf3"}, true, true, 0},
        CommandLineCase{"NothingTransmitted", {"-t", "/p/x.pwf3"}, true, false, 1},
        CommandLineCase{"FileDoesNotLoad", {"-t", "/p/x.pwf3"}, false, true, 1},
        CommandLineCase{"TransmitWithoutFile", {"-q", "-t"}, true, true, 2, false, "", true},
        CommandLineCase{"PrintWithoutFile", {"-p", " ", "-q"}, true, true, 2, false, "", true}),
    [](const ::testing::TestParamInfo<CommandLineCase> &info) { return std::string(info.param.name); });

TEST(StartupSequence, APrintCancelledAtTheSaveQuestionStillEnds)
{
    RecordingSteps s;
    s.cancelSave = true;
    const mainwindow::StartupOutcome out = mainwindow::runStartup(s, {"-p", "/p/x.pwf3"});
    EXPECT_FALSE(out.showWindow);
    EXPECT_EQ(out.exitCode, 0);
    // The print comes before the question, so the Cancel can no longer undo it and the exit code
    // stays 0.
    EXPECT_EQ(s.log.mid(s.log.indexOf("Print")), (QStringList{"Print", "Unload", "Events", "SaveQuestion"}));
}

struct NoDisplayCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    // The beginning of the expected text; what follows it is left open.
    const char *standardError;
};

void PrintTo(const NoDisplayCase &c, std::ostream *os)
{
    *os << '"' << c.arguments.join(QStringLiteral("\" \"")).toStdString() << '"';
}

class StartupWithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(StartupWithoutDisplay, SaysWhatIsMissingInOneLine)
{
    const NoDisplayCase &c = GetParam();
    // Returns an answer directly, not an optional: without a display there is no window to fall
    // back on.
    const mainwindow::CommandLineAnswer answer = mainwindow::answerWithoutDisplay(c.arguments);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    EXPECT_TRUE(answer.standardOutput.isEmpty());
    EXPECT_TRUE(answer.standardError.startsWith(QString::fromUtf8(c.standardError)))
        << answer.standardError.toStdString();
    // The single line is required just for kExitNotDone; for a wrong command line the number of
    // lines is not checked.
    if (c.exitCode == mainwindow::kExitNotDone) {
        EXPECT_EQ(answer.standardError.count(QLatin1Char('\n')), 1) << answer.standardError.toStdString();
    }
}

// Options of the window system are not unknown options. "-style" takes "fusion" as its value from
// the next argument, while "-style=fusion" carries it along, so the "-x" after it is reported with
// exit code 2.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupWithoutDisplay,
    ::testing::Values(NoDisplayCase{"Nothing", {}, 1, "ParvelR3: a display is needed"},
                      NoDisplayCase{"Print", {"-p", "/p/x.pwf3"}, 1, "ParvelR3: a display is needed"},
                      NoDisplayCase{"WindowSystemOptions",
                                    {"-style", "fusion", "-reverse", "-f", "/p/x.pwf3"},
                                    1,
                                    "ParvelR3: a display is needed"},
                      NoDisplayCase{"UnknownOption", {"--verbose"}, 2, "ParvelR3: unknown option --verbose"},
                      NoDisplayCase{"UnknownAfterWindowSystemOption",
                                    {"-style=fusion", "-x"},
                                    2,
                                    "ParvelR3: unknown option -x"},
                      NoDisplayCase{"PrintWithoutFile", {"-p"}, 2, "ParvelR3: option -p needs a file name"}),
    [](const ::testing::TestParamInfo<NoDisplayCase> &info) { return std::string(info.param.name); });
