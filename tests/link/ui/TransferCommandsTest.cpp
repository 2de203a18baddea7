/*
 * Runs the receive and transmit commands from the user's question to the final status, with a fake
 * window around them and a simulated unit at the other end of the line. The hooks let a command
 * open the real transfer dialog, wait for its end and copy its steps, reasons and transcript into
 * the fixture before the dialog is destroyed. A test prepares the unit and its faults, runs a
 * command, then checks three outlets: status texts and messages on the fake page, recorded message
 * boxes, and the requests and words in the unit. An empty list of steps means that no dialog was
 * opened, so tests clear it before a run. The second fixture adds debug mode's image files, with
 * the file dialogs answered from prepared paths.
 */
#include "FakeCommandHost.h"
#include "TransferFixture.h"

#include "RecordedMessageBoxes.h"
#include "TestEnvironment.h"
#include "common/Catalogue.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "link/SetupImageFile.h"
#include "link/UnitMemoryMap.h"
#include "link/ui/ImageFileCommands.h"
#include "link/ui/TransferCommands.h"
#include "link/ui/TransferDialog.h"
#include "setup/Setup.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using unitlink::StepState;
using unitlink::ui::TransferDialog;

// The main window's receive and transmit runs with a fake window, the real
// transfer dialog (offscreen) and the simulated unit.
class TransferCommands : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        ASSERT_TRUE(loadMessageTexts());
        // Counts the notices of a recorded transfer; a successful receive must raise the count and
        // a failed one must not.
        QObject::connect(&host.notifications(), &pagekit::Notifications::transferRecorded,
                         [this] { ++recorded; });
    }
    // The lambdas hold a pointer to the fixture, so the hooks must not be used after the test.
    // Tests that need another answer change single members of the returned copy.
    unitlink::ui::TransferCommandHooks hooks()
    {
        unitlink::ui::TransferCommandHooks h;
        // Behaves as a port dialog the user cancels, and counts how often it was asked for.
        h.choosePort = [this](QWidget *) {
            ++portDialogs;
            return false;
        };
        h.runDialog = [this](QWidget *owner, int type, bool noDiagnose, setup::Setup &project) {
            TransferDialog::Hooks dh;
            dh.options = quickOptions();
            dh.askPassword = [this](QWidget *, const QString &, const QString &) { return passwordAnswer; };
            TransferDialog dialog(owner, dh);
            dialog.setNoDiagnose(noDiagnose);
            dialog.setCommType(type);
            dialog.setSkvObject(&project);
            // Taken before the dialog is shown and the transfer can touch the setup, so a failed
            // receive can be compared with what went in.
            handedOver = project.saveBytes();
            dialog.show();
            // EXPECT rather than ASSERT, because this lambda returns a value and ASSERT needs a
            // void function. The time limit ends a transfer that hangs.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.hasEnded(); }, testenv::kHangMs));
            // The results are copied out here because the dialog is destroyed when the lambda
            // returns.
            steps.clear();
            reasons.clear();
            for (int s = 0; s < unitlink::kTransferSteps; ++s) {
                steps << dialog.stepState(s);
                reasons << dialog.stepReason(s);
            }
            transcript = dialog.transcriptText();
            return dialog.success();
        };
        return h;
    }
    QString statusOf(int id) { return common::messages::getMessageText(id); }
    QString textOf(int id) { return common::messages::getMessageText(id); }
    // The step that failed, with its reason; -1 when none did.
    int failedStep() const
    {
        for (int s = 0; s < steps.size(); ++s)
            if (steps[s] == StepState::Failed)
                return s;
        // Also the answer when steps is empty because no dialog ran, so a test that means that
        // case must check steps itself.
        return -1;
    }

    FakeCommandHost host;
    RecordedMessageBoxes recorded_;
    // Holds the texts of real message boxes. Messages the commands show through the window go to
    // host.page.messages instead, and the tests tell the two apart.
    QStringList &boxes = recorded_.texts;
    int recorded = 0;
    int portDialogs = 0;
    int passwordAnswer = 1;
    QList<std::optional<StepState>> steps;
    QStringList reasons;
    QString transcript;
    QByteArray handedOver;
};

