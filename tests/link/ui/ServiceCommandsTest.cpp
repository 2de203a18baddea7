/*
 * Tests the service commands that delete a unit's log, reset its counters and download its log,
 * along with the counters dialog and the service password dialog. Hooks answer the dialogs a
 * command would open, and messages are caught on two ways: through the fake host, or straight from
 * the message box presenter. The tests then compare those records with what the simulated unit
 * holds, above all its log, its counter words and the handshake word that tells whether it is
 * locked. Faults set on the unit make it fall silent, vanish or miss a request at a chosen point.
 */
#include "SimulatedUnitFixture.h"

#include "Screenshot.h"

#include "FakeCommandHost.h"
#include "RecordingRegistry.h"
#include "TestEnvironment.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "link/ServiceCode.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "link/ui/CountersDialog.h"
#include "link/ui/ServiceCommands.h"
#include "link/ui/ServicePasswordDialog.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Subsystem.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

using unitlink::ui::ServiceCommandHooks;

// The service commands against the simulated unit, with the service
// password dialog and the counters dialog answered by the test.
class ServiceCommands : public SimulatedUnitTest {
protected:
    void SetUp() override
    {
        // The base setup comes first, because unit() is used further down.
        SimulatedUnitTest::SetUp();
        ASSERT_TRUE(loadMessageTexts());
        // Catches the messages that do not go through the host. fixedAnswer is read when a message
        // appears, so a test can change the answer after the setup.
        presenterGuard =
            common::messages::messageBoxPresenterSeam().install([this](const QString &text, std::uint32_t) {
                fixedTexts << text;
                return fixedAnswer;
            });
        // The log must start with text in it, or logDeleted() would be true before any command
        // ran.
        unit().setLogTexts({"info", "counters", "some events"});
        unit().setWord(1536, 77); // a counter word the reset clears
    }
    void TearDown() override { SimulatedUnitTest::TearDown(); }
    ServiceCommandHooks hooks()
    {
        ServiceCommandHooks h;
        // The caption is noted even when the password is then refused, so passwordCaptions counts
        // the questions and not the successes.
        h.askServicePassword = [this](QWidget *, const QString &caption) {
            passwordCaptions << caption;
            return passwordGiven;
        };
        h.showCounters = [this](QWidget *) { ++countersShown; };
        h.showLogWindow = [this](QWidget *, const QString &) { ++logWindowShown; };
        return h;
    }
    bool logDeleted() { return unit().logTexts().log.isEmpty(); }
    // One word stands for all the counters here. It starts at 77, so a zero shows that the reset
    // took place.
    bool countersReset() { return unit().word(1536) == 0; }
    // A unit as SetUp makes it, on a new line.
    void freshUnit()
    {
        // The restart replaces what SetUp prepared, so the log texts and the counter word have to
        // be set again.
        restart({});
        unit().setLogTexts({"info", "counters", "some events"});
        unit().setWord(1536, 77);
    }
    // Where the last request that matches stands among the requests a
    // fresh unit receives while the action runs; the unit is fresh again
    // afterwards and the messages forgotten.
    int requestIndex(const std::function<void()> &action,
                     const std::function<bool(const unitsim::Request &)> &matches)
    {
        // This is a trial run: the action runs once without a planned loss, to learn at which
        // position a request comes. The caller then uses that position to place a fault in a
        // second run of the same action.
        freshUnit();
        action();
        // The index has to be taken before the next restart, which starts the requests afresh.
        const int index = lastRequestIndex(matches);
        freshUnit();
        // Only the two message lists are emptied. passwordCaptions and the counts of opened
        // windows keep what the trial run added.
        host.page.messages.clear();
        fixedTexts.clear();
        return index;
    }
    // Every message shown, through the host or straight, as the user reads it.
    QStringList shownTexts() const
    {
        // The host's messages come first and the direct ones after them, whatever the order in
        // which they appeared.
        QStringList texts;
        for (const auto &m : host.page.messages)
            texts << common::messages::getMessageTextArgs(m.id, m.args);
        return texts + fixedTexts;
    }

    FakeCommandHost host;
    QStringList passwordCaptions;
    QStringList fixedTexts;
    int fixedAnswer = common::messages::Yes;
    bool passwordGiven = true;
    int countersShown = 0;
    int logWindowShown = 0;
    // Declared last and so destroyed first, before the lists that the presenter's lambda writes
    // to.
    common::SeamGuard presenterGuard;
};

