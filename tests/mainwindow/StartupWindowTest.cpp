// Start-up and shut-down of the main window with fake surroundings.
#include "MainWindowFixture.h"

#include "TestEnvironment.h"
#include "common/FileReplace.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "mainwindow/StatusPanels.h"
#include "setup/Setup.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// Must run before the window under test starts, which reads the stored value. The temporary
// QSettings writes its change out when it is destroyed at the end of the statement.
void storeSetting(const char *name, const QString &value)
{
    QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication)
        .setValue(name, value);
}

} // namespace

using StartupWindow = MainWindowFixture;

TEST_F(StartupWindow, LanguageListComesFromTheMessageLibrary)
{
    const QString library = testenv::binDir() + QLatin1Char('/') + common::messages::messageLibraryFileName();
    // Skips instead of failing, since the library is a build product that may not exist beside the
    // test program.
    if (!QFile::exists(library))
        GTEST_SKIP() << "message library not built: " << library.toStdString();
    ASSERT_TRUE(common::messages::loadMessageLibrary(library));
    mainwindow::MainWindow window(quietServices());
    ASSERT_TRUE(window.start({}).showWindow);
    const QStringList names = window.state().displayLanguages();
    EXPECT_EQ(names.size(), 10) << names.join(", ").toStdString();
    // value(0) gives an empty string for an empty list, so a missing list fails here without
    // reading past its end.
    EXPECT_FALSE(names.value(0).isEmpty());
    for (const QString &name : names)
        EXPECT_EQ(name, name.trimmed());
}

TEST_F(StartupWindow, MissingLibraryEndsTheProgramWithItsBuiltInMessage)
{
    // The fixture's fakes read this flag during the start, so it is set first.
    libraryLoads = false;
    const mainwindow::StartupOutcome out = start();
    EXPECT_FALSE(out.showWindow);
    EXPECT_NE(out.exitCode, 0);
    ASSERT_EQ(builtInBoxes.size(), 1);
    EXPECT_TRUE(builtInBoxes[0].text.contains("SKVLAN3"));
    EXPECT_TRUE(builtInBoxes[0].text.contains(common::program::folder()));
    // Just the bits under 0x70 are compared with Critical; the rest of the style is left open.
    EXPECT_EQ(builtInBoxes[0].style & 0x70u, std::uint32_t(common::messages::Critical));
    EXPECT_TRUE(mainWindow().state().displayLanguages().isEmpty());
    // A new setup has an OwnMID of 171, as StartShowsTheMainPageWithANewSetup checks; 0 shows that
    // the start ended before creating one.
    EXPECT_EQ(mainWindow().state().setup().mainSettings().OwnMID(), 0) << "no new setup";
    EXPECT_EQ(saveQuestions, 0);
    EXPECT_EQ(storedPositions.size(), 1) << "the shut-down stores the window's position";
}

TEST_F(StartupWindow, MissingCatalogueShowsMessage97AndEnds)
{
    catalogueLoads = false;
    const mainwindow::StartupOutcome out = start({"-f", "/p/a.pwf3"});
    EXPECT_FALSE(out.showWindow);
    ASSERT_EQ(messageBoxes.size(), 1);
    // Unlike a missing library, this failure comes after the library was loaded, so the text is
    // fetched by its number and shown in an ordinary message box.
    EXPECT_EQ(messageBoxes[0].text, common::messages::getMessageText(97));
    // The reason for the failed load travels beside the message as its detail.
    EXPECT_EQ(messageBoxes[0].detail, "no catalogue");
    EXPECT_EQ(messageBoxes[0].style & 0x70u, std::uint32_t(common::messages::Critical));
    EXPECT_EQ(mainWindow().state().setup().mainSettings().OwnMID(), 0)
        << "no new setup after the catalogue failed";
    EXPECT_EQ(saveQuestions, 0);
}