TEST_F(TransferCommands, AReceiveReplacesTheSetupAndTellsTheMainPage)
{
    holdSetupOf(6, 52);
    // The old name must be gone after the receive: the caption recorded below ends in an empty
    // project name.
    host.state().setup().mainSettings().SetProjectName(QStringLiteral("before"));
    unitlink::ui::receiveSetup(host, hooks());
    // The order matters: the user is asked about saving before the current setup is reset, and the
    // caption and tabs follow once the new one is in place.
    EXPECT_EQ(host.calls, QStringList({"querySave", "initApplication", "caption ", "refreshAllTabs"}));
    // 220 is shown at the start; 222 closes a successful receive and 224 one that failed or was
    // cancelled.
    EXPECT_EQ(host.page.statusTexts, QStringList({statusOf(220), statusOf(222)}));
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(host.state().setup().mainSettings().LastFirmwareVersion(), "6.52");
    EXPECT_TRUE(host.page.messages.isEmpty());
}

TEST_F(TransferCommands, AReceiveStopsQuietlyAtACancelledSaveOrPortQuestion)
{
    // A cancelled save question must end the run before anything is reset or any status is shown.
    host.saveAnswer = false;
    unitlink::ui::receiveSetup(host, hooks());
    EXPECT_EQ(host.calls, QStringList({"querySave"}));
    EXPECT_TRUE(host.page.statusTexts.isEmpty());

    host.saveAnswer = true;
    host.calls.clear();
    // With port 0 the command has to ask for a port, and the hook answers that question as
    // cancelled.
    common::programsettings::setCommPort(0);
    unitlink::ui::receiveSetup(host, hooks());
    EXPECT_EQ(portDialogs, 1);
    EXPECT_EQ(host.calls, QStringList({"querySave", "initApplication"}));
    EXPECT_TRUE(host.page.messages.isEmpty()) << "a cancelled port dialog says nothing";
    EXPECT_EQ(host.page.statusTexts, QStringList({statusOf(220), statusOf(224)}));
    EXPECT_EQ(recorded, 0);
}

