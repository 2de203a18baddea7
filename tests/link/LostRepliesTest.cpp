// One lost reply at each step of a receive and a transmit: the run's retry
// takes it and the transfer ends as a fault-free one does, the unit holding
// exactly what a fault-free transmit leaves and a receive giving the image a
// fault-free receive gives. When the retries are lost too, the run ends with
// a message or a crossed step and its reason, never with a success, and the
// unit is locked again.
#include "FakeTransferReporter.h"
#include "TransferFixture.h"

#include "link/UnitMemoryMap.h"
#include "setup/Setup.h"

#include <functional>
#include <vector>

namespace {

using unitlink::StepState;
using unitsim::Request;
namespace msg = unitlink::transfermessages;

// Where a step's request stands in a fault-free run: the first or the last
// request that matches.
struct StepRequest {
    const char *name;
    std::function<bool(const Request &)> matches;
    bool last = false;
    int failedStep = -1; // crossed when its retries are lost too
    int message = 0;     // and the message shown then (0: none)
    // The replies that make every try of the step lost: the request and
    // its retry (quickOptions() tries once more); the release is asked
    // three times.
    int allTries = 2;
};

bool isParameterRead(const Request &r)
{
    return r.function == 4;
}
bool isBlockWrite(const Request &r)
{
    return r.function == 16;
}
bool isReleaseOrUnlock(const Request &r)
{
    return r.function == 6 && r.address == unitlink::kHandshakeWord;
}
std::function<bool(const Request &)> readAt(int address, int count = -1)
{
    return [address, count](const Request &r) {
        return r.function == 3 && r.address == address && (count < 0 || r.count == count);
    };
}

int indexOf(const QList<Request> &requests, const StepRequest &step)
{
    int found = -1;
    for (int i = 0; i < requests.size(); ++i) {
        if (step.matches(requests[i])) {
            found = i;
            if (!step.last)
                break;
        }
    }
    return found;
}

class LostReplies : public TransferTest {
protected:
    // The unit as every run finds it: firmware 6.53, no word like another.
    void freshUnit()
    {
        restart({});
        fillMemory();
        unit().setFirmware(6, 53);
        unit().setWord(unitlink::kHandshakeWord, 0);
        unit().setWords(unitlink::kUnitPasswordWord, {0, 0, 0, 0});
    }
    void loseReplies(int from, int count)
    {
        setFaults([from, count](unitsim::Faults &f) {
            f.loseRepliesFrom = from;
            f.loseReplies = count;
        });
    }
    // Runs the transfer once for one lost reply and once with its retry
    // lost too, at the request of each step in a fault-free run.
    template <typename Run, typename CheckSuccess, typename CheckEnd>
    void loseAtEveryStep(const std::vector<StepRequest> &steps, const QList<Request> &requests, Run run,
                         CheckSuccess checkSuccess, CheckEnd checkEnd)
    {
        for (const StepRequest &step : steps) {
            const int at = indexOf(requests, step);
            ASSERT_GE(at, 0) << step.name;
            for (const int lost : {1, step.allTries}) {
                SCOPED_TRACE(
                    QStringLiteral("%1, %2 lost").arg(QLatin1String(step.name)).arg(lost).toStdString());
                freshUnit();
                loseReplies(at, lost);
                FakeTransferReporter reporter;
                const unitlink::TransferOutcome outcome = run(reporter);
                if (lost == 1) {
                    ASSERT_TRUE(outcome.success)
                        << reporter.reasonOf(reporter.steps.last().step).toStdString();
                    EXPECT_TRUE(reporter.messages.isEmpty());
                    checkSuccess(outcome);
                    continue;
                }
                // A clear end: no success, a message or a crossed step with
                // its reason, the unit locked, the port closed.
                EXPECT_FALSE(outcome.success);
                EXPECT_EQ(reporter.stateOf(step.failedStep), StepState::Failed);
                EXPECT_FALSE(reporter.reasonOf(step.failedStep).isEmpty());
                EXPECT_EQ(reporter.messages, step.message ? QList<int>{step.message} : QList<int>{});
                EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
                EXPECT_FALSE(sim->portHeldOpen());
                checkEnd(step);
            }
        }
    }
};

TEST_F(LostReplies, AReceiveTakesOneLostReplyAtEveryStepAndEndsClearlyWhenItsRetryIsLostToo)
{
    using unitlink::DataStep, unitlink::VerifyStep, unitlink::FinishStep;
    const std::vector<StepRequest> steps = {
        {"version read", isParameterRead, false, unitlink::OpenStep, msg::kFirmwareUnknownReceive},
        {"word 0", readAt(unitlink::kHandshakeWord, 1), false, unitlink::ConnectStep},
        {"first word of block 1", readAt(0, 125), false, DataStep},
        {"block 2", readAt(5834), false, DataStep},
        {"read-back of block 1", readAt(0, 125), true, VerifyStep},
        {"read-back of block 2", readAt(5834), true, VerifyStep},
        {"release", isReleaseOrUnlock, true, FinishStep, 0, 6},
    };
    freshUnit();
    FakeTransferReporter clean;
    const auto expected = unitlink::runReceive(clean, quickOptions());
    ASSERT_TRUE(expected.success);

    loseAtEveryStep(
        steps, unit().requests(),
        [this](FakeTransferReporter &r) { return unitlink::runReceive(r, quickOptions()); },
        [&](const unitlink::TransferOutcome &outcome) { EXPECT_EQ(outcome.image, expected.image); },
        [](const StepRequest &) {});
}

TEST_F(LostReplies, ATransmitTakesOneLostReplyAtEveryStepAndEndsClearlyWhenItsRetryIsLostToo)
{
    using unitlink::ConnectStep, unitlink::DataStep, unitlink::OpenStep, unitlink::VerifyStep;
    const std::vector<StepRequest> steps = {
        {"version read", isParameterRead, false, OpenStep, msg::kFirmwareUnknownTransmit},
        {"password read", readAt(unitlink::kUnitPasswordWord), false, OpenStep},
        {"unlock", isReleaseOrUnlock, false, ConnectStep},
        {"word 0 read back", readAt(unitlink::kHandshakeWord, 1), false, ConnectStep},
        {"counter block", readAt(unitlink::kCounterBlockWord), false, DataStep},
        {"service block", readAt(unitlink::kServiceBlockWord), false, DataStep},
        {"first write", isBlockWrite, false, DataStep, msg::kPartlyWritten},
        {"last write", isBlockWrite, true, DataStep, msg::kPartlyWritten},
        {"read-back", readAt(0, 125), true, VerifyStep, msg::kReadBackLost},
        // The unit did release (only its replies were lost), but the run
        // cannot know that: it says the unit may still be unlocked.
        {"release", isReleaseOrUnlock, true, unitlink::FinishStep, msg::kMayBeUnlocked, 6},
    };
    setup::Setup project;
    ASSERT_TRUE(project.setTargetFirmware("6.53"));
    unitlink::TransmitInput input;
    input.image = project.encodeImage();
    input.imageFirmware = "6.53";

    freshUnit();
    FakeTransferReporter clean;
    ASSERT_TRUE(unitlink::runTransmit(clean, quickOptions(), input).success);
    const unitsim::Words written = unit().words(0, unitsim::UnitModel::kWords);

    loseAtEveryStep(
        steps, unit().requests(),
        [&](FakeTransferReporter &r) { return unitlink::runTransmit(r, quickOptions(), input); },
        [&](const unitlink::TransferOutcome &) {
            EXPECT_EQ(unit().words(0, unitsim::UnitModel::kWords), written)
                << "the unit holds what a fault-free transmit leaves";
        },
        [this](const StepRequest &step) {
            if (step.message != msg::kPartlyWritten && step.failedStep <= DataStep) {
                EXPECT_TRUE(runsOf(16).isEmpty()) << "nothing written";
            }
        });
}

} // namespace