TEST_F(StartupWindow, CatalogueAndSignalListsLiveAsLongAsTheWindowRuns)
{
    // The null entry asks for a fake main page and is filled in during the start; it is
    // dereferenced below, after the start has been asserted.
    fakePages = {{mainwindow::pages::Main, nullptr}};
    mainwindow::MainWindow &window = mainWindow();
    ASSERT_TRUE(start().showWindow);
    ASSERT_NE(window.state().catalogue(), nullptr);
    // Compares addresses: the two lists must be separate objects, not one list under two names.
    EXPECT_NE(&window.state().analogSignals(), &window.state().switchSignals());
    EXPECT_EQ(fakePages[mainwindow::pages::Main]->catalogueFills, 1);

    // With Shift held the close does not stop at the save question.
    keysHeld = {common::vk::Shift};
    ASSERT_TRUE(window.close());
    // The window object still exists here, so the catalogue is released by the shut-down and not
    // by the destructor.
    EXPECT_EQ(window.state().catalogue(), nullptr) << "released on shut-down";
}

TEST_F(StartupWindow, AFailingDefaultRoutineIsReportedWithItsStep)
{
    // Adds a subsystem whose one page fails when it sets its defaults. The factory returns the
    // page as a unique_ptr and so hands over its ownership.
    pagekit::Subsystem failing;
    failing.pages.append(
        {mainwindow::pages::Analog, [](pagekit::PageHost &) -> std::unique_ptr<pagekit::Page> {
             auto page = std::make_unique<FakePage>();
             page->failDefaults = true;
             return page;
         }});
    subsystems.append(failing);
    ASSERT_TRUE(start().showWindow);
    // Comparing the whole list proves that there was one report. Its parts are the routine, the
    // position and the error text.
    EXPECT_EQ(errorReports, QStringList{"InitApplication|frmMain at position 3|no defaults"});
}

TEST_F(StartupWindow, SavedPositionIsClampedIntoTheWorkArea)
{
    struct Case {
        const char *stored;
        QRect area;
        QPoint expected;
    };
    // The window is 620 by 620. For "5000,5000" the largest position that fits is 1024 - 620 = 404
    // and 768 - 620 = 148. In the 500 by 400 area that sum is negative, 500 - 620 = -120, and the
    // top left corner wins, so the start of the window stays reachable. Text that is no position
    // counts as nothing stored.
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
        storeSetting("Pos", QString::fromLatin1(c.stored));
        workArea = c.area;
        // The services are built in a lambda called on the spot, because they have to be complete
        // when the constructor receives them.
        mainwindow::MainWindow window([&] {
            mainwindow::MainWindowServices s = quietServices();
            s.workArea = [&] { return workArea; };
            s.frameMargins = [](const QWidget &) { return QMargins(); }; // an undecorated window
            return s;
        }());
        ASSERT_TRUE(window.start({}).showWindow);
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_EQ(window.size(), QSize(620, 620));
    }
}

TEST_F(StartupWindow, TheClampCountsTheTitleBarAndBorders)
{
    // QMargins takes left, top, right, bottom. The frame therefore adds 4 + 4 = 8 to the width and
    // 30 + 4 = 34 to the height: 620 by 620 becomes 628 by 654.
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
        storeSetting("Pos", QString::fromLatin1(c.stored));
        mainwindow::MainWindow window([&] {
            mainwindow::MainWindowServices s = quietServices();
            s.workArea = [] { return QRect(0, 0, 1024, 768); };
            s.frameMargins = [&](const QWidget &) { return frame; };
            return s;
        }());
        ASSERT_TRUE(window.start({}).showWindow);
        // pos() is the corner of the frame, not of the contents. For "200,130" the bottom would be
        // at 130 + 654 = 784, so y moves up to 768 - 654 = 114 while x stays at 200.
        EXPECT_EQ(window.pos(), c.expected);
        // Adds the frame to the contents by hand: 114 + 30 + 620 + 4 = 768, exactly at the edge.
        EXPECT_LE(window.pos().y() + frame.top() + window.height() + frame.bottom(), 768);
    }
}

