// Start-up and shut-down of the main window with fake surroundings.
#include "MainWindowFixture.h"

#include "TestEnvironment.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "mainwindow/StatusPanels.h"
#include "setup/Setup.h"

#include <QFile>
#include <QSettings>

namespace {

void StoreSetting(const char *name, const QString &value)
{
    QSettings(program::kSettingsOrganisation, program::kSettingsApplication).setValue(name, value);
}

} // namespace

using StartupWindow = MainWindowFixture;

TEST_F(StartupWindow, LanguageListComesFromTheMessageLibrary)
{
    const QString library = testenv::binDir() + QLatin1Char('/') + messages::MessageLibraryFileName();
    if (!QFile::exists(library))
        GTEST_SKIP() << "message library not built: " << library.toStdString();
    ASSERT_TRUE(messages::LoadMessageLibrary(library));
    frmMain window(QuietServices(), MainWindowHooks{});
    ASSERT_TRUE(window.Start({}).showWindow);
    const QStringList names = window.DisplayLanguages();
    EXPECT_EQ(names.size(), 10) << names.join(", ").toStdString();
    EXPECT_FALSE(names.value(0).isEmpty());
    for (const QString &name : names)
        EXPECT_EQ(name, name.trimmed());
}

TEST_F(StartupWindow, MissingLibraryEndsTheProgramWithItsBuiltInMessage)
{
    libraryLoads = false;
    const StartupOutcome out = Start();
    EXPECT_FALSE(out.showWindow);
    EXPECT_NE(out.exitCode, 0);
    ASSERT_EQ(builtInBoxes.size(), 1);
    EXPECT_TRUE(builtInBoxes[0].text.contains("SKVLAN3"));
    EXPECT_TRUE(builtInBoxes[0].text.contains(program::folder()));
    EXPECT_EQ(builtInBoxes[0].style & 0x70u, std::uint32_t(messages::Critical));
    EXPECT_TRUE(Window().DisplayLanguages().isEmpty());
    EXPECT_FALSE(Window().HasSetup());
    EXPECT_EQ(saveQuestions, 0);
    EXPECT_EQ(storedPositions.size(), 1) << "the shut-down stores the window's position";
}

TEST_F(StartupWindow, MissingCatalogueShowsMessage97AndEnds)
{
    catalogueLoads = false;
    const StartupOutcome out = Start({"-f", "/p/a.pwf3"});
    EXPECT_FALSE(out.showWindow);
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, messages::GetMessageText(97));
    EXPECT_EQ(messageBoxes[0].detail, "no catalogue");
    EXPECT_EQ(messageBoxes[0].style & 0x70u, std::uint32_t(messages::Critical));
    EXPECT_FALSE(Window().HasSetup()) << "no new setup after the catalogue failed";
    EXPECT_EQ(saveQuestions, 0);
}

TEST_F(StartupWindow, CatalogueAndSignalListsLiveAsLongAsTheWindowRuns)
{
    fakePages = {{pages::Main, nullptr}};
    frmMain &window = Window();
    ASSERT_TRUE(Start().showWindow);
    ASSERT_NE(window.DataDefinitions(), nullptr);
    EXPECT_NE(window.AnalogJ1939List(), nullptr);
    EXPECT_NE(window.SwitchJ1939List(), nullptr);
    EXPECT_NE(window.AnalogJ1939List(), window.SwitchJ1939List());
    EXPECT_EQ(fakePages[pages::Main]->catalogueFills, 1);

    keysHeld = {common::vk::Shift};
    ASSERT_TRUE(window.close());
    EXPECT_EQ(window.DataDefinitions(), nullptr) << "released on shut-down";
}

TEST_F(StartupWindow, AFailingDefaultRoutineIsReportedWithItsStep)
{
    hooks.createPage = [](int container, frmMain &) -> std::unique_ptr<Page> {
        if (container != pages::Analog)
            return nullptr;
        auto page = std::make_unique<FakePage>();
        page->failDefaults = true;
        return page;
    };
    ASSERT_TRUE(Start().showWindow);
    EXPECT_EQ(errorReports, QStringList{"InitApplication|frmMain at position 3|no defaults"});
}

