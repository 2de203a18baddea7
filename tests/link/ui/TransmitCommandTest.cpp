/*
 * Runs the transmit command with its contacts to the outside replaced by hooks: the unit's version
 * and engine hours, the port choice, the search for a unit and the transfer itself. A fake page
 * records messages, status texts and chosen tabs and supplies the answers to questions. The
 * command tests alter the host's setup, call run() and read off which message ids came and whether
 * the transfer was reached. Setup, counters and chosen tabs carry over from one run to the next
 * within a test. The last two tests call the check functions directly and pass their own function
 * for asking.
 */
#include "FakeCommandHost.h"

#include "common/Catalogue.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "link/TransmitChecks.h"
#include "link/ui/TransmitCommand.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

// The transmit command's checks with a fake window and a fake unit.
class TransmitCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadMessageTexts());
        // The catalogue names 6.56 as the supported firmware, which is also the version run()
        // reports by default. A newer unit version such as 6.57 therefore leads to a question.
        auto catalogue = std::make_unique<common::Catalogue>();
        ASSERT_TRUE(catalogue->initFromData("<parvel><settings><fw>6.56</fw></settings></parvel>"));
        host.state().setCatalogue(std::move(catalogue));
        QObject::connect(&host.notifications(), &pagekit::Notifications::setupTransmitted,
                         [this] { ++overviews; });
        QObject::connect(&host.notifications(), &pagekit::Notifications::transferRecorded,
                         [this] { ++recorded; });
        // With a pickup source set, the setup passes the check behind message 142. Tests start
        // from a setup that can be transmitted and spoil one thing at a time.
        ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(0, 1));
    }
    setup::Setup &project() { return host.state().setup(); }
    // Performs one transmit with a unit that reports the given firmware.
    void run(const QString &firmware = "6.56")
    {
        unitlink::ui::TransmitCommandHooks h;
        h.readUnitVersion = [firmware] { return firmware; };
        // Counts its calls, so that a test can prove the command stopped before it wanted the
        // engine hours.
        h.readEngineHours = [this] {
            ++engineHoursRead;
            return std::int64_t(-1);
        };
        // Port choice and unit search are answered here, so no window opens and no line is used.
        h.transfer.choosePort = [](QWidget *) { return true; };
        h.transfer.findControlUnit = [this] { return unitAnswers; };
        // Reaching this hook means that the checks let the transmit through. Its result decides
        // between the closing status texts 223 and 225.
        h.transmit = [this](pagekit::CommandHost &, bool) {
            ++transmits;
            return transmitOk;
        };
        // Messages and status texts are emptied, so ids() speaks of the latest run alone. The
        // counters, selectedTabs and fixedMessages are not reset here; a test that runs more than
        // once has to allow for that.
        host.page.messages.clear();
        host.page.statusTexts.clear();
        unitlink::ui::doFileTransmit(host, false, h);
    }
    // Ids in the order they were raised. Messages with a ready-made text go to fixedMessages and
    // do not appear here.
    QList<int> ids() const
    {
        QList<int> result;
        for (const auto &m : host.page.messages)
            result << m.id;
        return result;
    }

    FakeCommandHost host;
    int transmits = 0;
    bool transmitOk = true;
    bool unitAnswers = true; // a unit answers the look for one
    int engineHoursRead = 0;
    // Counts setupTransmitted, the signal that stands for the overview after a transmit.
    int overviews = 0;
    // Counts transferRecorded, which a refused transmit must not raise.
    int recorded = 0;
};

TEST_F(TransmitCommand, NoPickupAndNoRunSignalGivesOnly142)
{
    // Takes away the pickup source that SetUp() put in.
    ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(0, 0));
    run();
    EXPECT_EQ(ids(), QList<int>({142}));
    EXPECT_EQ(transmits, 0);
    EXPECT_TRUE(host.page.statusTexts.isEmpty()) << "a refusal leaves the status bar alone";
    EXPECT_EQ(recorded, 0);
}