// A position stored on a larger screen: the window is kept inside the work
// area in the size it is shown in, which its layout may still change
// after the start-up placed it; and the position stored on the way out is
// the one shown.
TEST_F(StartupWindow, AWindowFromALargerScreenIsShownWhollyOnThisOne)
{
    storeSetting("Pos", QStringLiteral("2400,1400"));
    // Declared before the window so that it outlives it; the service below keeps a reference to
    // it.
    QList<QPoint> stored;
    mainwindow::MainWindow window([&] {
        mainwindow::MainWindowServices s = quietServices();
        s.workArea = [] { return QRect(0, 0, 1024, 768); };
        s.frameMargins = [](const QWidget &) { return QMargins(); };
        s.storeWindowPosition = [&stored](QPoint p) { stored << p; };
        return s;
    }());
    ASSERT_TRUE(window.start({}).showWindow);
    // Larger fonts than the start-up size allows for: the layout grows the
    // window when it is shown.
    window.centralWidget()->setMinimumSize(900, 560);
    window.show();
    // Showing and placing a window is finished by the window system later, so its geometry is read
    // after it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Makes sure the layout really grew the window, without which the check below would prove
    // nothing new.
    ASSERT_GE(window.width(), 900);
    // Joins the frame's corner with the size of the contents, which is right here because the
    // frame margins are zero.
    const QRect shown(window.pos(), window.size());
    // At the start size x could be 1024 - 620 = 404, but a window 900 wide would then end at 1304.
    // It has to be moved again on showing, to x = 124 or less.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    window.close();
    EXPECT_EQ(stored.value(0), shown.topLeft());
}

TEST_F(StartupWindow, ExpertModeFromCommandLineOrSetting)
{
    struct Case {
        const char *commandLine;
        const char *mode; // stored "Mode"; nullptr = missing
        bool expert;
    };
    // The number at the beginning of the setting counts: "7 extra" reads as 7 and gives expert
    // mode, "expert" has no number and does not. -debug leaves the choice to the setting, while -q
    // overrides a stored 0.
    const Case cases[] = {
        {"", nullptr, false},  {"", "0", false},  {"", "1", true},       {"", "7 extra", true},
        {"", "expert", false}, {"-q", "0", true}, {"-debug", "1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " / " + (c.mode ? c.mode : "missing"));
        // Settings outlive a window, so without this a "Mode" from an earlier row would still be
        // there when a row wants it missing.
        QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication).clear();
        if (c.mode)
            storeSetting("Mode", QString::fromLatin1(c.mode));
        mainwindow::MainWindow window(quietServices());
        // SkipEmptyParts turns the empty command line into an empty list and not into one empty
        // argument.
        ASSERT_TRUE(
            window.start(QString::fromLatin1(c.commandLine).split(u' ', Qt::SkipEmptyParts)).showWindow);
        EXPECT_EQ(window.expertMode(), c.expert);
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
        mainwindow::MainWindow window(quietServices());
        ASSERT_TRUE(
            window.start(QString::fromLatin1(c.commandLine).split(u' ', Qt::SkipEmptyParts)).showWindow);
        EXPECT_EQ(window.state().debugInfo(), c.debugInfo);
        EXPECT_EQ(window.state().debugComm(), c.debugComm);
        // The order is compared as well, and the debug panel belongs at the end. -debugcomm adds
        // the same single panel, as it switches debugInfo on too.
        QStringList expected{"TEXT", "USER", "CLASSIFIABLE", "MODE"};
        if (c.debugInfo)
            expected << "DEBUG";
        EXPECT_EQ(window.statusPanels()->keys(), expected);
    }
}

