#include "mainwindow/StartupSequence.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Records every step; each answer can be set to fail.
class RecordingSteps : public StartupSteps, public ShutdownSteps {
public:
    QStringList log;
    bool languageOk = true;
    bool catalogueOk = true;
    bool runAvailable = true;
    bool loadOk = true;
    bool shift = false;
    bool cancelSave = false;
    int programMode = 0;
    bool expert = false;
    QString failStep; // name of a Status step that fails

    Status Step(const QString &name)
    {
        log << name;
        return name == failStep ? Status::fail(QStringLiteral("broken")) : Status::ok();
    }

    Status BuildWindow() override { return Step("BuildWindow"); }
    bool LoadLanguageComponent() override
    {
        log << "Language";
        return languageOk;
    }
    Status BuildStateIcons() override { return Step("StateIcons"); }
    Status RegisterDragFormat() override { return Step("DragFormat"); }
    Status RestoreWindowSettings() override { return Step("WindowSettings"); }
    bool LoadDataDefinitions() override
    {
        log << "Catalogue";
        return catalogueOk;
    }
    Status CreateJ1939Lists() override { return Step("J1939Lists"); }
    void InitApplication() override { log << "InitApplication"; }
    void SetExpertMode(bool on) override
    {
        expert = on;
        log << QStringLiteral("Expert=%1").arg(on);
    }
    bool ExpertMode() const override { return expert; }
    int ProgramModeSetting() override
    {
        log << "ReadMode";
        return programMode;
    }
    void SetDebug(bool info, bool comm) override { log << QStringLiteral("Debug=%1,%2").arg(info).arg(comm); }
    bool RunAvailable(StartupOptions::Run) override
    {
        log << "RunAvailable";
        return runAvailable;
    }
    bool LoadFileForRun(const QString &path) override
    {
        log << "Load " + path;
        return loadOk;
    }
    void ShowLoadFailed(const QString &path) override { log << "Message104 " + path; }
    void TransmitLoadedFile() override { log << "Transmit"; }
    void PrintLoadedFile() override { log << "Print"; }
    void OpenProjectFile(const QString &path) override { log << "Open " + path; }
    void ShowMainPage() override { log << "ShowMain"; }
    bool Unload() override
    {
        log << "Unload";
        return RunShutdown(*this);
    }
    void ReportError(const QString &procedure, int step, const QString &) override
    {
        log << QStringLiteral("Error %1 %2").arg(procedure).arg(step);
    }

    void ProcessPendingEvents() override { log << "Events"; }
    bool ShiftHeld() override { return shift; }
    void QuerySaveOnUnload(bool &cancel) override
    {
        log << "SaveQuestion";
        cancel = cancelSave;
    }
    Status ReleaseDataDefinitions() override { return Step("ReleaseCatalogue"); }
    Status UnloadRelayPicker() override { return Step("UnloadPicker"); }
    Status UnloadLogWindow() override { return Step("UnloadLog"); }
    Status SaveWindowPosition() override { return Step("SavePosition"); }
    Status FreeMessageLibrary() override { return Step("FreeLibrary"); }
};

const QStringList kShutdown{"Events",    "SaveQuestion", "ReleaseCatalogue", "UnloadPicker",
                            "UnloadLog", "SavePosition", "FreeLibrary"};

} // namespace

TEST(StartupSequence, StepsRunInOrderAndExpertModeComesFromTheSetting)
{
    RecordingSteps s;
    s.programMode = 2;
    const StartupOutcome out = RunStartup(s, {});
    EXPECT_TRUE(out.showWindow);
    EXPECT_EQ(s.log, (QStringList{"BuildWindow", "Language", "StateIcons", "DragFormat", "WindowSettings",
                                  "Catalogue", "J1939Lists", "InitApplication", "ReadMode", "Expert=1",
                                  "ShowMain"}));
}

