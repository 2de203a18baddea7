/*
 * Tests the download of the unit's log, from the requests on the line to the text, the windows,
 * the clipboard and a saved file. A download asks for three sections in turn, and each answer has
 * to be ended before the next request goes out. In most tests AnswerEnds does that by comparing
 * what the simulated unit sent with what arrived, so the result does not hang on timing; one test
 * uses the line's silence instead. Windows are driven through hooks, and the event loop must run
 * for a download to move on.
 */
#include "SimulatedUnitFixture.h"

#include "Screenshot.h"

#include "FakePageHost.h"
#include "RecordedMessageBoxes.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/DesktopShell.h"
#include "link/LogDownload.h"
#include "link/UnitRoutines.h"
#include "link/ui/LogDelivery.h"
#include "link/ui/LogDownloadWindow.h"
#include "link/ui/UnitLogWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Used only where the silence itself is tested, since each of the three sections then costs this
// much time.
constexpr int kTestSilenceMs = 250;

// Ends each answer of a download once the simulated unit is through with
// its request and all it sent has arrived: the test's own clock in place of
// the line's silence, which a busy machine could stretch past the unit's
// pauses. Made before the download starts.
class AnswerEnds {
public:
    AnswerEnds(unitlink::LogDownload &run, const unitsim::SimulatedUnit &sim) : m_run(run), m_sim(sim)
    {
        run.setSilenceMs(0);
        // The unit's counts are not reset for a download, so the first section takes them as the
        // starting point and later checks use the difference. The timer is the connection's
        // context object, so the connection ends with this object even if the download lives on.
        QObject::connect(&run, &unitlink::LogDownload::requested, &m_poll, [this](int section) {
            if (section == 0) {
                m_doneBefore = m_sim.logRequestsDone();
                m_sentBefore = m_sim.bytesSent();
            }
        });
        // The timer is a member, so it and this connection go before the object does, and check()
        // cannot run on a destroyed one.
        QObject::connect(&m_poll, &QTimer::timeout, [this] { check(); });
        m_poll.start(5);
    }

private:
    void check()
    {
        // Between downloads there is no answer to end, though the timer keeps ticking.
        if (!m_run.isRunning())
            return;
        const std::uint64_t done = m_sim.logRequestsDone() - m_doneBefore;
        const std::uint64_t sent = m_sim.bytesSent() - m_sentBefore;
        const unitlink::UnitLogAnswers &a = m_run.answers();
        const auto received = std::uint64_t(a.information.size() + a.counters.size() + a.log.size());
        // Sections count from 0, so section 1 needs two requests done. With answers of 4 and 8
        // bytes, it ends once done is 2 and both sent and received are 12. The request count alone
        // is not enough, as bytes may still be on their way; equal bytes alone are not either,
        // since they are also equal before the unit has begun to answer.
        if (done > std::uint64_t(m_run.currentSection()) && sent == received)
            m_run.endAnswer();
    }

    // Both are references: the download and the unit must outlive this object.
    unitlink::LogDownload &m_run;
    const unitsim::SimulatedUnit &m_sim;
    QTimer m_poll;
    std::uint64_t m_doneBefore = 0;
    std::uint64_t m_sentBefore = 0;
};