TEST_F(TransmitCommand, ShiftOrExpertModeSkipTheConfirmationsAndTheOverview)
{
    run();
    // The plain run asks 130 and then 135, and the fake page's default answers let it go on.
    EXPECT_EQ(ids(), QList<int>({130, 135}));
    EXPECT_EQ(host.page.statusTexts,
              QStringList({common::messages::getMessageText(221), common::messages::getMessageText(223)}));
    EXPECT_EQ(overviews, 1);
    EXPECT_EQ(recorded, 1);

    // Held keys come from the fake page, so the test does not depend on the real keyboard.
    host.page.heldKeys = {common::vk::Shift};
    run();
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_EQ(overviews, 1) << "no overview while Shift is held";
    host.page.heldKeys.clear();
    host.state().setExpertMode(true);
    run();
    EXPECT_TRUE(ids().isEmpty());
    // The counter runs on through the plain, the Shift and the expert run: 1 + 1 + 1.
    EXPECT_EQ(transmits, 3);

    // A failed transfer ends with status text 225 where a good one ends with 223.
    transmitOk = false;
    run();
    EXPECT_EQ(host.page.statusTexts.last(), common::messages::getMessageText(225));
}

TEST_F(TransmitCommand, TheUnitsFirmwareDecidesWhatIsAsked)
{
    host.state().setExpertMode(true);
    ASSERT_TRUE(project().mainSettings().SetShutdownOverride(true));
    // Version parts are compared as whole numbers: 5 is less than 40, so 6.5 is older than 6.40,
    // although as a decimal it would be larger.
    run("6.5");
    EXPECT_EQ(ids(), QList<int>({166})) << "6.5 lies below 6.40";
    EXPECT_EQ(host.page.messages[0].args, QStringList({"6.5", "6.56"}));
    EXPECT_EQ(host.state().unitFirmwareVersion(), "6.5");
    // Switched off again so that the runs below are about the relay alone.
    ASSERT_TRUE(project().mainSettings().SetShutdownOverride(false));

    // The relay writes through to the project, so its setters change what the next run checks.
    // Function 95 raises question 198 for a 6.55 unit but not for a 6.56 one, and only while the
    // relay is in use.
    auto relay = *project().relayCardRelays().item(1);
    ASSERT_TRUE(relay.SetFunctionCode(95));
    run("6.55");
    EXPECT_TRUE(ids().isEmpty()) << "a relay not in use needs no word";
    ASSERT_TRUE(relay.SetInUse(true));
    run("6.55");
    ASSERT_EQ(ids(), QList<int>({198}));
    EXPECT_EQ(host.page.messages[0].args.value(1), "6.55");
    run("6.56");
    EXPECT_TRUE(ids().isEmpty());
    ASSERT_TRUE(relay.SetInUse(false));

    run("6.57");
    EXPECT_EQ(ids(), QList<int>({99})) << "newer than the catalogue supports";
    // With no supported firmware in the catalogue there is nothing to compare with, so even an old
    // 6.10 raises question 99.
    auto empty = std::make_unique<common::Catalogue>();
    ASSERT_TRUE(empty->initFromData("<parvel/>"));
    host.state().setCatalogue(std::move(empty));
    run("6.10");
    EXPECT_EQ(ids(), QList<int>({99})) << "a catalogue without a supported firmware asks for every unit";
}

