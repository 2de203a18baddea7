// A line that loses three requests in ten (the simulated unit's
// --drop-rate 0.3; a receive with seed 6 and a transmit with seed 1, as the
// false successes were first seen): every run
// either succeeds truly, the unit holding what a fault-free transmit leaves
// or the receive giving the image a fault-free receive gives, or ends
// clearly with a message or a crossed step and the unit locked. No run
// claims a success it did not have. bench/TransferFaultBench.cpp runs
// seeds 1..50.
#include "FakeTransferReporter.h"
#include "TransferFixture.h"

#include "common/ProgramSettingsValues.h"
#include "common/Windows1252.h"
#include "link/Passwords.h"
#include "link/UnitMemoryMap.h"
#include "setup/Setup.h"

namespace {

using unitlink::StepState;

class DropRate : public TransferTest {
protected:
    // The program's three retries, with a short reply time and a fast line
    // (the simulated unit is not paced) so that a lost request costs little.
    unitlink::TransferOptions retryingOptions()
    {
        unitlink::TransferOptions o = quickOptions();
        o.openLink = [this](unitlink::SerialLink &link) {
            link.setSettings(QStringLiteral("115200,o,8,1"));
            link.setPort(1);
            link.setReplyTimeSource([this] { return replyMs(30); });
            link.setOptionB(3);
            link.setOptionC(1);
            return link.open();
        };
        return o;
    }
    // A 6.53 unit with a password, no word like another; the fault choices
    // start with the unit.
    void freshUnit(double dropRate, std::uint32_t seed)
    {
        restart({});
        fillMemory();
        unit().setFirmware(6, 53);
        unit().setWord(unitlink::kHandshakeWord, 0);
        const QByteArray stored = common::toWindows1252(unitlink::scramblePassword("UNIT"));
        unit().setWords(unitlink::kUnitPasswordWord,
                        {std::uint16_t(std::uint8_t(stored[0]) << 8 | std::uint8_t(stored[1])),
                         std::uint16_t(std::uint8_t(stored[2]) << 8 | std::uint8_t(stored[3])), 0, 0});
        setFaults([dropRate, seed](unitsim::Faults &f) {
            f.dropRate = dropRate;
            f.seed = seed;
        });
        sim->stop();
        ASSERT_TRUE(sim->start());
        common::programsettings::setCommDevice(1, sim->devicePath());
    }
    // Not a success: then it says so and leaves the unit locked.
    void expectClearEnd(const FakeTransferReporter &r)
    {
        bool crossed = false;
        for (const auto &step : r.steps)
            crossed = crossed || (step.state == StepState::Failed && !step.reason.isEmpty());
        EXPECT_TRUE(crossed || !r.messages.isEmpty()) << "a failure says why";
        if (sim->running()) {
            EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
        }
    }
};

TEST_F(DropRate, NoRunClaimsASuccessItDidNotHave)
{
    setup::Setup project;
    ASSERT_TRUE(project.setTargetFirmware("6.53"));
    unitlink::TransmitInput input;
    input.image = project.encodeImage();
    input.imageFirmware = "6.53";

    freshUnit(0.0, 1);
    FakeTransferReporter cleanReceive;
    const auto expectedImage = unitlink::runReceive(cleanReceive, retryingOptions()).image;
    FakeTransferReporter cleanTransmit;
    cleanTransmit.passwordAnswers = {1};
    ASSERT_TRUE(unitlink::runTransmit(cleanTransmit, retryingOptions(), input).success);
    const unitsim::Words written = unit().words(0, unitsim::UnitModel::kWords);
    ASSERT_FALSE(expectedImage.empty());

    freshUnit(0.3, 6);
    FakeTransferReporter receive;
    const auto received = unitlink::runReceive(receive, retryingOptions());
    if (received.success) {
        EXPECT_EQ(received.image, expectedImage) << "a true success";
    } else {
        expectClearEnd(receive);
    }

    freshUnit(0.3, 1);
    FakeTransferReporter transmit;
    transmit.passwordAnswers = {1};
    const auto transmitted = unitlink::runTransmit(transmit, retryingOptions(), input);
    if (transmitted.success) {
        EXPECT_EQ(unit().words(0, unitsim::UnitModel::kWords), written) << "a true success";
        EXPECT_TRUE(transmit.messages.isEmpty());
    } else {
        expectClearEnd(transmit);
    }
}

} // namespace