// The log download against the simulated unit; each answer ends when the
// unit is through with it (AnswerEnds).
class LogDownloads : public SimulatedUnitTest {
protected:
    void SetUp() override
    {
        SimulatedUnitTest::SetUp();
        ASSERT_TRUE(loadMessageTexts());
    }
    // Runs a download to its end; the text, empty when it did not finish.
    QString download(int silenceMs = 0)
    {
        unitlink::LogDownload run;
        // Declared after the download it refers to, so it is destroyed first. It stays empty when
        // a silence is given, and then only the silence ends the answers.
        std::optional<AnswerEnds> ends;
        if (silenceMs > 0)
            run.setSilenceMs(silenceMs);
        else
            ends.emplace(run, *sim);
        // The spy is connected before the start, so a finish cannot be missed.
        QSignalSpy done(&run, &unitlink::LogDownload::finished);
        const common::Status started = run.start();
        EXPECT_TRUE(started) << started.error().toStdString();
        // Waiting runs the event loop, which the download and the AnswerEnds timer both need. A
        // download that hangs ends here with an empty text instead of blocking the test.
        if (!started || !done.wait(testenv::kHangMs))
            return QString();
        EXPECT_FALSE(sim->portHeldOpen());
        // Kept in the fixture because the download is gone when this method returns.
        arrivals = run.progress().value;
        return done.at(0).at(0).toString();
    }
    unitlink::ui::LogDownloadWindow::Hooks windowHooks()
    {
        unitlink::ui::LogDownloadWindow::Hooks h;
        // Collects the text instead of opening the log window, which would wait for a user. A test
        // that wants the program's own delivery clears this hook.
        h.deliver = [this](const QString &text) { delivered << text; };
        h.pollMs = 50;
        return h;
    }
    // The window's download with its answers ended by AnswerEnds.
    std::unique_ptr<AnswerEnds> answerEnds(unitlink::ui::LogDownloadWindow &window)
    {
        // The result refers to the download inside the window, so callers declare it after the
        // window to have it destroyed first.
        return std::make_unique<AnswerEnds>(window.download(), *sim);
    }

    RecordedMessageBoxes recorded;
    QStringList &shown = recorded.texts;
    QStringList delivered;
    int arrivals = 0;
};

TEST_F(LogDownloads, TheTextHoldsTheThreeAnswersUnderTheirHeadings)
{
    unit().setLogTexts({"Torvo 60\r\n", "Starts: 12\r\n", "Event A\r\nEvent B\r\n"});
    const QString text = download();
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = text.split("\r\n");
    EXPECT_TRUE(lines.first().startsWith("Receive log started "));
    // The underline is exactly as long as its heading, and the closing line has one of its own
    // length above it.
    EXPECT_EQ(lines.at(1), QString(lines.first().size(), '='));
    EXPECT_TRUE(lines.last().startsWith("Receive log completed "));
    EXPECT_EQ(lines.at(lines.size() - 2), QString(lines.last().size(), '='));
    EXPECT_TRUE(text.contains("Information\r\n-----------\r\n\r\nTorvo 60\r\n"));
    EXPECT_TRUE(text.contains("Counters\r\n--------\r\n\r\nStarts: 12\r\n"));
    EXPECT_TRUE(text.contains("Log\r\n---\r\n\r\nEvent A\r\nEvent B\r\n"));
    const auto requests = unit().requests();
    // Exactly three: the download itself sends no other request to the unit. The letter that
    // selects the section is recorded as the request's address.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].address, 'I');
    EXPECT_EQ(requests[1].address, 'C');
    EXPECT_EQ(requests[2].address, 'L');
}

TEST_F(LogDownloads, ALogSentInBurstsIsKeptWholeAndInOrder)
{
    QByteArray log;
    for (int i = 0; i < 12; ++i)
        log += QByteArray("event ") + QByteArray::number(i) + "\r\n";
    unit().setLogTexts({"info", "counters", log});
    setFaults([](unitsim::Faults &f) {
        // The log is 110 bytes: ten lines of 9 and two of 10. Bursts of 16 make seven pieces, the
        // last of 14 bytes, and they cut through the middle of lines, so lost or swapped pieces
        // would show in the text.
        f.logBurstBytes = 16;
        f.logBurstGapMs = 20;
    });
    const QString text = download();
    EXPECT_TRUE(text.contains("Log\r\n---\r\n\r\n" + QString::fromLatin1(log) + "\r\n\r\n="));
    // Bursts that reach a busy program together are one arrival; every
    // answer is one at least.
    EXPECT_GE(arrivals, 3);
}