TEST_F(StartupWindow, StartShowsTheMainPageWithANewSetup)
{
    ASSERT_TRUE(start().showWindow);
    const QStringList keys = panelKeys();
    // Uses -debug on purpose: had the second start been carried out, a "DEBUG" panel would appear
    // in the keys compared next.
    EXPECT_TRUE(start({"-debug"}).showWindow) << "a second start changes nothing";
    EXPECT_EQ(panelKeys(), keys);
    EXPECT_EQ(mainWindow().state().setup().mainSettings().OwnMID(), 171) << "a new setup";
    // Filling in the defaults of a new setup must not count as a change by the user.
    EXPECT_FALSE(mainWindow().state().setup().changed());
    EXPECT_EQ(mainWindow().currentPage(), 0);
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Parvel R3"));
    EXPECT_EQ(mainWindow().statusPanels()->panelText("TEXT"),
              QStringLiteral("Parvel R3 ") + common::program::version());
}

TEST_F(StartupWindow, TransmitOrPrintNotInThisBuildEndsWithAClearMessage)
{
    for (const char *commandLine : {"-t /p/x.pwf3", "-p /p/x.pwf3"}) {
        SCOPED_TRACE(commandLine);
        // The list belongs to the fixture and lasts through both passes, so the boxes of the first
        // would be counted again.
        builtInBoxes.clear();
        mainwindow::MainWindow window([this] {
            mainwindow::MainWindowServices s = quietServices();
            s.showBuiltInMessage = [this](const QString &text, std::uint32_t style) {
                builtInBoxes.append({text, style});
                return 1;
            };
            return s;
        }());
        const mainwindow::StartupOutcome out =
            window.start(QString::fromLatin1(commandLine).split(u' ', Qt::SkipEmptyParts));
        EXPECT_FALSE(out.showWindow);
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(builtInBoxes.size(), 1);
        EXPECT_TRUE(builtInBoxes[0].text.contains("not available")) << builtInBoxes[0].text.toStdString();
        EXPECT_FALSE(window.isVisible());
    }
}

namespace {

// Counts the times a widget was shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False lets the event go on to the widget, so counting does not change how the window
        // behaves.
        return false;
    }
};

struct RunSaveCase {
    const char *name;
    int answer;              // to the save question
    bool shift = false;      // held as the run ends
    bool writeFails = false; // the save stops part way
    // The defaults of this and the next member fit an answer that was asked for and saved nothing,
    // so the No and Cancel rows end after the answer.
    bool asked = true;
    bool saved = false;
};

} // namespace

// The fixture already brings the GoogleTest base class, so just the parameter interface is added;
// TestWithParam would bring a second one.
class TransmitRunSave : public MainWindowFixture, public ::testing::WithParamInterface<RunSaveCase> {};

