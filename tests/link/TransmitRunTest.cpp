/*
 * Runs a whole transmit against the simulated unit and checks it from two sides: what the reporter
 * was told (steps, messages, prompts, transcript) and what the unit received and now holds. A test
 * sets the unit's firmware and faults, builds an input whose image is encoded for a firmware, and
 * calls the run. The order under test is version, password, unlock through word 0, reading what
 * the unit must keep, writing, reading back, release. Firmware and faults have to be set before
 * the run starts, except where a step callback changes them on the way. Most tests end by checking
 * that word 0 is back at 0 and the port is closed.
 */
#include "FakeTransferReporter.h"
#include "TransferFixture.h"

#include "link/Passwords.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "setup/Setup.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using unitlink::BlockSpan;
using unitlink::StepState;

// The transmit run against the simulated unit, without a window.
class TransmitRun : public TransferTest {
protected:
    // Encodes the image of a fresh setup for the given firmware. The firmware must be set on the
    // project before encoding, because the size of the image depends on it. The setup password and
    // the image's firmware stay at their defaults; tests that need them fill them in afterwards.
    unitlink::TransmitInput input(const QString &firmware, bool noDiagnose = false)
    {
        setup::Setup project;
        EXPECT_TRUE(project.setTargetFirmware(firmware));
        unitlink::TransmitInput in;
        in.image = project.encodeImage();
        in.noDiagnose = noDiagnose;
        return in;
    }
    // Uses the fixture's reporter, which keeps what it has collected. Tests that run several cases
    // either clear it or pass a reporter of their own to the run.
    unitlink::TransferOutcome transmit(const unitlink::TransmitInput &in)
    {
        return unitlink::runTransmit(reporter, quickOptions(), in);
    }
    FakeTransferReporter reporter;
};

TEST_F(TransmitRun, WritesTheBlocksOfItsFirmwareAndReadsThemBack)
{
    // Spans are first word and word count. Firmware 6.50 takes 7242 words in one span, and 2364
    // without the diagnose part. Firmware 6.52 without diagnose adds a second span of 66 words at
    // word 5472, so words 2364 to 5471 must be left alone.
    const struct {
        int major, minor;
        bool noDiagnose;
        QList<BlockSpan> written;
    } cases[] = {
        {6, 38, false, {{0, 2108}}},
        {6, 50, false, {{0, 7242}}},
        {6, 50, true, {{0, 2364}}},
        {6, 52, true, {{0, 2364}, {5472, 66}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2%3")
                         .arg(c.major)
                         .arg(c.minor)
                         .arg(c.noDiagnose ? " no diagnose" : "")
                         .toStdString());
        restart({});
        unit().setFirmware(c.major, c.minor);
        // The reporter outlives a case, so the steps and touch prompts of the case before have to
        // go; otherwise the list compared at the end of this loop would grow from case to case.
        reporter.steps.clear();
        reporter.touchPrompt.clear();
        const auto outcome = transmit(input(QStringLiteral("%1.%2").arg(c.major).arg(c.minor), c.noDiagnose));
        ASSERT_TRUE(outcome.success) << reporter.reasonOf(reporter.steps.last().step).toStdString();
        EXPECT_EQ(runsOf(16), c.written);
        QList<BlockSpan> reads = runsOf(3);
        // The run also reads the password and the blocks it has to keep before it writes.
        // Comparing just the last spans, as many as were written, singles out the read-back.
        EXPECT_EQ(reads.mid(reads.size() - c.written.size()), c.written) << "every block is read back";
        EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        EXPECT_FALSE(sim->portHeldOpen());
        // The touch prompt is switched on once and off once, so it does not stay up after the run.
        EXPECT_EQ(reporter.touchPrompt, QList<bool>({true, false}));
    }
}

TEST_F(TransmitRun, TheUnitKeepsItsRunningServiceCountersAndEngineHours)
{
    unit().setFirmware(6, 53);
    // Service record 1 (bytes 3628..3671): next service 3 * 10000 + 4 * 256 + 210 = 31234.
    const int recordByte = 3584 + 44;
    auto setByte = [this](int byte, int value) {
        std::uint16_t w = unit().word(byte / 2);
        // The even byte of a pair is the high half of its word. Byte 3667 is odd and goes into the
        // low half of word 1833; byte 3668 is even and goes into the high half of word 1834. The
        // other half is kept.
        w = byte % 2 ? std::uint16_t((w & 0xFF00) | value) : std::uint16_t((w & 0x00FF) | (value << 8));
        unit().setWord(byte / 2, w);
    };
    setByte(recordByte + 39, 3);
    setByte(recordByte + 40, 4);
    setByte(recordByte + 41, 210);
    unit().setWords(unitlink::kCounterBlockWord + 10, {7, 1234}); // engine-hours setting

    setup::Setup project;
    ASSERT_TRUE(project.serviceSettings().SetEnabled(1, true));
    // The project asks for 500 so that the result tells the two sources apart: 500 would mean the
    // image won, 31234 that the unit's own counter was kept.
    ASSERT_TRUE(project.serviceSettings().SetNextServiceAt(1, 500));
    ASSERT_TRUE(project.setTargetFirmware("6.53"));
    unitlink::TransmitInput in;
    in.image = project.encodeImage();
    // The position in the list is the record number, so just record 1, the one prepared above,
    // keeps its counter.
    in.keepNextService = {false, true, false, false};
    ASSERT_TRUE(transmit(in).success);
    const auto byteAt = [this](int byte) {
        const std::uint16_t w = unit().word(byte / 2);
        return byte % 2 ? w & 0xFF : w >> 8;
    };
    EXPECT_EQ(byteAt(recordByte + 39) * 10000 + byteAt(recordByte + 40) * 256 + byteAt(recordByte + 41),
              31234);
    // These two words lie inside the block being written. They survive because the run puts the
    // unit's present values in place of the image's, with no flag in the input asking for it.
    EXPECT_EQ(unit().words(unitlink::kCounterBlockWord + 10, 2), (unitsim::Words{7, 1234}));
}

TEST_F(TransmitRun, AnUnreadableServiceBlockWritesNothing)
{
    unit().setFirmware(6, 53);
    // Served: version, password, word 0 written and read, the counter block.
    setFaults([](unitsim::Faults &f) { f.vanishAfterRequests = 5; });
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.stateOf(unitlink::DataStep), StepState::Failed);
    EXPECT_TRUE(runsOf(16).isEmpty()) << "no block written";
}