TEST_F(StartupWindow, SavedPositionIsClampedIntoTheWorkArea)
{
    struct Case {
        const char *stored;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"", QRect(0, 0, 1024, 768), QPoint(0, 0)},              // first start
        {"", QRect(100, 40, 1024, 768), QPoint(100, 40)},        // panel on the left and top
        {"200,100", QRect(0, 0, 1024, 768), QPoint(200, 100)},   // fits: kept
        {"5000,5000", QRect(0, 0, 1024, 768), QPoint(404, 148)}, // a monitor that is gone
        {"-3000,-10", QRect(0, 0, 1024, 768), QPoint(0, 0)},
        {"300,300", QRect(0, 0, 500, 400), QPoint(0, 0)}, // area smaller than the window
        {"garbage", QRect(0, 0, 1024, 768), QPoint(0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        StoreSetting("Pos", QString::fromLatin1(c.stored));
        workArea = c.area;
        frmMain window(
            [&] {
                MainWindowServices s = QuietServices();
                s.workArea = [&] { return workArea; };
                s.frameMargins = [](const QWidget &) { return QMargins(); }; // an undecorated window
                return s;
            }(),
            MainWindowHooks{});
        ASSERT_TRUE(window.Start({}).showWindow);
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_EQ(window.size(), QSize(620, 620));
    }
}

TEST_F(StartupWindow, TheClampCountsTheTitleBarAndBorders)
{
    const QMargins frame(4, 30, 4, 4); // title bar and borders before the window is shown
    const struct {
        const char *stored;
        QPoint expected;
    } cases[] = {
        {"5000,5000", QPoint(1024 - 628, 768 - 654)}, // ends at the edges with its frame
        {"200,100", QPoint(200, 100)},                // fits with its frame: kept
        {"200,130", QPoint(200, 114)},                // the status bar would drop below the edge
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        StoreSetting("Pos", QString::fromLatin1(c.stored));
        frmMain window(
            [&] {
                MainWindowServices s = QuietServices();
                s.workArea = [] { return QRect(0, 0, 1024, 768); };
                s.frameMargins = [&](const QWidget &) { return frame; };
                return s;
            }(),
            MainWindowHooks{});
        ASSERT_TRUE(window.Start({}).showWindow);
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_LE(window.pos().y() + frame.top() + window.height() + frame.bottom(), 768);
    }
}

TEST_F(StartupWindow, ExpertModeFromCommandLineOrSetting)
{
    struct Case {
        const char *commandLine;
        const char *mode; // stored "Mode"; nullptr = missing
        bool expert;
    };
    const Case cases[] = {
        {"", nullptr, false},  {"", "0", false},  {"", "1", true},       {"", "7 extra", true},
        {"", "expert", false}, {"-q", "0", true}, {"-debug", "1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " / " + (c.mode ? c.mode : "missing"));
        QSettings(program::kSettingsOrganisation, program::kSettingsApplication).clear();
        if (c.mode)
            StoreSetting("Mode", QString::fromLatin1(c.mode));
        frmMain window(QuietServices(), MainWindowHooks{});
        ASSERT_TRUE(
            window.Start(QString::fromLatin1(c.commandLine).split(u' ', Qt::SkipEmptyParts)).showWindow);
        EXPECT_EQ(window.ExpertMode(), c.expert);
    }
}

TEST_F(StartupWindow, DebugOptionsAddTheDebugPanel)
{
    struct Case {
        const char *commandLine;
        bool debugInfo;
        bool debugComm;
    };
    for (const Case &c :
         {Case{"", false, false}, Case{"-debug", true, false}, Case{"-q -debugcomm", true, true}}) {
        SCOPED_TRACE(c.commandLine);
        frmMain window(QuietServices(), MainWindowHooks{});
        ASSERT_TRUE(
            window.Start(QString::fromLatin1(c.commandLine).split(u' ', Qt::SkipEmptyParts)).showWindow);
        EXPECT_EQ(window.DebugInfo(), c.debugInfo);
        EXPECT_EQ(window.DebugComm(), c.debugComm);
        QStringList expected{"TEXT", "USER", "CLASSIFIABLE", "MODE"};
        if (c.debugInfo)
            expected << "DEBUG";
        EXPECT_EQ(window.StatusBar()->Keys(), expected);
    }
}

TEST_F(StartupWindow, StartShowsTheMainPageWithANewSetup)
{
    ASSERT_TRUE(Start().showWindow);
    const QStringList keys = PanelKeys();
    EXPECT_TRUE(Start({"-debug"}).showWindow) << "a second start changes nothing";
    EXPECT_EQ(PanelKeys(), keys);
    EXPECT_TRUE(Window().HasSetup());
    EXPECT_FALSE(Window().SetupObject().Changed());
    EXPECT_EQ(Window().CurrentPage(), 0);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Parvel R3"));
    EXPECT_EQ(Window().StatusBar()->PanelText("TEXT"), QStringLiteral("Parvel R3 ") + program::version());
}

TEST_F(StartupWindow, TransmitOrPrintNotInThisBuildEndsWithAClearMessage)
{
    for (const char *commandLine : {"-t /p/x.pwf3", "-p /p/x.pwf3"}) {
        SCOPED_TRACE(commandLine);
        builtInBoxes.clear();
        frmMain window(
            [this] {
                MainWindowServices s = QuietServices();
                s.showBuiltInMessage = [this](const QString &text, std::uint32_t style) {
                    builtInBoxes.append({text, style});
                    return 1;
                };
                return s;
            }(),
            MainWindowHooks{});
        const StartupOutcome out =
            window.Start(QString::fromLatin1(commandLine).split(u' ', Qt::SkipEmptyParts));
        EXPECT_FALSE(out.showWindow);
        ASSERT_EQ(builtInBoxes.size(), 1);
        EXPECT_TRUE(builtInBoxes[0].text.contains("not available")) << builtInBoxes[0].text.toStdString();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StartupWindow, TransmitRunWhoseSaveQuestionIsCancelledKeepsTheProgram)
{
    int transmits = 0;
    hooks.doFileTransmit = [&](frmMain &, bool noDiagnose) {
        EXPECT_FALSE(noDiagnose);
        ++transmits;
    };
    cancelSaveQuestion = true;
    const StartupOutcome out = Start({"-t", "/p/x.pwf3"});
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(out.showWindow) << "the user cancelled: the program must not end";
}

TEST_F(StartupWindow, ClosingAsksToSaveUnlessShiftIsHeldAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(Start().showWindow);
    Window().show();

    cancelSaveQuestion = true;
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(storedPositions.isEmpty()) << "nothing of the shut-down ran";

    keysHeld = {common::vk::Shift};
    EXPECT_TRUE(Window().close());
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(storedPositions.size(), 1);
}

TEST_F(StartupWindow, HelpKeyOpensTheHelpAtThePageOnView)
{
    ASSERT_TRUE(Start().showWindow);
    Window().ShowHelpTopic();
    Window().SelectTab("ANALOG");
    Window().ShowHelpTopic();
    Window().RunCommand("HelpContents");
    EXPECT_EQ(helpAnchors, (QStringList{"topic-26", "topic-41", ""}));
    Window().RunCommand("HELPWEB");
    EXPECT_EQ(webSiteOpened, 1);
    EXPECT_TRUE(builtInBoxes.isEmpty());
}

TEST_F(StartupWindow, HelpAndWebSiteSayWhenNoBrowserCanShowThem)
{
    ASSERT_TRUE(Start().showWindow);
    webSiteFails = true;
    Window().RunCommand("HELPWEB");
    ASSERT_EQ(builtInBoxes.size(), 1);
    EXPECT_EQ(builtInBoxes[0].text, "No web browser could be started to show the site.");
    EXPECT_EQ(builtInBoxes[0].style, messages::Exclamation | messages::OkOnly);
}

TEST(ShippedHelp, HasATopicForEveryPageTopic)
{
    QFile file(QStringLiteral(PARVEL_SOURCE_DIR "/data/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (int topic : {26, 30, 41, 52, 59, 69, 72, 73})
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"topic-%1\"").arg(topic))) << topic;
}

TEST_F(StartupWindow, TransmitAndPrintFromTheCommandLineRunOnTheLoadedFileAndEnd)
{
    const QString project = QStringLiteral(PARVEL_SOURCE_DIR "/tests/setup/data/version-current.pwf3");
    ASSERT_TRUE(QFile::exists(project));
    QStringList runs;
    hooks.doFileTransmit = [&](frmMain &window, bool noDiagnose) {
        runs << QStringLiteral("transmit %1 %2").arg(noDiagnose).arg(window.SetupObject().FilePath());
    };
    hooks.runReport = [&](frmMain &window, bool quick) {
        runs << QStringLiteral("print %1 %2").arg(quick).arg(window.SetupObject().FilePath());
    };
    struct Case {
        QString commandLine;
        QString run;
    };
    const Case cases[] = {
        {"-t " + project, "transmit 0 " + project},
        {"-q -p " + project, "print 1 " + project},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        runs.clear();
        frmMain window(QuietServices(), hooks);
        const StartupOutcome out = window.Start(c.commandLine.split(u' ', Qt::SkipEmptyParts));
        EXPECT_FALSE(out.showWindow);
        EXPECT_EQ(runs, QStringList{c.run});
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StartupWindow, TransmitOfAFileThatDoesNotLoadShowsMessage104)
{
    int transmits = 0;
    hooks.doFileTransmit = [&](frmMain &, bool) { ++transmits; };
    const QString missing = testenv::makeTempDir() + "/missing.pwf3";
    EXPECT_FALSE(Start({"-t", missing}).showWindow);
    EXPECT_EQ(transmits, 0);
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_EQ(messageBoxes[0].text, messages::GetMessageText(104, missing));
    EXPECT_EQ(messageBoxes[0].style & messages::kIconMask, std::uint32_t(messages::Exclamation));
    // The reason stands beside the message.
    EXPECT_TRUE(messageBoxes[0].detail.contains("missing.pwf3")) << messageBoxes[0].detail.toStdString();
}