TEST_F(ServiceCommands, DeleteAndResetAskThePasswordAndReportSuccess)
{
    unitlink::ui::deleteUnitLog(host, hooks());
    EXPECT_EQ(passwordCaptions, QStringList({"Delete Log"}));
    // The ids add up over the test, so the second check below expects 117 and 120 together.
    EXPECT_EQ(host.shownIds(), QList<int>({117}));
    EXPECT_TRUE(logDeleted());

    unitlink::ui::resetUnitCounters(host, hooks());
    EXPECT_EQ(passwordCaptions, QStringList({"Delete Log", "Reset Counters"}));
    EXPECT_EQ(host.shownIds(), QList<int>({117, 120}));
    EXPECT_TRUE(countersReset());
    // A zero in the handshake word means the unit was locked again after the commands.
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

TEST_F(ServiceCommands, AUnitThatDoesNotCarryOutTheCommandIsReportedByItsState)
{
    const struct {
        const char *name;
        int engineState;
        // The first id belongs to the delete and the second to the reset, in the order they are
        // called below.
        QList<int> ids;
    } cases[] = {
        {"ready but not done", 0, {118, 121}},
        {"engine running", 1, {119, 122}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        host.page.messages.clear();
        // With this fault the unit does not carry out the command, so the engine state alone
        // decides between the two messages for each command.
        setFaults([](unitsim::Faults &f) { f.keepCommandByte = true; });
        unit().setEngineState(c.engineState);
        unitlink::ui::deleteUnitLog(host, hooks());
        unitlink::ui::resetUnitCounters(host, hooks());
        EXPECT_EQ(host.shownIds(), c.ids);
        EXPECT_FALSE(logDeleted());
    }
}

bool isRelease(const unitsim::Request &r)
{
    // The value written is not compared, so other writes of this kind to the handshake word match
    // as well. requestIndex() takes the last match, which is the release that ends the command.
    return r.function == 6 && r.address == unitlink::kHandshakeWord;
}

// The release of word 0 is asked again when the unit does not hear it, and
// a change is a success only once the unit is locked again: when the line
// is gone before the release, the unit may still be unlocked, and the
// message says so.
TEST_F(ServiceCommands, AChangeIsASuccessOnlyOnceTheUnitIsLockedAgain)
{
    // done looks at the unit itself, success is the one text expected when the release is heard in
    // the end, and changed is the sentence put into the warning when it is not.
    const struct {
        const char *name;
        std::function<void()> run;
        std::function<bool()> done;
        QString success;
        const char *changed;
    } commands[] = {
        {"delete log", [&] { unitlink::ui::deleteUnitLog(host, hooks()); }, [&] { return logDeleted(); },
         common::messages::getMessageText(117), "The Log was deleted"},
        {"reset counters", [&] { unitlink::ui::resetUnitCounters(host, hooks()); },
         [&] { return countersReset(); }, common::messages::getMessageText(120), "The Counters were reset"},
        {"engine hours",
         [&] {
             unitlink::ui::CountersDialog dialog;
             dialog.show();
             // 4321 is below ten thousand, so the whole reading lies in word 1547 and done has no
             // other word to check.
             dialog.hoursBox()->setValue(4321);
             QTest::mouseClick(dialog.findChild<QPushButton *>("okButton"), Qt::LeftButton);
         },
         [&] { return unit().word(1547) == 4321; }, common::messages::getMessageText(477),
         "The Engine Hours were set"},
    };
    const std::uint16_t unlock = unitlink::unitConstants().unlockValue;
    for (const auto &c : commands) {
        // The release stands at a different position in each command, so it is measured and not
        // written down.
        const int release = requestIndex(c.run, isRelease);
        ASSERT_GE(release, 0) << c.name;
        for (const bool lineGone : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (lineGone ? ", line gone before the release" : ", first release unheard"));
            freshUnit();
            host.page.messages.clear();
            fixedTexts.clear();
            // With the release at index 5, requests 0 to 4 get through and the release is the
            // first one lost. vanishAfterRequests ends the line for good at that point, while
            // unheardFrom leaves the unit able to hear the repeated release.
            setFaults([&](unitsim::Faults &f) {
                if (lineGone)
                    f.vanishAfterRequests = release;
                else
                    f.unheardFrom = release;
            });
            c.run();
            // The change comes before the release, so it has been made in both cases; only the
            // message and the lock differ.
            EXPECT_TRUE(c.done());
            if (!lineGone) {
                EXPECT_EQ(shownTexts(), QStringList({c.success}));
                EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0) << "asked again, the unit heard it";
            } else {
                EXPECT_EQ(shownTexts(),
                          QStringList({common::messages::getMessageText(
                              unitlink::lockmessages::kChangedButUnlocked, QString::fromLatin1(c.changed))}));
                // The unit still holds the unlock value, which is why a plain success message
                // would be wrong here.
                EXPECT_EQ(unit().word(unitlink::kHandshakeWord), unlock);
            }
        }
    }
}

