/*
 * Runs whole receives against the simulated unit and checks them from several sides: the outcome
 * and its image, the steps, messages and transcript the reporter collected, and the requests the
 * unit saw. Firmware, faults and options are set first, because runReceive does the entire
 * transfer in one call. Besides fault-free runs, the cases cover a drifting word, a vanishing
 * port, an unknown firmware, a cancel and a silent unit.
 */
#include "FakeTransferReporter.h"
#include "TransferFixture.h"

#include "common/ProgramSettingsValues.h"
#include "link/UnitMemoryMap.h"

namespace {

using unitlink::BlockSpan;
using unitlink::StepState;

// The receive run against the simulated unit, without a window.
using ReceiveRun = TransferTest;

TEST_F(ReceiveRun, ReadsTheBlocksOfItsFirmwareAndReadsThemBack)
{
    // The minor version counts as a number: 6.5 has the 2108 words of 6.39, not the 5472 of 6.49.
    // The image reaches to the end of the last block, gap included, so 6.53 gives 5834 + 1408 =
    // 7242 words.
    const struct {
        int major, minor;
        QList<BlockSpan> blocks;
        int imageWords;
    } cases[] = {
        {6, 39, {{0, 2108}}, 2108}, {6, 5, {{0, 2108}}, 2108},  {6, 40, {{0, 5472}}, 5472},
        {6, 49, {{0, 5472}}, 5472}, {6, 52, {{0, 2364}}, 2364}, {6, 53, {{0, 2364}, {5834, 1408}}, 7242},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(c.major).arg(c.minor).toStdString());
        // The request list checked below must hold this row's requests alone, so each row starts
        // with a restarted simulator.
        restart({});
        fillMemory();
        unit().setFirmware(c.major, c.minor);
        FakeTransferReporter reporter;
        const auto outcome = unitlink::runReceive(reporter, quickOptions());
        ASSERT_TRUE(outcome.success) << reporter.reasonOf(reporter.steps.last().step).toStdString();
        // Adjoining requests count as one run here: the 2108 words of 6.39 take 17 requests but
        // appear as the single span {0, 2108}.
        QList<BlockSpan> expected{{0, 1}};
        expected << c.blocks << c.blocks;
        EXPECT_EQ(runsOf(3), expected) << "word 0, the blocks, the blocks again";
        ASSERT_EQ(int(outcome.image.size()), c.imageWords);
        // The filled memory holds 0x1000 + w at word w, so a shifted block shows at once. Word 1
        // is used because word 0 is the handshake word.
        EXPECT_EQ(outcome.image[1], 0x1001);
        for (const auto &b : c.blocks)
            EXPECT_EQ(outcome.image[std::size_t(b.address + b.count - 1)], 0x1000 + b.address + b.count - 1);
        // The image size in the loop condition limits this check to 6.53, the row that has a gap.
        for (int w = 2364; c.imageWords == 7242 && w < 5834; ++w)
            ASSERT_EQ(outcome.image[std::size_t(w)], 0)
                << "the gap of firmware 6.53 is held as 0, word " << w;
        EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0) << "the unit is left locked";
        EXPECT_FALSE(sim->portHeldOpen());
        for (int step = 0; step < unitlink::kTransferSteps; ++step)
            EXPECT_EQ(reporter.stateOf(step), StepState::Done) << step;
        EXPECT_EQ(reporter.transcript.lines(),
                  QStringList({QStringLiteral("Control Unit Version: %1.%2").arg(c.major).arg(c.minor),
                               QStringLiteral("Using commport 1")}));
    }
}

TEST_F(ReceiveRun, AWordThatChangesInsideTheBlocksFailsTheVerificationWithoutAMessage)
{
    unit().setFirmware(6, 53);
    // Word 2364 lies in the gap that a 6.53 receive does not hold: a change
    // there is no difference. Word 2363 is the last word of block 1.
    for (const int word : {2364, 2363, 5834}) {
        SCOPED_TRACE(word);
        restart({});
        unit().setFirmware(6, 53);
        setFaults([word](unitsim::Faults &f) { f.driftingWord = word; });
        FakeTransferReporter reporter;
        const auto outcome = unitlink::runReceive(reporter, quickOptions());
        // Words 2363 and 5834 are the direct neighbours of the gap, so both of its edges are
        // tested. Only the change inside it may pass.
        EXPECT_EQ(outcome.success, word == 2364);
        EXPECT_EQ(reporter.stateOf(unitlink::VerifyStep), word == 2364 ? StepState::Done : StepState::Failed);
        EXPECT_TRUE(reporter.messages.isEmpty()) << "a receive's verification shows no message box";
        EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        EXPECT_FALSE(sim->portHeldOpen());
    }
}