// Every question from the firmware check on needs the unit's firmware: a
// version that was not read, or one the firmware table cannot place, ends
// the transmit there with the reason (no unit: 140; a unit without a known
// firmware: 9362) instead of skipping them.
TEST_F(TransmitCommand, AFirmwareThatIsNotKnownStopsTheTransmitBeforeTheQuestionsThatNeedIt)
{
    host.state().setExpertMode(true);
    ASSERT_TRUE(project().mainSettings().SetShutdownOverride(true));
    auto service = project().serviceSettings();
    // The reset counter of service 1 would raise question 404 further on. Its absence in the cases
    // below shows that the command stopped at the firmware.
    ASSERT_TRUE(service.SetEnabled(1, true) && service.SetResetCounter(1, true));
    ASSERT_TRUE(service.SetNextServiceAt(0, 100) && service.SetEnabled(0, true));
    const struct {
        const char *firmware;
        bool unitAnswers;
        int message;
    } cases[] = {{"N/A", true, 9362}, {"N/A", false, 140}, {"0.0", true, 9362}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + (c.unitAnswers ? ", a unit answers" : ", no unit"));
        unitAnswers = c.unitAnswers;
        // Reset for each case, so that a failure points to the case that read the hours.
        engineHoursRead = 0;
        run(c.firmware);
        EXPECT_EQ(ids(), QList<int>({c.message}));
        EXPECT_EQ(engineHoursRead, 0);
        EXPECT_EQ(transmits, 0);
        EXPECT_TRUE(host.page.statusTexts.isEmpty());
    }
    // The counter-check: the same setup with a known firmware does get as far as 404.
    run("6.56");
    EXPECT_EQ(ids(), QList<int>({404})) << "a known firmware asks";
}

TEST_F(TransmitCommand, ANoToTheServiceResetShowsTheServicePage)
{
    host.state().setExpertMode(true);
    auto service = project().serviceSettings();
    ASSERT_TRUE(service.SetEnabled(2, true));
    ASSERT_TRUE(service.SetResetCounter(2, true));
    ASSERT_TRUE(service.SetText(2, QStringLiteral("  Oil  ")));
    // Answers are set by message id; this one refuses the reset.
    host.page.answers[404] = common::messages::No;
    run();
    EXPECT_EQ(ids(), QList<int>({404}));
    // The question names the service by number and trimmed text: "  Oil  " becomes "2: Oil".
    EXPECT_EQ(host.page.messages[0].args, QStringList({"2: Oil"}));
    EXPECT_EQ(host.page.selectedTabs, QStringList({"SERVICE"}));
    EXPECT_EQ(transmits, 0);
}

TEST_F(TransmitCommand, ASpeedRelayOutsideItsLimitsIsRefused)
{
    host.state().setExpertMode(true);
    auto relay = project().speedRelays().add(3, QStringLiteral("Speed Relay 3")).value();
    // The setter accepts 7000, so the limit of 6000 has to be enforced at transmit time.
    ASSERT_TRUE(relay.SetSpeed(7000)); // as a project file may bring it
    host.page.fixedMessages.clear();
    run();
    EXPECT_TRUE(ids().isEmpty());
    ASSERT_EQ(host.page.fixedMessages.size(), 1);
    // Message 847 after the relay's name.
    EXPECT_EQ(host.page.fixedMessages[0].text,
              "Speed Relay 3: " +
                  common::messages::getMessageText(847, QStringLiteral("0"), QStringLiteral("6000")));
    EXPECT_TRUE(host.page.fixedMessages[0].text.contains("6000"))
        << qPrintable(host.page.fixedMessages[0].text);
    EXPECT_EQ(host.page.selectedTabs, QStringList({"SPEEDRELAYS"}));
    EXPECT_EQ(transmits, 0);
    // The limit itself is allowed: 6000 passes where 7000 was refused.
    ASSERT_TRUE(relay.SetSpeed(6000));
    run();
    EXPECT_EQ(transmits, 1);
}