// A command the unit did not carry out names the engine as running only
// when the unit said so; a reply to the engine-state question that did not
// come is a unit that could not be detected.
TEST_F(ServiceCommands, ALostEngineStateReplyIsNotARunningEngine)
{
    const auto isEngineState = [](const unitsim::Request &r) {
        return r.function == 4 && r.address == 2 * unitlink::EngineState;
    };
    const auto keepByte = [](unitsim::Faults &f) { f.keepCommandByte = true; };
    const int engineState = requestIndex(
        [&] {
            // The fault is set inside the action because requestIndex() restarts the unit before
            // it runs the action. It is needed in the trial run too, since the engine state is
            // asked about after a command that was not carried out.
            setFaults(keepByte);
            unitlink::ui::deleteUnitLog(host, hooks());
        },
        isEngineState);
    ASSERT_GE(engineState, 0);
    unit().setEngineState(0);
    setFaults([&](unitsim::Faults &f) {
        keepByte(f);
        // Loses the question about the engine state, at the position found in the trial run.
        f.unheardFrom = engineState;
    });
    unitlink::ui::deleteUnitLog(host, hooks());
    // 118 is the message for a unit that did not delete its log; 119 would claim a running engine,
    // which no reply has said.
    EXPECT_EQ(host.shownIds(), QList<int>({118}));
    // The lost reply does not keep the command from locking the unit again.
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

TEST_F(ServiceCommands, NoUnitShows140BeforeAnyPasswordIsAsked)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    unitlink::ui::deleteUnitLog(host, hooks());
    unitlink::ui::resetUnitCounters(host, hooks());
    unitlink::ui::configureCounters(host, hooks());
    unitlink::ui::unitServiceShortcut(host, true, hooks());
    // Four calls give four messages. The shortcut covers two actions but reports the absent unit
    // once.
    EXPECT_EQ(host.shownIds(), QList<int>({140, 140, 140, 140}));
    EXPECT_TRUE(passwordCaptions.isEmpty());
    EXPECT_EQ(countersShown, 0);
}

TEST_F(ServiceCommands, ACancelledPasswordEndsWithoutMessageOrUnitCommand)
{
    passwordGiven = false;
    unitlink::ui::deleteUnitLog(host, hooks());
    unitlink::ui::configureCounters(host, hooks());
    // With true the shortcut asks no questions, so the refused password is all that keeps it from
    // doing both actions.
    unitlink::ui::unitServiceShortcut(host, true, hooks());
    EXPECT_TRUE(host.page.messages.isEmpty());
    EXPECT_TRUE(fixedTexts.isEmpty());
    EXPECT_FALSE(logDeleted());
    EXPECT_FALSE(countersReset());
    EXPECT_EQ(countersShown, 0);
}

TEST_F(ServiceCommands, ThePasswordIsAskedInDebugModeAndFromTheShortcutToo)
{
    host.page.programState.setDebug(true, true);
    unitlink::ui::deleteUnitLog(host, hooks());
    unitlink::ui::resetUnitCounters(host, hooks());
    unitlink::ui::configureCounters(host, hooks());
    unitlink::ui::unitServiceShortcut(host, false, hooks());
    // The shortcut asks for the password once, under its own caption, and not again for each of
    // its two actions.
    EXPECT_EQ(passwordCaptions, QStringList({"Delete Log", "Reset Counters", "Counters", "Secret shortcut"}));

    passwordCaptions.clear();
    passwordGiven = false;
    unitlink::ui::configureCounters(host, hooks());
    // The one opening counted here is from the first round, when the password was given.
    EXPECT_EQ(countersShown, 1) << "debug mode does not open the counters without the password";
}

