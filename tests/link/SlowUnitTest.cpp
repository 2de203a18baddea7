// A unit that answers late, past the time-out, or answers "busy": a late
// reply has the shape of the next request's reply, and taken for it, it
// would hand one request the answer to another. Every request here gets
// its own reply, or none.
#include "FakeTransferReporter.h"
#include "TransferFixture.h"

#include "common/ProgramSettingsValues.h"
#include "link/SerialLink.h"
#include "link/UnitAccess.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"

namespace {

// The unit's own reply time: a one-operation routine waits this long.
constexpr int kReplyMs = 240;
// Late past the time-out of kReplyMs, yet within the quiet time after it.
constexpr int kLateMs = 400;

class SlowUnit : public TransferTest {
protected:
    // The reply to request n (counted over the requests the unit carried
    // out) comes kLateMs after the request.
    void lateReply(int n)
    {
        setFaults([n](unitsim::Faults &f) {
            f.slowMs = kLateMs;
            f.slowFrom = n;
            f.slowCount = 1;
        });
    }
    // The transfer's link as the tests set it up, with the unit's own
    // reply time and one retry.
    unitlink::TransferOptions options()
    {
        unitlink::TransferOptions o = quickOptions();
        o.openLink = [](unitlink::SerialLink &link) {
            link.setSettings(QString::fromLatin1(unitlink::kUnitLineSettings));
            link.setPort(common::programsettings::getCommPort());
            link.setOptionA(kReplyMs);
            link.setOptionB(1);
            link.setOptionC(1);
            return link.open();
        };
        return o;
    }
};

// The transmit command reads the firmware and then the engine hours, each
// over a link of its own: the version's late reply must not be read as the
// hours (the version 6.53 reads as 1589 hours).
TEST_F(SlowUnit, EngineHoursReadAfterALateVersionReplyAreTheUnitsOwn)
{
    unit().setFirmware(6, 53);
    unit().setEngineHours(12);
    lateReply(0);
    EXPECT_EQ(unitlink::readUnitVersion(true), "N/A") << "the reply came past the time-out";
    EXPECT_EQ(unitlink::readEngineHours(), 12);
    EXPECT_EQ(unitlink::readUnitVersion(true), "6.53");
}

// The read of block 2 (words 125..249) is answered late; its retry must get
// its own reply, and every later block too, so the receive reads the unit's
// memory as it is and its verification passes.
TEST_F(SlowUnit, AReceiveTakesEveryBlockFromItsOwnReplyWhenOneComesLate)
{
    fillMemory();
    unit().setFirmware(6, 53);
    // Requests: the version, word 0, block 1, block 2.
    lateReply(3);
    FakeTransferReporter reporter;
    const auto outcome = unitlink::runReceive(reporter, options());
    ASSERT_TRUE(outcome.success) << reporter.reasonOf(reporter.steps.last().step).toStdString();
    ASSERT_EQ(outcome.image.size(), std::size_t(unitsim::UnitModel::kWords));
    for (const unitlink::BlockSpan span : {unitlink::BlockSpan{1, 2363}, unitlink::BlockSpan{5834, 1408}})
        for (int w = span.address; w < span.address + span.count; ++w)
            ASSERT_EQ(outcome.image[std::size_t(w)], 0x1000 + w) << "word " << w;
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

// "Busy" (exception code 6) means the unit did nothing and asks to be asked
// again: it is tried again like a lost reply, not taken as a refusal.
TEST_F(SlowUnit, BusyRepliesAreTriedAgainLikeLostOnes)
{
    fillMemory();
    setFaults([](unitsim::Faults &f) {
        f.busyRate = 0.3;
        f.seed = 5;
    });
    unitlink::SerialLink link;
    ASSERT_TRUE(unitlink::openUnitLink(link, unitlink::LinkUse::Transfer));
    const auto words = link.readWords(0, 1000);
    ASSERT_TRUE(words) << words.error().toStdString();
    for (int w = 0; w < 1000; ++w)
        ASSERT_EQ(words.value()[std::size_t(w)], 0x1000 + w) << "word " << w;
    EXPECT_GT(requestsOf(3).size(), 8) << "some of the eight requests were answered busy and asked again";

    // A unit that stays busy: the reason says so, not "refused".
    setFaults([](unitsim::Faults &f) { f.busyRate = 1.0; });
    const auto refused = link.readWord(0);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains("busy")) << refused.error().toStdString();
}

// The simulated unit's slow mode: replies chosen by request number or by
// chance come that much later, and the rest on time.
TEST_F(SlowUnit, TheSimulatedUnitsSlowModeHoldsBackTheChosenReplies)
{
    unitlink::SerialLink link;
    ASSERT_TRUE(unitlink::openUnitLink(link, unitlink::LinkUse::OneOperation));
    lateReply(1);
    EXPECT_TRUE(link.readWord(0));
    EXPECT_FALSE(link.readWord(0)) << "past the time-out";
    EXPECT_TRUE(link.readWord(0));
    setFaults([](unitsim::Faults &f) {
        f.slowFrom = -1;
        f.slowRate = 1.0;
    });
    EXPECT_FALSE(link.readWord(0));
}

} // namespace