TEST_F(TransmitRun, PasswordsAreAskedFromFirmware639AndAWrongOneWritesNothing)
{
    // Both sides hold passwords in scrambled form, so the unit's and the setup's can be compared
    // with each other without unscrambling.
    const QString unitStored = unitlink::scramblePassword("UNIT");
    const struct {
        const char *name;
        int minor;
        QString unitPassword;
        QString setupPassword;
        // One answer for each expected prompt: 1 stands for the correct password, 0 for wrong ones
        // until the tries are used up, 2 for a cancel.
        QList<int> answers;
        QStringList prompts;
        QStringList lines; // after the port line
        bool success;
    } cases[] = {
        {"6.38 asks nothing", 38, unitStored, unitStored, {}, {}, {}, true},
        {"unit only",
         53,
         unitStored,
         "",
         {1},
         {"Type password stored in the Control Unit"},
         {"Correct password (Control Unit)"},
         true},
        {"setup only",
         53,
         "",
         unitStored,
         {1},
         {"Type password stored in your setup"},
         {"Correct password (setup)"},
         true},
        {"both the same",
         53,
         unitStored,
         unitStored,
         {1},
         {"Type password stored in the Control Unit"},
         {"Correct password (Control Unit and setup)"},
         true},
        {"both differ",
         53,
         unitStored,
         "X",
         {1, 1},
         {"Type password stored in the Control Unit", "Type password stored in your setup"},
         {"Correct password (Control Unit)", "Correct password (setup)"},
         true},
        {"three wrong",
         53,
         unitStored,
         "",
         {0},
         {"Type password stored in the Control Unit"},
         {"Wrong password (Control Unit)"},
         false},
        {"cancelled",
         53,
         unitStored,
         "",
         {2},
         {"Type password stored in the Control Unit"},
         {"Cancelled by user"},
         false},
        {"setup wrong",
         53,
         "",
         "X",
         {0},
         {"Type password stored in your setup"},
         {"Wrong password (setup)"},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart({});
        unit().setFirmware(6, c.minor);
        // Short passwords are filled with NULs to the eight bytes of the four password words.
        QByteArray stored = c.unitPassword.toLatin1().leftJustified(8, '\0');
        // The high byte comes first in a word. The cast to an unsigned byte matters: a char of
        // 0x80 or more may be negative, and its sign bits would then spill over the high byte when
        // the two are combined.
        unit().setWords(unitlink::kUnitPasswordWord,
                        {std::uint16_t(std::uint8_t(stored[0]) << 8 | std::uint8_t(stored[1])),
                         std::uint16_t(std::uint8_t(stored[2]) << 8 | std::uint8_t(stored[3])),
                         std::uint16_t(std::uint8_t(stored[4]) << 8 | std::uint8_t(stored[5])),
                         std::uint16_t(std::uint8_t(stored[6]) << 8 | std::uint8_t(stored[7]))});
        // A reporter of its own for each case keeps prompts and transcript lines from running on
        // from the case before.
        FakeTransferReporter r;
        r.passwordAnswers = c.answers;
        auto in = input(QStringLiteral("6.%1").arg(c.minor));
        in.setupPassword = c.setupPassword;
        const auto outcome = unitlink::runTransmit(r, quickOptions(), in);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_EQ(r.prompts, c.prompts);
        // The first two lines are the version line and the port line. When both passwords are the
        // same, one prompt is answered and the one line is completed to name both places.
        EXPECT_EQ(r.transcript.lines().mid(2), c.lines);
        // A password that is wrong or cancelled ends the run in the connect step, ahead of the
        // first block write.
        if (!c.success) {
            EXPECT_EQ(r.stateOf(unitlink::ConnectStep), StepState::Failed);
            EXPECT_TRUE(runsOf(16).isEmpty()) << "nothing written";
        }
        EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        EXPECT_FALSE(sim->portHeldOpen());
    }
}

TEST_F(TransmitRun, AWordTheUnitChangesFailsTheVerificationWithMessage403AndReleasesTheUnit)
{
    unit().setFirmware(6, 53);
    // Word 100 lies inside the written block and does not read back as it was written, so the
    // writes succeed and the comparison is what fails.
    setFaults([](unitsim::Faults &f) { f.driftingWord = 100; });
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.messages, QList<int>({403}));
    EXPECT_EQ(reporter.stateOf(unitlink::VerifyStep), StepState::Failed);
    // A failed verification does not end the run: the finish step still has to put word 0 back, or
    // the unit would stay unlocked.
    EXPECT_EQ(reporter.stateOf(unitlink::FinishStep), StepState::Done) << "goes on to release the unit";
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    EXPECT_FALSE(sim->portHeldOpen());
}