TEST_F(ServiceCommands, ShortcutAsksEachActionOrDoesBothWithoutQuestions)
{
    fixedAnswer = common::messages::No;
    unitlink::ui::unitServiceShortcut(host, false, hooks());
    // The reset is offered before the delete. Both questions appear although the first was
    // answered with No, so each action is decided by itself.
    EXPECT_EQ(fixedTexts, QStringList({"Reset counters?", "Delete log?"}));
    EXPECT_FALSE(logDeleted());
    EXPECT_FALSE(countersReset());
    EXPECT_TRUE(host.page.messages.isEmpty());

    fixedTexts.clear();
    // The refused round left the log and the counters as they were, so the checks below show the
    // work of this call.
    unitlink::ui::unitServiceShortcut(host, true, hooks());
    EXPECT_TRUE(fixedTexts.isEmpty());
    // The ids follow the same order as the questions: 120 for the reset, then 117 for the delete.
    EXPECT_EQ(host.shownIds(), QList<int>({120, 117}));
    EXPECT_TRUE(logDeleted());
    EXPECT_TRUE(countersReset());
}

TEST_F(ServiceCommands, CountersOpenWithShiftEvenWithoutAUnit)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    // Shift skips the search for the unit, which would otherwise end with 140 as it does in the
    // test without a unit. The password is still asked.
    host.page.heldKeys.insert(common::vk::Shift);
    unitlink::ui::configureCounters(host, hooks());
    EXPECT_EQ(passwordCaptions, QStringList({"Counters"}));
    EXPECT_EQ(countersShown, 1);
    EXPECT_TRUE(host.page.messages.isEmpty());
}

TEST_F(ServiceCommands, DownloadLogAsksForAPortAndNeedsAUnit)
{
    // With no port set the command opens the port dialog, which counts as cancelled until
    // portDialogChoice names a port.
    common::programsettings::setCommPort(0);
    unitlink::ui::downloadLog(host, hooks());
    EXPECT_EQ(events.filter("port dialog").size(), 1);
    EXPECT_TRUE(host.page.messages.isEmpty()) << "a cancelled port dialog ends without a message";

    portDialogChoice = 1;
    unitlink::ui::downloadLog(host, hooks());
    EXPECT_EQ(logWindowShown, 1);

    setFaults([](unitsim::Faults &f) { f.silent = true; });
    unitlink::ui::downloadLog(host, hooks());
    EXPECT_EQ(host.shownIds(), QList<int>({140}));
    // Still one window, from the run before; without a unit the log window does not open.
    EXPECT_EQ(logWindowShown, 1);
}

TEST_F(ServiceCommands, RegistrationBindsTheMenuKeysAndTheHiddenShortcut)
{
    RecordingRegistry registry;
    unitlink::ui::serviceCommands(registry, host);
    // QMap returns its keys sorted, so the expected list is in alphabetical order and not in the
    // order of registration. The names are in capitals because the recording registry stores them
    // so.
    EXPECT_EQ(registry.handlers.keys(),
              QStringList({"COMMUNICATIONDOWNLOADLOG", pagekit::keys::kUnitServiceShortcut,
                           pagekit::keys::kUnitServiceShortcutAll, "SETTINGSSERVICECOUNTERSCONFIGURE",
                           "SETTINGSSERVICECOUNTERSRESET", "SETTINGSSERVICEDELETELOG"}));
    unitlink::ui::releaseServiceWindows();
}

// The counters dialog writing into the simulated unit.
using CountersWindow = ServiceCommands;

TEST_F(CountersWindow, ReadingsAreWrittenAsTenThousandsAndRemainder)
{
    // A reading can exceed what one 16-bit word holds, so it is split: 123456 is 12 times 10000
    // plus 3456. The rows at 9999 and 10000 stand on both sides of the carry, and 1000000 is the
    // highest reading accepted.
    const struct {
        std::int64_t reading;
        std::uint16_t high, low;
    } cases[] = {{123456, 12, 3456}, {9999, 0, 9999}, {10000, 1, 0}, {1000000, 100, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reading);
        unitlink::ui::CountersDialog dialog;
        dialog.hoursBox()->setValue(double(c.reading));
        // Storing is called directly, so neither a shown window nor a click is needed.
        EXPECT_TRUE(dialog.storeEngineHours());
        EXPECT_EQ(unit().word(1546), c.high);
        EXPECT_EQ(unit().word(1547), c.low);
        EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    }
    // One message for each of the four stored readings.
    EXPECT_EQ(fixedTexts.size(), 4);
    EXPECT_TRUE(fixedTexts[0].contains("active at once")) << "message 477 for firmware 6.53";
}