// Every fault of the unit or its line ends a receive with a clear message
// (140, or a step's cross with its reason), never as a success, with the
// unit locked, the port closed and the setup as it was handed over. The
// faults that only touch writing or commands leave a receive untouched.
TEST_F(TransferCommands, EveryFaultOfTheUnitEndsAReceiveClearly)
{
    // A row with noUnit fails before any dialog, so its failedStep is -1 just as in a row that
    // succeeds; the two columns must be read together. A port gone after 5 requests fails step 2,
    // and a word that changes between readings fails step 3.
    const struct {
        const char *name;
        std::function<void(unitsim::Faults &)> fault;
        int engineState;
        bool noUnit;    // message 140
        int failedStep; // -1: the receive succeeds
    } cases[] = {
        {"silent", [](unitsim::Faults &f) { f.silent = true; }, 0, true, -1},
        {"every request unheard", [](unitsim::Faults &f) { f.dropRate = 1.0; }, 0, true, -1},
        {"every reply damaged", [](unitsim::Faults &f) { f.corruptRate = 1.0; }, 0, true, -1},
        {"port vanishes during the read", [](unitsim::Faults &f) { f.vanishAfterRequests = 5; }, 0, false, 2},
        {"a word drifts", [](unitsim::Faults &f) { f.driftingWord = 100; }, 0, false, 3},
        {"unlock refused", [](unitsim::Faults &f) { f.refuseUnlock = true; }, 0, false, -1},
        {"commands never done", [](unitsim::Faults &f) { f.keepCommandByte = true; }, 0, false, -1},
        {"engine running", [](unitsim::Faults &) {}, 2, false, -1},
        {"strict addresses", [](unitsim::Faults &f) { f.strict = true; }, 0, false, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The restart comes first, so that the firmware, engine state and fault set below belong
        // to the unit this case talks to.
        restart({});
        holdSetupOf(6, 53);
        unit().setEngineState(c.engineState);
        setFaults(c.fault);
        host.page.messages.clear();
        host.page.statusTexts.clear();
        steps.clear();
        handedOver.clear();

        // For "silent" failedStep is -1 but noUnit is true, which gives false; for "unlock
        // refused" it is -1 with noUnit false, which gives true, as a receive does not need the
        // unlock.
        const bool success = c.failedStep < 0 && !c.noUnit;
        unitlink::ui::receiveSetup(host, hooks());
        EXPECT_EQ(host.page.statusTexts.last(), statusOf(success ? 222 : 224));
        EXPECT_EQ(recorded > 0, success);
        // Reset by hand, since the counter would otherwise carry a success into the next case.
        recorded = 0;
        if (c.noUnit) {
            ASSERT_EQ(host.page.messages.size(), 1);
            EXPECT_EQ(host.page.messages[0].id, 140);
            EXPECT_TRUE(steps.isEmpty()) << "no dialog without a unit";
        } else {
            EXPECT_TRUE(host.page.messages.isEmpty());
            EXPECT_EQ(failedStep(), c.failedStep);
            if (c.failedStep >= 0) {
                EXPECT_FALSE(reasons[c.failedStep].isEmpty());
                // Compared here alone because handedOver is filled when the dialog runs; without a
                // unit it stays empty.
                EXPECT_EQ(host.state().setup().saveBytes(), handedOver);
            }
        }
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_FALSE(sim->portHeldOpen());
        // A unit whose port vanished is no longer running, so its lock is not checked.
        if (sim->running()) {
            EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        }
    }
}

// The same faults end a transmit clearly too: 140, 114, 403 or a step's
// cross with its reason; never a success, the unit locked, the port closed.
TEST_F(TransferCommands, EveryFaultOfTheUnitEndsATransmitClearly)
{
    const struct {
        const char *name;
        std::function<void(unitsim::Faults &)> fault;
        int engineState;
        // Decides where the text is looked for: 140 on the fake page with no dialog, another
        // number among the message boxes.
        int message;         // 140 shown by the command; 114, 403 or another by the dialog; 0 none
        int failedStep;      // -1: the transmit succeeds
        int lockMessage = 0; // shown after the message: the unit may still be unlocked
    } cases[] = {
        {"silent", [](unitsim::Faults &f) { f.silent = true; }, 0, 140, -1},
        {"every request unheard", [](unitsim::Faults &f) { f.dropRate = 1.0; }, 0, 140, -1},
        {"every reply damaged", [](unitsim::Faults &f) { f.corruptRate = 1.0; }, 0, 140, -1},
        // Gone after the unit took the unlock value: nothing can lock it again.
        {"port vanishes during the write", [](unitsim::Faults &f) { f.vanishAfterRequests = 12; }, 0,
         unitlink::transfermessages::kPartlyWritten, 2, unitlink::transfermessages::kMayBeUnlocked},
        {"a word drifts", [](unitsim::Faults &f) { f.driftingWord = 100; }, 0, 403, 3},
        {"unlock refused", [](unitsim::Faults &f) { f.refuseUnlock = true; }, 0, 0, 1},
        {"engine running", [](unitsim::Faults &) {}, 2, 114, 1},
        {"commands never done", [](unitsim::Faults &f) { f.keepCommandByte = true; }, 0, 0, -1},
        {"strict addresses", [](unitsim::Faults &f) { f.strict = true; }, 0, 0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart({});
        unit().setFirmware(6, 53);
        unit().setEngineState(c.engineState);
        setFaults(c.fault);
        host.page.messages.clear();
        boxes.clear();
        steps.clear();
        // A fresh setup for each case, so that nothing an earlier transmit left in it can
        // influence this one.
        host.state().startNewSetup();

        const bool ok = unitlink::ui::transmitViaComm(host, false, hooks());
        // Success needs both columns clear. "unlock refused" has no message but fails step 1,
        // "silent" has message 140 but no failed step, and both must return false; "commands never
        // done" has neither and must return true.
        EXPECT_EQ(ok, c.failedStep < 0 && c.message == 0);
        if (c.message == 140) {
            ASSERT_EQ(host.page.messages.size(), 1);
            EXPECT_EQ(host.page.messages[0].id, 140);
            EXPECT_TRUE(steps.isEmpty());
        } else {
            EXPECT_TRUE(host.page.messages.isEmpty());
            // Zeros are left out and the order is kept: the vanished port expects two boxes, the
            // partly written text and then the lock warning, while a refused unlock expects none.
            QStringList expected;
            for (const int id : {c.message, c.lockMessage})
                if (id)
                    expected << textOf(id);
            EXPECT_EQ(boxes, expected);
            EXPECT_EQ(failedStep(), c.failedStep);
            // A failure without a message box leaves the step's reason as the user's one
            // explanation, so it must not be empty.
            if (c.failedStep >= 0 && c.message == 0) {
                EXPECT_FALSE(reasons[c.failedStep].isEmpty());
            }
        }
        EXPECT_FALSE(sim->portHeldOpen());
        // The port that vanishes leaves the unit unlocked, which its own message admits; the guard
        // keeps that case out of this check.
        if (sim->running()) {
            EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        }
    }
}

// A unit that answers but does not tell a firmware this program can place:
// its version read is lost, retries and all, or it reads "0.0" (a unit
// that did not fill in its version). The receive reads nothing, the
// transmit writes nothing, whatever password the unit holds; each says so.
TEST_F(TransferCommands, AUnitWithoutAKnownFirmwareGetsNothingReadOrWritten)
{
    // Both look for the unit first (one request); then a receive's own read
    // tries twice (the tests' link), a transmit's four times (a transfer's).
    for (const bool lost : {true, false}) {
        // Together with the outer loop this makes four runs: each way of not knowing the firmware,
        // once for each direction.
        for (const bool transmit : {false, true}) {
            SCOPED_TRACE(std::string(lost ? "version lost, " : "version 0.0, ") +
                         (transmit ? "transmit" : "receive"));
            restart({});
            holdSetupOf(6, 53);
            unit().setWords(unitlink::kUnitPasswordWord, {0x4142, 0x4300, 0, 0});
            if (lost) {
                setFaults([transmit](unitsim::Faults &f) {
                    // Request 0, the search for the unit, still gets its reply; the losses start
                    // at request 1. They must cover all tries of the version read, 2 or 4, because
                    // one fewer would let the last retry succeed.
                    f.loseRepliesFrom = 1;
                    f.loseReplies = transmit ? 4 : 2;
                });
            } else {
                unit().setFirmware(0, 0);
            }
            const QString seen = lost ? QStringLiteral("N/A") : QStringLiteral("0.0");
            // The whole memory is copied, so a write to any word is noticed, including one made by
            // a function not looked for below.
            const unitsim::Words before = unit().words(0, unitsim::UnitModel::kWords);
            host.page.messages.clear();
            host.page.statusTexts.clear();
            boxes.clear();
            steps.clear();
            if (transmit) {
                host.state().startNewSetup();
                EXPECT_FALSE(unitlink::ui::transmitViaComm(host, false, hooks()));
                // The transmit refuses before its dialog opens, so its text is on the page; the
                // receive finds out in the dialog's first step, so its text is a message box.
                ASSERT_EQ(host.page.messages.size(), 1);
                EXPECT_EQ(host.page.messages[0].id, unitlink::transfermessages::kFirmwareUnknownTransmit);
                EXPECT_TRUE(steps.isEmpty()) << "no dialog";
                EXPECT_FALSE(host.state().setup().changed());
            } else {
                unitlink::ui::receiveSetup(host, hooks());
                EXPECT_EQ(host.page.statusTexts.last(), statusOf(224));
                EXPECT_EQ(boxes, QStringList{textOf(unitlink::transfermessages::kFirmwareUnknownReceive)});
                EXPECT_EQ(failedStep(), unitlink::OpenStep);
                // The version line must be the last of the transcript, which shows that no further
                // step was logged.
                EXPECT_TRUE(transcript.endsWith("Control Unit Version: " + seen));
                // Function 3 is the Modbus read of holding registers. The version is asked for by
                // another function, so this list stays empty even where the unit told "0.0".
                EXPECT_TRUE(requestsOf(3).isEmpty()) << "nothing read";
            }
            EXPECT_TRUE(requestsOf(16).isEmpty() && requestsOf(6).isEmpty()) << "nothing written";
            EXPECT_EQ(unit().words(0, unitsim::UnitModel::kWords), before);
            EXPECT_FALSE(sim->portHeldOpen());
        }
    }
}

// With nothing behind the port a transmit says so (message 140) before it
// touches the setup: no firmware taken, no stop-time override written, so
// there is nothing new to save.
TEST_F(TransferCommands, ATransmitWithNoUnitSays140AndLeavesTheSetupAsItWas)
{
    // The catalogue's 90 lies within the permitted range and differs from the setup's 77, so an
    // override applied too early would be seen.
    auto catalogue = std::make_unique<common::Catalogue>();
    ASSERT_TRUE(catalogue->initFromData(
        "<parvel><settings><fw>6.56</fw><stoptimeoverride>90</stoptimeoverride></settings></parvel>"));
    host.state().setCatalogue(std::move(catalogue));
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    host.state().startNewSetup();
    ASSERT_TRUE(host.state().setup().SetStopTimeOverride(77));
    // Setting 77 has marked the setup as changed. Clearing the mark leaves the later check to
    // report what the transmit itself did.
    host.state().setup().clearChanged();
    host.state().setUnitFirmwareVersion(QStringLiteral("6.53"));

    EXPECT_FALSE(unitlink::ui::transmitViaComm(host, false, hooks()));
    ASSERT_EQ(host.page.messages.size(), 1);
    EXPECT_EQ(host.page.messages[0].id, 140);
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(host.state().setup().StopTimeOverride(), 77);
    EXPECT_FALSE(host.state().setup().changed()) << "nothing to save";
    EXPECT_EQ(host.state().unitFirmwareVersion(), "6.53") << "no \"N/A\" taken from an empty line";
}

// A port pointed at a file or a folder is no line to a unit: message 140
// comes with the link's reason beside it, so the user looks at the port,
// not at the cable.
TEST_F(TransferCommands, APortThatIsNoTerminalGetsTheLinksReasonBesideMessage140)
{
    const QString folder = testenv::makeTempDir();
    // The blanks in the name also check that the path reaches the message whole.
    const QString file = QDir(folder).absoluteFilePath("not a port");
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    const struct {
        QString path;
        const char *kind;
    } cases[] = {{file, "a regular file"}, {folder, "a folder"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        common::programsettings::setCommDevice(1, c.path);
        host.page.messages.clear();
        host.page.fixedMessages.clear();
        unitlink::ui::receiveSetup(host, hooks());
        // The text is put together from message 140 and the link's reason, so it arrives as a
        // fixed text and not under a message number.
        EXPECT_TRUE(host.page.messages.isEmpty());
        ASSERT_EQ(host.page.fixedMessages.size(), 1);
        const QString shown = host.page.fixedMessages[0].text;
        EXPECT_TRUE(shown.startsWith(textOf(140))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("%1 is %2, not a serial port.").arg(c.path, c.kind)))
            << shown.toStdString();
        EXPECT_EQ(host.page.statusTexts.last(), statusOf(224));
    }
}

// SPN alarms need firmware 6.53: a setup using them is not written into an
// older unit, and the message says why.
TEST_F(TransferCommands, ASetupTheUnitsFirmwareCannotHoldIsRefusedWithItsReason)
{
    // 6.52 is just below the 6.53 that SPN alarms need, and one alarm in use is enough for the
    // refusal.
    unit().setFirmware(6, 52);
    ASSERT_TRUE(host.state().setup().spnAlarms().item(1)->SetInUse(true));
    EXPECT_FALSE(unitlink::ui::transmitViaComm(host, false, hooks()));
    EXPECT_TRUE(steps.isEmpty()) << "no dialog";
    // The refusal must come before the unlock, so not even a single-register write may be found.
    EXPECT_TRUE(requestsOf(16).isEmpty() && requestsOf(6).isEmpty()) << "nothing written";
    ASSERT_EQ(host.page.messages.size(), 1);
    EXPECT_EQ(host.page.messages[0].id, 9384);
    ASSERT_EQ(host.page.messages[0].args.size(), 1);
    EXPECT_TRUE(host.page.messages[0].args[0].contains("SPN alarms"))
        << host.page.messages[0].args[0].toStdString();
}

TEST_F(TransferCommands, TheCataloguesStopTimeOverrideIsHeldTo30To254)
{
    // Values beyond the limits move to the nearer one, and text that is no number ends at 30.
    // Halves go to the even neighbour: 30.5 becomes 30 and 31.5 becomes 32. Without an entry the
    // setup's own 77 is handed over.
    const struct {
        const char *text; // nullptr: the catalogue has none
        int written;
    } cases[] = {{"300", 254}, {"12", 30},   {"abc", 30},  {"100", 100},
                 {"30.5", 30}, {"31.5", 32}, {nullptr, 77}};
    unit().setFirmware(6, 53);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "none");
        auto catalogue = std::make_unique<common::Catalogue>();
        const QString settings =
            c.text ? QStringLiteral("<settings><fw>6.56</fw><stoptimeoverride>%1</stoptimeoverride>"
                                    "</settings>")
                         .arg(QLatin1String(c.text))
                   : QStringLiteral("<settings><fw>6.56</fw></settings>");
        ASSERT_TRUE(catalogue->initFromData(QStringLiteral("<parvel>%1</parvel>").arg(settings).toUtf8()));
        host.state().setCatalogue(std::move(catalogue));
        ASSERT_TRUE(host.state().setup().SetStopTimeOverride(77));
        auto h = hooks();
        // Hides the fixture's member of the same name. The -1 remains if the dialog is not
        // reached, and no case expects it.
        int handedOver = -1;
        // Looks at the setup at the moment the dialog would take it, then reports failure, so that
        // the override has to be undone afterwards.
        h.runDialog = [&handedOver](QWidget *, int, bool, setup::Setup &project) {
            handedOver = project.StopTimeOverride();
            return false;
        };
        EXPECT_FALSE(unitlink::ui::transmitViaComm(host, false, h));
        EXPECT_EQ(handedOver, c.written);
        EXPECT_EQ(host.state().setup().StopTimeOverride(), 77) << "a transmit that failed takes it out again";
        // The version comes from the unit; the catalogue's 6.56 must not take its place.
        EXPECT_EQ(host.state().unitFirmwareVersion(), "6.53");
    }
}