// A unit whose firmware is not known, or not the one the image was encoded
// for, gets nothing written: the image's size and layout would be wrong.
TEST_F(TransmitRun, AnUnknownOrOtherFirmwareWritesNothing)
{
    const struct {
        const char *name;
        bool unitSilent;
        const char *imageFirmware;
        int message;
    } cases[] = {
        {"no version", true, "6.53", unitlink::transfermessages::kFirmwareUnknownTransmit},
        {"image for another firmware", false, "6.38", unitlink::transfermessages::kFirmwareChanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart({});
        unit().setFirmware(6, 53);
        if (c.unitSilent)
            setFaults([](unitsim::Faults &f) { f.silent = true; });
        FakeTransferReporter r;
        auto in = input(QString::fromLatin1(c.imageFirmware));
        // Names the firmware the image was encoded for, so that the run can compare it with what
        // the unit reports. In the second case 6.38 meets a unit of 6.53.
        in.imageFirmware = QString::fromLatin1(c.imageFirmware);
        const auto outcome = unitlink::runTransmit(r, quickOptions(), in);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(r.messages, QList<int>({c.message}));
        // Both cases fail in the open step, before the port line is written and before word 0 is
        // touched, so there is nothing to release.
        EXPECT_EQ(r.stateOf(unitlink::OpenStep), StepState::Failed);
        EXPECT_FALSE(r.reasonOf(unitlink::OpenStep).isEmpty());
        EXPECT_EQ(r.transcript.lines().size(), 1) << "the version line only";
        EXPECT_TRUE(runsOf(16).isEmpty()) << "nothing written";
        EXPECT_TRUE(requestsOf(6).isEmpty()) << "word 0 untouched";
        EXPECT_FALSE(sim->portHeldOpen());
    }
}

// The image of a 6.53 unit takes 59 write requests: a cancel waits for the
// request on the line, not for the whole block, and says what the unit holds.
TEST_F(TransmitRun, ACancelWhileWritingEndsAfterTheRequestOnTheLineAndSaysTheUnitMayHoldAPartlyWrittenSetup)
{
    unit().setFirmware(6, 53);
    // The cancel comes as soon as one full request has been written, which leaves 58 of the 59
    // still to go.
    reporter.cancelAfterWords = unitlink::SerialLink::kMaxWriteWords;
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    // One span of exactly one request: the request on the line was finished and no other was
    // begun.
    EXPECT_EQ(runsOf(16), (QList<BlockSpan>{{0, unitlink::SerialLink::kMaxWriteWords}}));
    EXPECT_EQ(reporter.stateOf(unitlink::DataStep), StepState::Failed);
    EXPECT_EQ(reporter.messages, QList<int>({unitlink::transfermessages::kPartlyWritten}));
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0) << "released";
    EXPECT_FALSE(sim->portHeldOpen());
}