// A transmit run leaves the setup changed (the transfer is recorded in it);
// the window's ordinary shut-down asks whether to save it, in expert mode
// too (Shift alone skips that question), and the program ends whatever the
// answer, without ever showing its window. Yes writes the project to its
// file; a write that fails leaves the file as it was.
TEST_P(TransmitRunSave, AsksToSaveAndEndsWhateverTheAnswer)
{
    const RunSaveCase &c = GetParam();
    // Loads the real library, as the save question is recognised further down by its text.
    ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
    const QString project = testenv::makeTempDir() + "/ship.pwf3";
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PARVEL_SOURCE_DIR "/tests/setup/data/version-current.pwf3"), project));
    // QFile::copy also copies the permissions, so the copy of a read-only source file could not be
    // saved without this.
    QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = testenv::readAll(project);
    // Has to be set before the window starts. The handler takes its own copy of the row and plays
    // the part of the transmit.
    bindCommands = [this, c](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        commands.setHandler(pagekit::keys::kTransmit, [this, c, &host](const QString &) {
            // Marks the setup as changed, which is what makes the shut-down ask; the version is
            // looked for again in the saved file.
            host.state().setup().recordTransfer(QStringLiteral("6.52"), true);
            host.commandDone();
            // Shift goes down during the run, after the file was loaded and before the shut-down
            // looks at the key.
            if (c.shift)
                keysHeld.insert(common::vk::Shift);
        });
    };
    // Removes the fixture's replacement, which would answer without showing a message box.
    hooks.querySaveOnUnload = nullptr; // the window's own question
    answer = c.answer;
    // Declared outside the if, so the seam stays installed until the test ends and covers the save
    // on the way out.
    common::SeamGuard interrupted;
    // Cuts the write at half its length: a project of 1000 bytes stops after 500.
    if (c.writeFails)
        interrupted =
            common::testing::writeInterruptionSeam().install([](qint64 total) { return total / 2; });
    // Destroyed before the fixture's window, which is fine because Qt drops an event filter when
    // the filter object goes.
    ShowCounter shows;
    mainWindow().installEventFilter(&shows);

    const mainwindow::StartupOutcome out = start({"-q", "-t", project});
    EXPECT_FALSE(out.showWindow);
    EXPECT_EQ(out.exitCode, 0) << "the transmit was done";
    EXPECT_FALSE(start().showWindow) << "the run has ended the program";
    // Counts show events, since isVisible() afterwards would miss a window that was shown briefly
    // and hidden again.
    EXPECT_EQ(shows.shows, 0);
    EXPECT_FALSE(mainWindow().isVisible());

    // The question names the file without its folder.
    const QString question = common::messages::getMessageText(103, QStringLiteral("ship.pwf3"));
    int questions = 0;
    // Matches the text instead of counting boxes, so another message, such as one about the failed
    // write, is not taken for the question.
    for (const ShownMessage &m : std::as_const(messageBoxes))
        questions += m.text == question ? 1 : 0;
    EXPECT_EQ(questions, c.asked ? 1 : 0);
    const QByteArray after = testenv::readAll(project);
    // Different bytes alone could be a damaged file, so a saved project is also loaded again and
    // its new value read back.
    if (c.saved) {
        EXPECT_NE(after, before);
        setup::Setup saved;
        ASSERT_TRUE(saved.loadFile(project));
        EXPECT_EQ(saved.mainSettings().LastFirmwareVersion(), "6.52");
    } else {
        EXPECT_EQ(after, before);
    }
}

// The ShiftHeld row gives Cancel as its answer, but it is never used because the question does not
// appear.
INSTANTIATE_TEST_SUITE_P(
    Answers, TransmitRunSave,
    ::testing::Values(RunSaveCase{"Yes", common::messages::Yes, false, false, true, true},
                      RunSaveCase{"YesButTheWriteFails", common::messages::Yes, false, true, true, false},
                      RunSaveCase{"No", common::messages::No},
                      RunSaveCase{"Cancel", common::messages::Cancel},
                      RunSaveCase{"ShiftHeld", common::messages::Cancel, true, false, false, false}),
    [](const ::testing::TestParamInfo<RunSaveCase> &info) { return std::string(info.param.name); });

TEST_F(StartupWindow, ClosingAsksToSaveUnlessShiftIsHeldAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();

    // Stays true to the end of the test, so the second close can succeed only if the question is
    // not asked at all.
    cancelSaveQuestion = true;
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(storedPositions.isEmpty()) << "nothing of the shut-down ran";

    keysHeld = {common::vk::Shift};
    EXPECT_TRUE(mainWindow().close());
    // Still the one question from the first attempt.
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(storedPositions.size(), 1);
}

TEST_F(StartupWindow, HelpKeyOpensTheHelpAtThePageOnView)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().showHelpTopic();
    mainWindow().selectTab("ANALOG");
    mainWindow().showHelpTopic();
    mainWindow().runCommand("HelpContents");
    // The first two anchors follow the page on view, the main page and then ANALOG; the contents
    // command passes no anchor.
    EXPECT_EQ(helpAnchors, (QStringList{"topic-26", "topic-41", ""}));
    mainWindow().runCommand("HELPWEB");
    EXPECT_EQ(webSiteOpened, 1);
    EXPECT_TRUE(builtInBoxes.isEmpty());
}