// Debug mode's setup image files in the receive and transmit runs and in
// the transfer dialog, with the file dialogs answered by the test.
class ImageFileRuns : public TransferCommands {
protected:
    // Answers the file dialogs from prepared paths. The path to open stays the same until a test
    // changes it, while each save uses up one path; no path means the user cancelled.
    class Dialogs : public unitlink::ui::ImageFileDialogs {
    public:
        std::optional<QString> chooseFileToOpen(QWidget *, const QString &, const QString &start) override
        {
            startFolders << start;
            ++opened;
            return openPath;
        }
        std::optional<QString> chooseFileToSave(QWidget *, const QString &, const QString &,
                                                const QString &start) override
        {
            startFolders << start;
            return savePaths.isEmpty() ? std::nullopt : std::optional<QString>(savePaths.takeFirst());
        }
        std::optional<QString> openPath;
        QStringList savePaths;
        // Filled by both kinds of dialog in the order they were asked for, so a test can check
        // which folder was offered.
        QStringList startFolders;
        int opened = 0;
    };

    void SetUp() override
    {
        TransferCommands::SetUp();
        // The commands reach the file dialogs through this seam. The returned guard must be kept,
        // as letting go of it takes the replacement out again.
        installedDialogs = unitlink::ui::imageFileDialogsSeam().install(&dialogs);
        host.state().setDebug(true, false);
        auto catalogue = std::make_unique<common::Catalogue>();
        ASSERT_TRUE(catalogue->initFromData("<parvel><settings><fw>6.53</fw></settings></parvel>"));
        host.state().setCatalogue(std::move(catalogue));
    }
    void TearDown() override
    {
        // Released before the base class tears down, while the dialogs object it points the seam
        // at still exists.
        installedDialogs = {};
        TransferCommands::TearDown();
    }
    QString pathIn(const char *name) const { return QDir(folder).absoluteFilePath(QLatin1String(name)); }