TEST(StartupSequence, CommandLineOptionsBeforeTheMainPage)
{
    RecordingSteps s;
    s.programMode = 1;
    RunStartup(s, {"-q", "-debugcomm", "-f", "/p/a.pwf3"});
    const qsizetype init = s.log.indexOf("InitApplication");
    EXPECT_EQ(s.log.mid(init + 1), (QStringList{"Expert=1", "Open /p/a.pwf3", "Debug=1,1", "ShowMain"}))
        << "with -q the Mode setting is not read";
}

TEST(StartupSequence, MissingLibraryOrCatalogueEndsTheProgram)
{
    for (bool libraryMissing : {true, false}) {
        RecordingSteps s;
        (libraryMissing ? s.languageOk : s.catalogueOk) = false;
        const StartupOutcome out = RunStartup(s, {"-f", "/p/a.pwf3"});
        EXPECT_FALSE(out.showWindow);
        EXPECT_NE(out.exitCode, 0);
        const QString failed = libraryMissing ? "Language" : "Catalogue";
        EXPECT_EQ(s.log.mid(s.log.indexOf(failed) + 1), (QStringList{"Unload"} + kShutdown));
        EXPECT_FALSE(s.log.contains("InitApplication"));
    }
}

TEST(StartupSequence, AFailingStepIsReportedAndTheWindowShowsWhatWasBuilt)
{
    RecordingSteps s;
    s.failStep = "DragFormat";
    const StartupOutcome out = RunStartup(s, {"-debug"});
    EXPECT_TRUE(out.showWindow);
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
        s.programMode = 1;
        const StartupOutcome out = RunStartup(s, c.arguments);
        EXPECT_FALSE(out.showWindow);
        EXPECT_EQ(out.exitCode, 0);
        const qsizetype init = s.log.indexOf("InitApplication");
        EXPECT_EQ(s.log.mid(init + 1),
                  (QStringList{"Expert=0", "RunAvailable", "Load /p/x.pwf3", c.run, "Unload"} + kShutdown))
            << "the Mode setting is not read and the main page never shows";
    }
}

TEST(StartupSequence, RunWithAFileThatDoesNotLoad)
{
    RecordingSteps s;
    s.loadOk = false;
    EXPECT_FALSE(RunStartup(s, {"-t", "/p/x.pwf3"}).showWindow);
    EXPECT_TRUE(s.log.contains("Message104 /p/x.pwf3"));
    EXPECT_FALSE(s.log.contains("Transmit"));
}

TEST(StartupSequence, RunNotInThisBuildEndsWithoutLoading)
{
    RecordingSteps s;
    s.runAvailable = false;
    EXPECT_FALSE(RunStartup(s, {"-p", "/p/x.pwf3"}).showWindow);
    EXPECT_FALSE(s.log.contains("Load /p/x.pwf3"));
    EXPECT_TRUE(s.log.contains("Unload"));
}

TEST(StartupSequence, CancelledSaveQuestionAfterARunKeepsTheProgramOpen)
{
    RecordingSteps s;
    s.cancelSave = true;
    const StartupOutcome out = RunStartup(s, {"-t", "/p/x.pwf3"});
    EXPECT_TRUE(out.showWindow) << "ending now would lose the unsaved changes";
    EXPECT_EQ(s.log.last(), "SaveQuestion");
}

TEST(Shutdown, ShiftSkipsTheSaveQuestionAndCancelStopsEverything)
{
    RecordingSteps shift;
    shift.shift = true;
    EXPECT_TRUE(RunShutdown(shift));
    EXPECT_FALSE(shift.log.contains("SaveQuestion"));
    EXPECT_TRUE(shift.log.contains("SavePosition"));

    RecordingSteps cancel;
    cancel.cancelSave = true;
    EXPECT_FALSE(RunShutdown(cancel));
    EXPECT_EQ(cancel.log, (QStringList{"Events", "SaveQuestion"}));
}

TEST(Shutdown, AFailingStepIsReportedAndTheRestStillRuns)
{
    RecordingSteps s;
    s.failStep = "UnloadPicker";
    EXPECT_TRUE(RunShutdown(s));
    EXPECT_TRUE(s.log.contains("Error Form_Unload 4"));
    EXPECT_EQ(s.log.last(), "FreeLibrary");
}