TEST_F(LogDownloads, AUnitThatFallsMuteLeavesTheRemainingSectionsEmpty)
{
    unit().setLogTexts({"info", "counters", "log"});
    // Only the information is answered. The two other headings must still appear, each with
    // nothing under it, and the download must still finish.
    setFaults([](unitsim::Faults &f) { f.muteLogAfter = 1; });
    const QString text = download();
    EXPECT_TRUE(text.contains(
        "-----------\r\n\r\ninfo\r\n\r\nCounters\r\n--------\r\n\r\n\r\n\r\nLog\r\n---\r\n\r\n\r\n\r\n="));
}

// The line's silence ends each answer: a mute unit's three empty ones take
// three silences. (Only a lower bound: nothing can come late from it.)
TEST_F(LogDownloads, TheLinesSilenceEndsEachAnswer)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    QElapsedTimer clock;
    clock.start();
    const QString text = download(kTestSilenceMs);
    EXPECT_TRUE(
        text.contains("Information\r\n-----------\r\n\r\n\r\n\r\nCounters\r\n--------\r\n\r\n\r\n\r\nLog\r\n"
                      "---\r\n\r\n\r\n\r\n="))
        << text.toStdString();
    // Three sections of 250 ms make at least 750 ms. Ending an answer early would bring the time
    // below that.
    EXPECT_GE(clock.elapsed(), 3 * kTestSilenceMs) << "each section ends only after the silence";
}

// The port vanishes once the information was sent: the text does not call
// the download completed, and the sections it never got say so instead of
// standing empty, as a log without events would.
TEST_F(LogDownloads, APortThatVanishesCutsTheDownloadAndTheTextSaysSo)
{
    unit().setLogTexts({"info", "counters", "log"});
    setFaults([](unitsim::Faults &f) { f.vanishAfterRequests = 1; });
    const QString text = download();
    ASSERT_FALSE(text.isEmpty()) << "the download ends";
    const QStringList lines = text.split("\r\n");
    // The last line differs from that of a finished download, so a reader can tell the two apart
    // without looking at the sections.
    EXPECT_TRUE(lines.last().startsWith("Receive log cut off ")) << lines.last().toStdString();
    EXPECT_EQ(lines.at(lines.size() - 2), QString(lines.last().size(), '='));
    const QString notReceived = "[Not received: the connection to the Control Unit was lost.]";
    EXPECT_TRUE(text.contains("-----------\r\n\r\ninfo\r\n\r\nCounters\r\n--------\r\n\r\n" + notReceived +
                              "\r\n\r\nLog\r\n---\r\n\r\n" + notReceived + "\r\n\r\n="))
        << text.toStdString();
}

TEST_F(LogDownloads, APortThatCannotBeOpenedIsAReasonNotAHang)
{
    // A new temporary folder holds no such file, so opening the device fails whatever ports the
    // machine has.
    common::programsettings::setCommDevice(1, QDir(testenv::makeTempDir()).absoluteFilePath("no-such-tty"));
    unitlink::LogDownload run;
    const common::Status started = run.start();
    EXPECT_FALSE(started);
    EXPECT_FALSE(run.isRunning());
    common::programsettings::setCommPort(0);
    // The same object is started again after a failure, this time with no port chosen, and has to
    // refuse as well.
    EXPECT_FALSE(run.start());
}

TEST_F(LogDownloads, WindowDownloadsDeliversAndCloses)
{
    unit().setLogTexts({"info", "counters", "log"});
    unitlink::ui::LogDownloadWindow window(nullptr, windowHooks());
    const auto ends = answerEnds(window);
    EXPECT_EQ(window.windowTitle(), "Parvel R2 - Retrieve Log");
    window.show();
    // The button becomes usable once the window's own polling has found the unit, which needs the
    // event loop to run.
    QTRY_VERIFY_WITH_TIMEOUT(window.downloadButton()->isEnabled(), testenv::kHangMs);
    EXPECT_TRUE(window.showsReady());
    EXPECT_FALSE(window.showsNoUnit());
    window.downloadButton()->click();
    // The download starts within the click, so the window's state is checked right after it,
    // before the test waits for the end.
    EXPECT_TRUE(window.showsRetrieving());
    saveScreenshot(window, "retrievelog");
    EXPECT_FALSE(window.downloadButton()->isEnabled()) << "no second download while one runs";
    EXPECT_TRUE(window.progressBar()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), 1, testenv::kHangMs);
    EXPECT_TRUE(delivered[0].contains("Log\r\n---\r\n\r\nlog"));
    // The window closes by itself after delivery, and by then the port must be free for other
    // routines.
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(sim->portHeldOpen());
}