    Dialogs dialogs;
    // Declared after dialogs, so it is destroyed first and the seam does not outlive the object it
    // refers to.
    common::SeamGuard installedDialogs;
    const QString folder = testenv::makeTempDir();
    // These texts are the keys under which the answers are stored, so they must match the
    // questions word for word.
    const QString readFromFile = QStringLiteral("Read Log file, not Control Unit?");
    const QString continueTransmit = QStringLiteral("Continue transmit to Control Unit?");
};

TEST_F(ImageFileRuns, AReceiveReadsTheFileWhenAskedAndReportsAFailedReadAsNotLoaded)
{
    setup::Setup source;
    // Mode 2 is the mark by which the cases below tell whether the file's setup has arrived.
    source.mainSettings().SetOperationMode(2);
    // The firmware has to be set before encoding, because it decides the layout and length of the
    // image.
    ASSERT_TRUE(source.setTargetFirmware(QStringLiteral("6.53")));
    ASSERT_TRUE(unitlink::writeImageFile(pathIn("good.log"), source.encodeImage()));
    // 1000 words are far fewer than the 7242 of a 6.53 image, so the file can be read but not
    // taken as a setup.
    ASSERT_TRUE(unitlink::writeImageFile(pathIn("short.log"), setup::SetupImage(1000, 0)));
    recorded_.answers[readFromFile] = common::messages::Yes;

    const struct {
        const char *name;
        std::optional<QString> file; // nothing: the dialog is cancelled
        int status;
        bool reasonShown;
    } cases[] = {
        {"a file of the setup", pathIn("good.log"), 222, false},
        {"a file too short for the firmware", pathIn("short.log"), 224, true},
        {"a cancelled file dialog", std::nullopt, 224, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        host.page.statusTexts.clear();
        boxes.clear();
        steps.clear();
        dialogs.openPath = c.file;
        unitlink::ui::receiveSetup(host, hooks());
        EXPECT_EQ(host.page.statusTexts, QStringList({statusOf(220), statusOf(c.status)}));
        // The question itself is the first box. A second one appears for the file that is too
        // short, whereas a cancelled dialog needs no explanation.
        ASSERT_EQ(boxes.size(), c.reasonShown ? 2 : 1);
        EXPECT_EQ(boxes[0], readFromFile);
        EXPECT_TRUE(steps.isEmpty()) << "the unit is not asked";
        // The first case loads mode 2 and the later ones must not show it, so a failed or
        // cancelled read may not leave the earlier setup in place.
        EXPECT_EQ(host.state().setup().mainSettings().OperationMode() == 2, c.status == 222);
        EXPECT_TRUE(host.state().setup().mainSettings().LastFirmwareVersion().isEmpty())
            << "no unit took part: nothing is recorded as received from one";
    }
    EXPECT_EQ(dialogs.opened, 3);

    // No at the question receives from the unit.
    recorded_.answers.clear();
    holdSetupOf(6, 53);
    host.page.statusTexts.clear();
    unitlink::ui::receiveSetup(host, hooks());
    // Still the three from the cases above: without a Yes the file dialog is not opened and the
    // unit is read.
    EXPECT_EQ(dialogs.opened, 3);
    EXPECT_EQ(host.page.statusTexts, QStringList({statusOf(220), statusOf(222)}));
}

TEST_F(ImageFileRuns, ATransmitOffersTheFileFirstAndGoesOnOnlyWhenAsked)
{
    host.page.answers[178] = common::messages::Yes;
    // There is one path for the first run; a later run that asks for a file finds the list empty
    // and counts as cancelled.
    dialogs.savePaths = QStringList{pathIn("before.log")};
    int dialogRuns = 0;
    auto h = hooks();
    // The search for the unit and the dialog are both replaced, so what is tested is the command's
    // order of questions and no request needs an answer.
    h.findControlUnit = [] { return true; };
    h.runDialog = [&dialogRuns](QWidget *, int, bool, setup::Setup &) {
        ++dialogRuns;
        return true;
    };
    EXPECT_FALSE(unitlink::ui::transmitViaComm(host, false, h));
    EXPECT_EQ(host.shownIds(), QList<int>({178}));
    EXPECT_EQ(host.page.messages[0].args, QStringList({"Parvel R3"}));
    EXPECT_EQ(boxes, QStringList({continueTransmit}));
    EXPECT_EQ(dialogRuns, 0) << "not answered Yes: nothing is transmitted";
    const auto saved = unitlink::readImageFile(pathIn("before.log"));
    ASSERT_TRUE(saved);
    // Saving comes before the question whether to continue, so the file is complete even though
    // this transmit was given up.
    EXPECT_EQ(saved.value(), host.state().setup().encodeImage());

    recorded_.answers[continueTransmit] = common::messages::Yes;
    // The answer at 178 is still Yes but no path is left. The cancelled save does not stop the
    // transmit, since the user agrees to continue.
    EXPECT_TRUE(unitlink::ui::transmitViaComm(host, false, h));
    EXPECT_EQ(dialogRuns, 1);

    host.page.answers[178] = common::messages::No;
    boxes.clear();
    EXPECT_TRUE(unitlink::ui::transmitViaComm(host, false, h));
    EXPECT_TRUE(boxes.isEmpty()) << "No at 178 goes on without a file";
    EXPECT_EQ(dialogRuns, 2);
}

TEST_F(ImageFileRuns, TheTransferDialogSavesTheImageItReadOrEncoded)
{
    holdSetupOf(6, 53);
    dialogs.savePaths = QStringList{pathIn("received.log"), pathIn("transmitted.log")};
    // A file that cannot be read gives an empty image, which then fails the size or content check
    // instead of ending the test here.
    const auto saved = [this](const char *name) {
        const auto words = unitlink::readImageFile(pathIn(name));
        return words ? words.value() : setup::SetupImage();
    };
    // Opens the transfer dialog without the commands around it, so the images saved are those the
    // dialog itself hands to its debug hook.
    const auto run = [this](TransferDialog::CommType type) {
        TransferDialog::Hooks dh;
        dh.options = quickOptions();
        dh.saveImageForDebug = [](QWidget *owner, const setup::SetupImage &image) {
            EXPECT_TRUE(unitlink::ui::saveWordImageFile(owner, image));
        };
        TransferDialog dialog(nullptr, dh);
        dialog.setCommType(type);
        dialog.setSkvObject(&host.state().setup());
        dialog.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.hasEnded(); }, testenv::kHangMs));
        return dialog.success();
    };
    ASSERT_TRUE(run(TransferDialog::Receive));
    const setup::SetupImage received = saved("received.log");
    // Fatal on a wrong size, because the next line indexes into the image.
    ASSERT_EQ(int(received.size()), 7242);
    EXPECT_EQ(received[1], unit().word(1));

    // The image is encoded for this firmware, so it is set before the transmit and must match the
    // unit's 6.53.
    ASSERT_TRUE(host.state().setup().setTargetFirmware(QStringLiteral("6.53")));
    host.state().setup().mainSettings().SetOperationMode(2);
    ASSERT_TRUE(run(TransferDialog::Transmit));
    EXPECT_EQ(saved("transmitted.log"), host.state().setup().encodeImage())
        << "the image as encoded, before the unit's counters went into it";
    // One entry for each transfer, receive first. The first save has put a file into the test's
    // folder, and the second dialog must start there.
    ASSERT_EQ(dialogs.startFolders.size(), 2);
    EXPECT_NE(dialogs.startFolders[0], QDir::currentPath()) << "never the working directory";
    EXPECT_EQ(dialogs.startFolders[1], QDir(folder).absolutePath()) << "where the last image file went";
}

} // namespace