// The line goes deaf from the first write on: the write fails, and so do
// the three releases. The unit still holds the unlock value, and the run
// says so beside the partly written setup.
TEST_F(TransmitRun, AFailedWriteWhoseReleaseIsNotHeardSaysTheUnitMayStillBeUnlocked)
{
    unit().setFirmware(6, 53);
    // A run without faults shows at which place in the list of requests the first write (function
    // 16) comes. The faulty run makes the same requests up to there, so the place can be used for
    // its fault. It has its own reporter, to keep the messages of the fixture's one clear for the
    // comparison below.
    FakeTransferReporter clean;
    ASSERT_TRUE(unitlink::runTransmit(clean, quickOptions(), input("6.53")).success);
    const auto requests = unit().requests();
    const auto write =
        std::find_if(requests.begin(), requests.end(), [](const auto &r) { return r.function == 16; });
    ASSERT_NE(write, requests.end());
    const int firstWrite = int(write - requests.begin());
    restart({});
    unit().setFirmware(6, 53);
    setFaults([firstWrite](unitsim::Faults &f) {
        // From the first write on requests go unheard; 1000 is more than the retries and releases
        // use up, so the line does not recover within the run.
        f.unheardFrom = firstWrite;
        f.unheard = 1000;
    });
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.messages, QList<int>({unitlink::transfermessages::kPartlyWritten,
                                             unitlink::transfermessages::kMayBeUnlocked}));
    // The unlock went through before the line went deaf and no release arrived, so the word still
    // has its unlock value. This is what the second message warns of.
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), unitlink::unitConstants().unlockValue);
    EXPECT_FALSE(sim->portHeldOpen());
}

// A unit that refuses the read-back (here: it takes a smaller image from
// then on) answered: the line was not lost, and the message says what came.
TEST_F(TransmitRun, ARefusedReadBackIsNotALostConnection)
{
    unit().setFirmware(6, 53);
    reporter.onStep = [this](int step, StepState state) {
        // The callback comes after the last write and before the first read-back, so the whole
        // 6.53 image is written before the unit changes.
        if (step == unitlink::VerifyStep && state == StepState::Working) {
            // As a 6.38 unit it takes 2108 words instead of 7242, and in strict mode it refuses a
            // read beyond them. Word 0 is still within reach, which is why the release below
            // succeeds.
            unit().setFirmware(6, 38);
            setFaults([](unitsim::Faults &f) { f.strict = true; });
        }
    };
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.messages, QList<int>({unitlink::transfermessages::kReadBackRefused}));
    EXPECT_EQ(reporter.stateOf(unitlink::VerifyStep), StepState::Failed);
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