TEST_F(CountersWindow, OpensWithTheUnitsHoursAndTheFirmwaresNote)
{
    // The hours and the firmware must be set before the dialog is built, because it reads them
    // from the unit while it opens.
    unit().setEngineHours(4321);
    unit().setFirmware(6, 20);
    unitlink::ui::CountersDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Counters");
    EXPECT_EQ(dialog.hoursBox()->value(), 4321.0);
    EXPECT_EQ(dialog.firmware(), "6.20");
    EXPECT_EQ(dialog.findChild<QLabel *>("messageLabel")->text(), common::messages::getMessageText(401));
    // Firmware 6.20 brings message 177 after storing, where 6.53 brings 477; the note in the
    // dialog differs with the firmware as well.
    EXPECT_TRUE(dialog.storeEngineHours());
    EXPECT_EQ(fixedTexts, QStringList({common::messages::getMessageText(177)}));
    saveScreenshot(dialog, "counters");
}

TEST_F(CountersWindow, AReadingOutsideTheRangeOrAFailedReadWritesNothing)
{
    // The unit is silent only while the dialog is built, so that its first reading fails and the
    // box shows -1.
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    unitlink::ui::CountersDialog dialog;
    EXPECT_EQ(dialog.hoursBox()->value(), -1.0) << "the failed read";
    // The unit answers again from here on. Otherwise an empty list of requests would not show that
    // the dialog itself held the writing back.
    setFaults([](unitsim::Faults &f) { f.silent = false; });
    unit().clearRequests();
    // -1 is also what a failed read leaves in the box, so it must not be written back as a
    // reading. 1000001 is one above the highest accepted, and the last two are not numbers.
    for (const char *typed : {"-1", "1000001", "", "abc"}) {
        SCOPED_TRACE(typed);
        dialog.hoursBox()->setText(typed);
        EXPECT_FALSE(dialog.storeEngineHours());
    }
    EXPECT_TRUE(unit().requests().isEmpty()) << "the unit was not touched";
    // Each refused text brings one message.
    EXPECT_EQ(fixedTexts.size(), 4);
}

TEST_F(CountersWindow, AFailedWriteShows176AndKeepsTheDialogOpen)
{
    unitlink::ui::CountersDialog dialog;
    dialog.show();
    dialog.hoursBox()->setValue(500);
    // Set after the dialog has opened, so that reading the hours works and the write is what
    // fails.
    setFaults([](unitsim::Faults &f) { f.refuseUnlock = true; });
    dialog.accept();
    EXPECT_EQ(fixedTexts, QStringList({common::messages::getMessageText(176)}));
    EXPECT_TRUE(dialog.isVisible());
    // The typed reading stays in the box, so the user can try again without entering it anew.
    EXPECT_EQ(dialog.hoursBox()->value(), 500.0);
}

// The service password dialog.
using ServicePasswordWindow = ServiceCommands;

TEST_F(ServicePasswordWindow, AcceptsTodaysCodeInAnyCaseAndRefusesYesterdays)
{
    const QDate today(2026, 5, 9);
    // The dialog takes its date from the function given here, so the codes below do not depend on
    // the day the test runs.
    unitlink::ui::ServicePasswordDialog dialog(nullptr, [today] { return today; });
    dialog.setDialogCaption("Delete Log");
    EXPECT_EQ(dialog.windowTitle(), "Delete Log");
    EXPECT_EQ(dialog.passwordBox()->echoMode(), QLineEdit::Password);
    saveScreenshot(dialog, "servicepassword");
    dialog.show();

    // Yesterday's code is well formed and wrong only by its day, so the refusal shows that the
    // date counts.
    dialog.passwordBox()->setText(unitlink::serviceCode(today.addDays(-1)));
    dialog.accept();
    EXPECT_EQ(fixedTexts, QStringList({common::messages::getMessageText(116)}));
    EXPECT_FALSE(dialog.ok());
    EXPECT_TRUE(dialog.isVisible()) << "another try";
    // The refused text is selected as a whole, so the next typing replaces it.
    EXPECT_EQ(dialog.passwordBox()->selectedText(), dialog.passwordBox()->text());

    // The same dialog is used again, which shows that a refusal does not spoil the next try.
    dialog.passwordBox()->setText(unitlink::serviceCode(today).toLower());
    dialog.accept();
    EXPECT_TRUE(dialog.ok());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ServicePasswordWindow, CancelLeavesOkFalseWithoutAMessage)
{
    unitlink::ui::ServicePasswordDialog dialog;
    dialog.show();
    dialog.reject();
    // ok() becomes true only through an accepted code, so a caller can treat a cancelled dialog
    // like a refused password.
    EXPECT_FALSE(dialog.ok());
    EXPECT_TRUE(fixedTexts.isEmpty());
}

} // namespace