TEST_F(StartupWindow, HelpAndWebSiteSayWhenNoBrowserCanShowThem)
{
    ASSERT_TRUE(start().showWindow);
    // The fake still receives the command but reports a failure, which must reach the user as a
    // message.
    webSiteFails = true;
    mainWindow().runCommand("HELPWEB");
    ASSERT_EQ(builtInBoxes.size(), 1);
    EXPECT_EQ(builtInBoxes[0].text, "No web browser could be started to show the site.");
    EXPECT_EQ(builtInBoxes[0].style, common::messages::Exclamation | common::messages::OkOnly);
}

TEST(ShippedHelp, HasATopicForEveryPageTopic)
{
    QFile file(QStringLiteral(PARVEL_SOURCE_DIR "/data/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The closing quote is part of the search, so "topic-26" cannot be satisfied by a longer
    // number such as "topic-260". A new page topic has to be added to this list by hand.
    for (int topic : {26, 30, 41, 52, 59, 69, 72, 73})
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"topic-%1\"").arg(topic))) << topic;
}

TEST_F(StartupWindow, TransmitAndPrintFromTheCommandLineRunOnTheLoadedFileAndEnd)
{
    const QString project = QStringLiteral(PARVEL_SOURCE_DIR "/tests/setup/data/version-current.pwf3");
    ASSERT_TRUE(QFile::exists(project));
    // Declared before the windows made in the loop, because their command handlers write to it by
    // reference.
    QStringList runs;
    pagekit::Subsystem runner;
    runner.bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        commands.setHandler(pagekit::keys::kTransmit, [&runs, &host](const QString &) {
            // Notes the path of the setup as the handler sees it, which proves that the file was
            // loaded before the command ran.
            runs << QStringLiteral("transmit 0 %1").arg(host.state().setup().filePath());
        });
        // Printing from the command line is expected through kPrintAtOnce. The "0" and "1" in the
        // texts are fixed labels that tell the two handlers apart.
        commands.setHandler(pagekit::keys::kPrintAtOnce, [&runs, &host](const QString &) {
            runs << QStringLiteral("print 1 %1").arg(host.state().setup().filePath());
        });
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
        mainwindow::MainWindow window(quietServices(), {runner}, hooks);
        const mainwindow::StartupOutcome out = window.start(c.commandLine.split(u' ', Qt::SkipEmptyParts));
        EXPECT_FALSE(out.showWindow);
        // Comparing the whole list shows that the right handler ran, and ran once.
        EXPECT_EQ(runs, QStringList{c.run});
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StartupWindow, TransmitOfAFileThatDoesNotLoadShowsMessage104)
{
    int transmits = 0;
    // Binds a transmit handler, so that the start does not end earlier with the message that the
    // run is not available.
    bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        commands.setHandler(pagekit::keys::kTransmit, [&](const QString &) { ++transmits; });
    };
    // The folder exists and the file does not, so the load fails for a known reason.
    const QString missing = testenv::makeTempDir() + "/missing.pwf3";
    EXPECT_FALSE(start({"-t", missing}).showWindow);
    EXPECT_EQ(transmits, 0);
    ASSERT_EQ(messageBoxes.size(), 1);
    // The text is built with the full path, unlike the save question, which has the bare file
    // name.
    EXPECT_EQ(messageBoxes[0].text, common::messages::getMessageText(104, missing));
    EXPECT_EQ(messageBoxes[0].style & common::messages::kIconMask,
              std::uint32_t(common::messages::Exclamation));
    // The reason stands beside the message.
    EXPECT_TRUE(messageBoxes[0].detail.contains("missing.pwf3")) << messageBoxes[0].detail.toStdString();
}