// A cancel that comes once the written setup was read back and found equal
// stops nothing: the unit holds the whole setup, is locked again, and the
// transmit is done.
TEST_F(TransmitRun, ACancelAfterAPassedVerificationEndsAsADoneTransmit)
{
    unit().setFirmware(6, 53);
    reporter.onStep = [this](int step, StepState state) {
        // Done is reported once the comparison has passed, so the cancel is set between
        // verification and finish, the latest point at which it could still be mistaken for a
        // failed transmit.
        if (step == unitlink::VerifyStep && state == StepState::Done)
            reporter.cancel = true;
    };
    const auto outcome = transmit(input("6.53"));
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(reporter.stateOf(unitlink::FinishStep), StepState::Done);
    // The transcript still records that a cancel was asked for, though no message is shown and the
    // outcome is a success.
    EXPECT_EQ(reporter.transcript.lines().last(), unitlink::transcriptlines::kCancelledTooLate);
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    EXPECT_FALSE(sim->portHeldOpen());
}

// Debug mode: a write step that fails tells where it stood, the link's
// error and the sizes of its two blocks.
TEST_F(TransmitRun, InDebugModeAFailedWriteStepWritesItsErrorLines)
{
    // Served before writing: the version, the password, word 0 written and
    // read, the counter block and the service block.
    constexpr int kBeforeWriting = 6;
    // The ipos value tells the stages apart: 10 before writing, 11 in block 1, 12 in block 2.
    // Highest indexes are counts less one, so 7242 words give 7241 and the 66 words of block 2
    // give 65; without a block 2 the line says none. For block 2, twenty further requests are
    // served because 2364 words take twenty writes at the size that splits 7242 words into 59.
    const struct {
        const char *name;
        int minor;
        bool noDiagnose;
        int vanishAfter;
        bool debug;
        QStringList lines; // after the port line; the error line comes second
    } cases[] = {
        {"counters unreadable",
         53,
         false,
         kBeforeWriting - 1,
         true,
         {"ipos=10", "", "Block 2 array highest index: none", "Image array highest index: 7241 want : 5472"}},
        {"block 1",
         53,
         false,
         kBeforeWriting + 2,
         true,
         {"ipos=11", "", "Block 2 array highest index: none", "Image array highest index: 7241 want : 5472"}},
        {"block 2",
         52,
         true,
         kBeforeWriting + 20,
         true,
         {"ipos=12", "", "Block 2 array highest index: 65", "Image array highest index: 2363 want : 5472"}},
        {"not in debug mode", 53, false, kBeforeWriting + 2, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart({});
        unit().setFirmware(6, c.minor);
        setFaults([&c](unitsim::Faults &f) { f.vanishAfterRequests = c.vanishAfter; });
        FakeTransferReporter r;
        unitlink::TransferOptions options = quickOptions();
        options.debugMode = c.debug;
        const auto outcome =
            unitlink::runTransmit(r, options, input(QStringLiteral("6.%1").arg(c.minor), c.noDiagnose));
        EXPECT_FALSE(outcome.success);
        ASSERT_EQ(r.stateOf(unitlink::DataStep), StepState::Failed);
        QStringList lines = r.transcript.lines().mid(2);
        // This has to be an assertion that stops the test, since the second line is taken by index
        // below.
        ASSERT_EQ(lines.size(), c.lines.size()) << lines.join(" | ").toStdString();
        if (lines.isEmpty())
            continue;
        // The link's error text depends on the platform, so it is taken out of the exact
        // comparison and checked by its shape: a number, a dash, and the same reason the failed
        // step shows.
        const QString error = lines[1];
        lines[1].clear();
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(QRegularExpression("^Error: [0-9]+ - ").match(error).hasMatch()) << error.toStdString();
        EXPECT_TRUE(error.endsWith(r.reasonOf(unitlink::DataStep))) << error.toStdString();
    }
}

TEST_F(TransmitRun, AUnitThatIsNotReadyGetsMessage114)
{
    unit().setFirmware(6, 53);
    // An engine state other than 0 means the engine is not stopped. The unit answers normally, so
    // the refusal comes from the run's own check and not from the line.
    unit().setEngineState(3);
    const auto outcome = transmit(input("6.53"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(reporter.stateOf(unitlink::ConnectStep), StepState::Failed);
    EXPECT_EQ(reporter.messages, QList<int>({114}));
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

} // namespace