TEST_F(ReceiveRun, APortThatVanishesDuringTheReadBackFailsTheVerifyStep)
{
    unit().setFirmware(6, 39);
    // The version read, word 0, 17 requests for the 2108 words; the port goes
    // three requests into the read-back.
    setFaults([](unitsim::Faults &f) { f.vanishAfterRequests = 1 + 1 + 17 + 3; });
    FakeTransferReporter reporter;
    const auto outcome = unitlink::runReceive(reporter, quickOptions());
    EXPECT_FALSE(outcome.success);
    // 16 requests of 125 words cover 2000 of the 2108 words and a 17th takes the other 108. The
    // first pass is therefore complete after request 19, and the loss after request 22 falls into
    // the read-back.
    EXPECT_EQ(reporter.stateOf(unitlink::DataStep), StepState::Done);
    EXPECT_EQ(reporter.stateOf(unitlink::VerifyStep), StepState::Failed);
    EXPECT_FALSE(reporter.reasonOf(unitlink::VerifyStep).isEmpty());
    // The finish step must have no state at all, neither done nor crossed: the run ends at the
    // verification.
    EXPECT_FALSE(reporter.stateOf(unitlink::FinishStep));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// Without the firmware the image's size is a guess: the run stops before
// the unit is touched, whichever way the version read failed.
TEST_F(ReceiveRun, AnUnknownFirmwareEndsTheReceiveBeforeTheUnitIsRead)
{
    // In one case the unit answers nothing, in the other it is healthy but the replaced version
    // read returns an empty text. The second shows that the run stops because of the missing
    // version, not because of a dead line.
    for (const bool unitSilent : {false, true}) {
        SCOPED_TRACE(unitSilent ? "the version read gets no answer" : "the version read gives nothing");
        restart({});
        unitlink::TransferOptions options = quickOptions();
        if (unitSilent)
            setFaults([](unitsim::Faults &f) { f.silent = true; });
        else
            options.readUnitVersion = [] { return QString(); };
        FakeTransferReporter reporter;
        const auto outcome = unitlink::runReceive(reporter, options);
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(outcome.image.empty());
        EXPECT_EQ(reporter.transcript.lines(), QStringList({"Control Unit Version: N/A"}));
        EXPECT_EQ(reporter.stateOf(unitlink::OpenStep), StepState::Failed);
        EXPECT_TRUE(reporter.reasonOf(unitlink::OpenStep).contains("firmware"));
        EXPECT_EQ(reporter.messages, QList<int>({unitlink::transfermessages::kFirmwareUnknownReceive}));
        EXPECT_TRUE(runsOf(3).isEmpty()) << "nothing read";
    }
}

TEST_F(ReceiveRun, ACancelEndsAtTheNextStepAndStillLocksTheUnit)
{
    unit().setFirmware(6, 53);
    FakeTransferReporter reporter;
    reporter.cancelAfterWords = 1; // during block 1: block 2 is not read
    const auto outcome = unitlink::runReceive(reporter, quickOptions());
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.stateOf(unitlink::DataStep), StepState::Failed);
    // The cancel arrives after the first word but is obeyed only between blocks: all 2364 words of
    // block 1 are still read, then neither block 2 nor a read-back follows.
    EXPECT_EQ(runsOf(3), (QList<BlockSpan>{{0, 1}, {0, 2364}})) << "block 1 whole, never half";
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    EXPECT_FALSE(sim->portHeldOpen());
}

TEST_F(ReceiveRun, NoAnswerOnWordZeroClosesThePortAndCrossesTheConnectStep)
{
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    // The version is supplied from outside because a silent unit would otherwise end the run at
    // the open step, and the read of word 0 would not be reached.
    unitlink::TransferOptions options = quickOptions();
    options.readUnitVersion = [] { return QStringLiteral("6.53"); };
    FakeTransferReporter reporter;
    const auto outcome = unitlink::runReceive(reporter, options);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.stateOf(unitlink::OpenStep), StepState::Done);
    EXPECT_EQ(reporter.stateOf(unitlink::ConnectStep), StepState::Failed);
    EXPECT_TRUE(reporter.reasonOf(unitlink::ConnectStep).contains("time-out"));
    EXPECT_FALSE(sim->portHeldOpen());
}

} // namespace