TEST_F(TransmitCommand, AnAnalogInputWithLimitsOutsideItsSensorRangeIsRefused)
{
    host.state().setExpertMode(true);
    auto input = project().analogInputs().add(2, QStringLiteral("X1")).value();
    // A 0 - 10 bar sensor whose warning limit is 15 bar.
    ASSERT_TRUE(input.SetActive(true) && input.SetSensorMin(0) && input.SetSensorMax(100) &&
                input.SetAction(1) && input.SetLimit(1, 150));
    run();
    ASSERT_EQ(ids(), QList<int>({824}));
    // Only the number of arguments is checked, not their wording.
    EXPECT_EQ(host.page.messages[0].args.size(), 2);
    EXPECT_EQ(host.page.selectedTabs, QStringList({"ANALOG"}));
    EXPECT_EQ(transmits, 0);
    // 80 stands for 8 bar and lies inside the 0 to 10 bar sensor.
    ASSERT_TRUE(input.SetLimit(1, 80));
    // Minimum and maximum are now both 100, which leaves no range. The limit of 80 lies below it
    // as well, yet only 820 is raised: the range is checked before the limits in it.
    ASSERT_TRUE(input.SetSensorMin(100));
    run();
    EXPECT_EQ(ids(), QList<int>({820})) << "an inverted range";
    ASSERT_TRUE(input.SetSensorMin(0));
    run();
    EXPECT_EQ(transmits, 1);
}

// Each row sets up a fresh setup from four switches and lists the questions expected in order. In
// "until done without input" the interval is off, yet 187 does not come, because the enabled start
// prelube counts as prelube for the relay.
TEST(TransmitChecks, PrelubeRulesAskTheirQuestions)
{
    const struct {
        const char *name;
        bool interval, relay92, input5, untilDone;
        QList<int> asked;
    } cases[] = {
        {"nothing set up", false, false, false, false, {}},
        {"prelube without relay", true, false, false, false, {186}},
        {"relay without prelube", false, true, false, false, {187}},
        {"input without prelube", false, false, true, false, {192}},
        {"until done without input", false, true, false, true, {191}},
        {"all in place", true, true, true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setup::Setup s;
        ASSERT_TRUE(s.standbySettings().SetPrelubeIntervalEnabled(c.interval));
        if (c.untilDone) {
            ASSERT_TRUE(s.standbySettings().SetPrelubeStartEnabled(true));
            ASSERT_TRUE(s.standbySettings().SetPrelubeStartMode(1));
        }
        ASSERT_TRUE(s.relayCardRelays().item(3)->SetFunctionCode(c.relay92 ? 92 : 0));
        ASSERT_TRUE(s.additionalSwitchInputs().item(1)->SetFunction(c.input5 ? 5 : 0));
        // The input gets both its function and its enabled flag, or neither.
        ASSERT_TRUE(s.additionalSwitchInputs().item(1)->SetEnabled(c.input5));
        QList<int> asked;
        // Answering Yes lets the check run to its end and return true, so the list holds what it
        // wanted to ask.
        EXPECT_TRUE(
            unitlink::checkStandbyRelaySetup(s, true, [&](int id, std::uint32_t, const QStringList &) {
                asked << id;
                return int(common::messages::Yes);
            }));
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(TransmitChecks, DescriptionsAreAskedForWithSwitchInputsFirst)
{
    setup::Setup s;
    ASSERT_TRUE(s.switchInputs().item(3)->SetActive(true));
    ASSERT_TRUE(s.analogInputs().item(12)->SetActive(true));
    ASSERT_TRUE(s.analogInputs().item(2)->SetActive(true));
    // Analog input 2 has a description and must therefore be missing from the question.
    ASSERT_TRUE(s.analogInputs().item(2)->SetDescription(QStringLiteral("Oil")));
    QStringList args;
    EXPECT_FALSE(unitlink::checkDescriptions(s, [&](int id, std::uint32_t style, const QStringList &a) {
        EXPECT_EQ(id, 131);
        // The style preselects the second button.
        EXPECT_TRUE(style & common::messages::DefaultButton2);
        args = a;
        // A No makes the check return false, which callers take as a refusal.
        return int(common::messages::No);
    }));
    // One question names the inputs together, a line for each, with the switch input first.
    EXPECT_EQ(args, QStringList({"Digital Input 3\r\nAnalog Input 12"}));
}

} // namespace