TEST_F(LogDownloads, CancelDuringAWaitClosesThePortAtOnce)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    auto hooks = windowHooks();
    hooks.silenceMs = 10 * testenv::kHangMs; // a wait that would outlast the test
    // The unit is silent and would not be found, which would leave the button disabled. The hook
    // claims a unit so that the download can start and then wait in vain.
    hooks.findControlUnit = [] { return true; };
    unitlink::ui::LogDownloadWindow window(nullptr, hooks);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.downloadButton()->isEnabled(), testenv::kHangMs);
    window.downloadButton()->click();
    // The cancel comes only after the port is seen open; otherwise the check that it gets closed
    // would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(sim->portHeldOpen(), testenv::kHangMs);
    window.reject();
    EXPECT_FALSE(window.download().isRunning());
    // Well before the silence would have ended the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!sim->portHeldOpen(), testenv::kHangMs);
    EXPECT_TRUE(delivered.isEmpty());
}

TEST_F(LogDownloads, WindowFollowsTheUnitAndWaitsWithoutOne)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    auto hooks = windowHooks();
    int looks = 0;
    hooks.findControlUnit = [&looks] {
        // The real search runs first and is counted afterwards, so a count above 0 means a whole
        // look at the silent unit has ended, not just begun.
        const bool found = unitlink::findControlUnit();
        ++looks;
        return found;
    };
    unitlink::ui::LogDownloadWindow window(nullptr, hooks);
    EXPECT_TRUE(window.showsNoUnit()) << "N/A at load: the window waits for a unit";
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(looks > 0, testenv::kHangMs);
    EXPECT_TRUE(window.showsNoUnit());
    EXPECT_FALSE(window.downloadButton()->isEnabled());
    // Nothing is clicked or reopened: the window has to notice the unit at one of its next looks.
    setFaults([](unitsim::Faults &f) { f.silent = false; });
    QTRY_VERIFY_WITH_TIMEOUT(window.showsReady(), testenv::kHangMs);
    EXPECT_TRUE(window.downloadButton()->isEnabled());
}

TEST_F(LogDownloads, FirmwareBelowTwoOnlySaysItCannot)
{
    auto hooks = windowHooks();
    hooks.readFirmware = [] { return QStringLiteral("1.9"); };
    int looks = 0;
    hooks.findControlUnit = [&looks] {
        ++looks;
        return true;
    };
    unitlink::ui::LogDownloadWindow window(nullptr, hooks);
    window.show();
    // The first look would come at once.
    QCoreApplication::processEvents();
    // Both the hook's count and the unit's request list stay empty. The hook alone would not show
    // a request sent by some other way.
    EXPECT_EQ(looks, 0);
    EXPECT_TRUE(window.showsUnsupported());
    EXPECT_FALSE(window.showsNoUnit());
    EXPECT_FALSE(window.downloadButton()->isEnabled());
    EXPECT_TRUE(unit().requests().isEmpty()) << "no polling";
}

TEST_F(LogDownloads, APortThatCannotBeOpenedLeavesTheWindowUsable)
{
    auto hooks = windowHooks();
    hooks.findControlUnit = [] { return true; };
    unitlink::ui::LogDownloadWindow window(nullptr, hooks);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.downloadButton()->isEnabled(), testenv::kHangMs);
    // The device is changed only after the window has become ready, so that the failure happens at
    // the click and not during the search for a unit.
    common::programsettings::setCommDevice(1, QDir(testenv::makeTempDir()).absoluteFilePath("no-such-tty"));
    window.downloadButton()->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The log could not be downloaded."));
    EXPECT_TRUE(window.isVisible());
    // After the failure the window is back in its ready state and the user can try again.
    EXPECT_TRUE(window.downloadButton()->isEnabled());
    EXPECT_FALSE(window.showsRetrieving());
}

// Stands in for the desktop: it opens nothing and shows no dialog, but records the addresses and
// suggested paths it is given. A save dialog is answered with saveAnswer, and an empty answer
// stands for a cancelled one.
class RecordingShell : public common::ui::DesktopShell {
public:
    void openUrl(const QUrl &url, std::function<void(bool)> ended) override
    {
        opened << url;
        if (ended)
            ended(opens);
    }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return QString(); }
    QString chooseFileToSave(QWidget *, const QString &, const QString &, const QString &suggested) override
    {
        suggestedPaths << suggested;
        return saveAnswer;
    }
    QStringList suggestedPaths;
    QString saveAnswer;
    QList<QUrl> opened;
    bool opens = true;
};

// The log window the user gets after a download; its Save As goes through
// the shell's save dialog, which the test answers.
class LogWindowShell {
public:
    RecordingShell shell;
    // Installed as a pointer to the member above, so the order matters: the guard is destroyed
    // before the shell it points to.
    common::SeamGuard installed = common::ui::desktopShellSeam().install(&shell);
};

// Lists the log files in a folder, including those whose name starts with a dot; without the
// Hidden flag these would be passed over. Comparing the list before and after a download shows
// whether one was written.
QStringList unitLogsIn(const QString &folder)
{
    return QDir(folder).entryList({"*Control Unit Log*", ".*Control Unit Log*"}, QDir::Files | QDir::Hidden);
}

TEST_F(LogDownloads, ADownloadShowsTheLogInItsWindowAndOnTheClipboardWritingNoFile)
{
    // The last text contains a NUL, so its length is given: 7 for "Event A", 1 for the escape, 3
    // for "[2J", then NUL, B, CR and LF make 15. Without it the array would end at the NUL.
    unit().setLogTexts(
        {QByteArray("Torvo 60\r\n"), QByteArray("Starts: 12\r\n"), QByteArray("Event A\x1b[2J\0B\r\n", 15)});
    LogWindowShell shell;
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QStringList before = unitLogsIn(temp);
    auto hooks = windowHooks();
    hooks.deliver = {}; // the program's own delivery
    unitlink::ui::LogDownloadWindow window(nullptr, hooks);
    const auto ends = answerEnds(window);
    QList<int> progress;
    QObject::connect(window.progressBar(), &QProgressBar::valueChanged,
                     [&progress](int v) { progress << v; });
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.downloadButton()->isEnabled(), testenv::kHangMs);
    // Hides the fixture's member of the same name: here it is the text read from the log window,
    // not the message boxes.
    QString shown;
    bool monospace = false;
    bool readOnly = false;
    QTimer poll;
    // The log window is modal and holds up the code that opened it, so the test cannot simply go
    // on after the click. The timer still fires in the dialog's event loop, reads the window there
    // and then accepts it to let the program continue.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *log = qobject_cast<unitlink::ui::UnitLogWindow *>(QApplication::activeModalWidget());
        if (!log)
            return;
        // Stopped first, so that no later tick handles the same window again.
        poll.stop();
        shown = log->textView()->toPlainText();
        // Columns line up when a narrow and a wide letter take the same
        // room (fontconfig does not call every such font fixed-pitch).
        const QFontMetrics metrics(log->textView()->font());
        monospace = metrics.horizontalAdvance(QStringLiteral("iiii")) ==
                    metrics.horizontalAdvance(QStringLiteral("MMMM"));
        readOnly = log->textView()->isReadOnly();
        saveScreenshot(*log, "unitlog");
        log->accept();
    });
    poll.start(20);
    window.downloadButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), testenv::kHangMs);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(monospace);
    // The text view gives its line ends back as a single LF, while the clipboard text checked next
    // keeps CR and LF.
    EXPECT_TRUE(shown.contains(QStringLiteral("Event A<ESC>[2J<NUL>B\n"))) << "NUL and escape shown visibly";
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Event A<ESC>[2J<NUL>B\r\n")));
    EXPECT_GE(progress.size(), 4) << "the bar moves with every section";
    // Sorted values mean the bar never moved backwards.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(unitLogsIn(temp), before) << "nothing is written behind the user's back";
    EXPECT_TRUE(shell.shell.opened.isEmpty()) << "no desktop viewer";
    EXPECT_FALSE(sim->portHeldOpen());
}

TEST_F(LogDownloads, SaveAsWritesTheTextWholeBesideTheProjectAndRefusesAFolder)
{
    LogWindowShell shell;
    const QString projectFolder = testenv::makeTempDir();
    // CR LF pairs and a letter outside ASCII show whether saving changes line ends or the
    // encoding. The <NUL> and <ESC> marks are ordinary characters here.
    const QString text = QStringLiteral("Receive log started 1\r\n<NUL><ESC> \u00e9\r\nEnd");
    unitlink::ui::UnitLogWindowHooks hooks;
    hooks.projectFilePath = projectFolder + "/Pump.pwf3";
    // A fixed time makes the suggested name predictable: 19:05:33 becomes 19-05-33 in it.
    hooks.received = QDateTime(QDate(2026, 12, 17), QTime(19, 5, 33));
    hooks.hasPrinter = [] { return false; };
    unitlink::ui::UnitLogWindow window(text, nullptr, hooks);
    window.show();
    EXPECT_EQ(window.findChild<QPushButton *>("printButton"), nullptr) << "no printer, no Print";

    const QString target = projectFolder + "/kept.txt";
    shell.shell.saveAnswer = target;
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    // value(0) gives an empty string if the dialog was not asked for, so the test fails here
    // instead of reading past the list.
    EXPECT_EQ(shell.shell.suggestedPaths.value(0),
              projectFolder + "/Control Unit Log 2026-12-17 19-05-33.txt");
    // Opened without text mode, so the bytes are compared as they were written, line ends
    // included.
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), text);
    EXPECT_TRUE(shown.isEmpty());

    // A folder in the way of the file is refused with a message, and stays.
    const QString folder = projectFolder + "/a folder.txt";
    ASSERT_TRUE(QDir().mkpath(folder));
    shell.shell.saveAnswer = folder;
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The Control Unit Log could not be saved as")) << shown[0].toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Cleared first, so that text left from earlier cannot make the copy look successful.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// The log window without a printer has no Print button and makes Qt warn
// about nothing; with one, Print hands the text to the print hook.
TEST(UnitLogWindowPrinting, PrintOnlyWithAPrinterAndNoWarningWithout)
{
    // Static because a Qt message handler is a plain function pointer and its lambda cannot
    // capture. It keeps its contents if the test is repeated in the same process, hence the clear.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings << message;
        });
    {
        unitlink::ui::UnitLogWindowHooks hooks;
        hooks.hasPrinter = [] { return false; };
        unitlink::ui::UnitLogWindow window(QStringLiteral("log"), nullptr, hooks);
        EXPECT_EQ(window.printButton(), nullptr);
    }
    // The block above has ended, so the window is already destroyed and warnings from its
    // destruction were caught too. The handler is put back before the checks, so their own output
    // goes the usual way.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();

    QString printed;
    {
        unitlink::ui::UnitLogWindowHooks hooks;
        hooks.hasPrinter = [] { return true; };
        // The hook takes the place of the print dialog and keeps the text it is handed.
        hooks.print = [&printed](QWidget *, const QString &text) { printed = text; };
        unitlink::ui::UnitLogWindow window(QStringLiteral("log text"), nullptr, hooks);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(window.printButton(), nullptr);
        QTest::mouseClick(window.printButton(), Qt::LeftButton);
    }
    EXPECT_EQ(printed, "log text");
}

} // namespace
