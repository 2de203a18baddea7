/*
 * Drives SerialLink directly against the simulated unit: how blocks are split into requests, how a
 * parameter number becomes a register address, what the errors say, and when damaged replies are
 * retried. The fixture opens a link for one operation before each test. Writes need unlock()
 * first, and one test leaves it out to see the refusal. The last test uses no unit and tries
 * settings, ports and devices that must not open.
 */
#include "SimulatedUnitFixture.h"

#include "common/ProgramSettingsValues.h"
#include "link/SerialLink.h"
#include "link/UnitAccess.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"

namespace {

using unitlink::SerialLink;

class SerialLinkExchanges : public SimulatedUnitTest {
protected:
    void SetUp() override
    {
        // The simulator has to run before the link can open, and TearDown goes the other way
        // round, dropping the link before the simulator ends.
        SimulatedUnitTest::SetUp();
        link = std::make_unique<SerialLink>();
        const common::Status opened = unitlink::openUnitLink(*link, unitlink::LinkUse::OneOperation);
        ASSERT_TRUE(opened) << opened.error().toStdString();
    }
    void TearDown() override
    {
        link.reset();
        SimulatedUnitTest::TearDown();
    }
    void unlock() { ASSERT_TRUE(link->writeWord(0, unitlink::unitConstants().unlockValue)); }

    std::unique_ptr<SerialLink> link;
};

// Values rise by 7 and wrap at 65536. As 7 is odd, none repeats within 65536 words, so a run
// stored at the wrong address reads back differently.
SerialLink::Words ramp(int count, int start = 0)
{
    SerialLink::Words words(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        words[i] = static_cast<std::uint16_t>(start + i * 7);
    return words;
}

TEST_F(SerialLinkExchanges, WholeMemoryTravelsInRunsOfAtMost125ReadAnd123Written)
{
    unlock();
    // The write starts at word 1 to leave the unlock value in word 0 alone. That value is put in
    // front of the image afterwards, so the comparison covers the whole memory.
    SerialLink::Words image = ramp(unitlink::kUnitMemoryWords - 1, 3);
    ASSERT_TRUE(link->writeBlock(1, image));
    const auto read = link->readBlock(0, unitlink::kUnitMemoryWords);
    ASSERT_TRUE(read) << read.error().toStdString();
    image.insert(image.begin(), unitlink::unitConstants().unlockValue);
    EXPECT_EQ(read.value(), image);

    const auto writes = requestsOf(16);
    const auto reads = requestsOf(3);
    // The running totals give the address each request must have, so a gap, an overlap or a
    // changed order fails, not just a wrong sum.
    int written = 0, readCount = 0;
    for (const auto &r : writes) {
        EXPECT_LE(r.count, SerialLink::kMaxWriteWords);
        EXPECT_EQ(r.address, 1 + written);
        written += r.count;
    }
    for (const auto &r : reads) {
        EXPECT_LE(r.count, SerialLink::kMaxReadWords);
        EXPECT_EQ(r.address, readCount);
        readCount += r.count;
    }
    EXPECT_EQ(written, unitlink::kUnitMemoryWords - 1);
    EXPECT_EQ(readCount, unitlink::kUnitMemoryWords);
    // Adding the divisor less one rounds the division up: 124 words would give (124 + 122) / 123 =
    // 2 writes.
    EXPECT_EQ(writes.size(), (unitlink::kUnitMemoryWords - 1 + 122) / 123);
    EXPECT_EQ(reads.size(), (unitlink::kUnitMemoryWords + 124) / 125);
}

TEST_F(SerialLinkExchanges, ParameterNIsTheInputRegisterPairAt2NHighWordFirst)
{
    // The high word is 1 and the low word 0xE240, or 57920: 65536 + 57920 = 123456. Swapped words
    // would give a quite different number.
    unit().setEngineHours(0x0001E240); // 123456
    const auto hours = link->readParameter(unitlink::EngineHours);
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours.value(), 123456u);
    // Address 5656 is twice the parameter number 2828, and two registers are read for one value.
    EXPECT_EQ(requestsOf(4), QList<unitsim::Request>({{4, 5656, 2}}));
    EXPECT_TRUE(link->probe(SerialLink::kProbeUnit));
    EXPECT_EQ(requestsOf(4).last(), (unitsim::Request{4, 5650, 2}));
    EXPECT_FALSE(link->probe(1));
}

TEST_F(SerialLinkExchanges, FailuresNameTheirReason)
{
    const common::Status locked = link->writeWord(5, 1);
    EXPECT_FALSE(locked);
    EXPECT_TRUE(locked.error().contains("exception code 4")) << locked.error().toStdString();

    unit().setFirmware(6, 39);
    setFaults([](unitsim::Faults &f) { f.strict = true; });
    // Firmware 6.39 has words 0 to 2107. Eight words from 2100 end exactly there, while a ninth
    // asks for word 2108, which the strict unit refuses.
    EXPECT_TRUE(link->readWords(2100, 8));
    const auto beyond = link->readWords(2100, 9);
    EXPECT_FALSE(beyond);
    EXPECT_TRUE(beyond.error().contains("exception code 2")) << beyond.error().toStdString();

    setFaults([](unitsim::Faults &f) { f.silent = true; });
    const auto silent = link->readWord(0);
    EXPECT_FALSE(silent);
    EXPECT_TRUE(silent.error().contains("time-out")) << silent.error().toStdString();

    // The seventh word would be 65536, one past the highest 16-bit address.
    EXPECT_FALSE(link->readWords(65530, 7)) << "beyond the address space";
}

TEST_F(SerialLinkExchanges, ATransferLinkRetriesDamagedRepliesAQuickLookDoesNot)
{
    // The fixed seed makes the random damage repeatable.
    setFaults([](unitsim::Faults &f) {
        f.corruptRate = 0.15;
        f.dropRate = 0.05;
        f.seed = 7;
    });
    bool quickFailed = false;
    // A single short read may come through undamaged, so up to 20 are tried until one fails.
    for (int i = 0; i < 20 && !quickFailed; ++i)
        quickFailed = !link->readWords(0, 10);
    EXPECT_TRUE(quickFailed);

    // Whether a link retries is chosen when it is opened, so it is closed and opened again for a
    // transfer. The 1000 words then take eight requests, each of which may need a retry.
    link->close();
    ASSERT_TRUE(unitlink::openUnitLink(*link, unitlink::LinkUse::Transfer));
    const auto read = link->readBlock(0, 1000);
    EXPECT_TRUE(read) << read.error().toStdString();
}

TEST_F(SerialLinkExchanges, AWordThatChangesAfterItsWriteReadsBackDifferently)
{
    unlock();
    // Word 100 is the middle one of the three written. The write itself still succeeds, so only
    // reading back reveals the change.
    setFaults([](unitsim::Faults &f) { f.driftingWord = 100; });
    ASSERT_TRUE(link->writeWords(99, {1, 2, 3}));
    const auto back = link->readWords(99, 3);
    ASSERT_TRUE(back);
    EXPECT_NE(back.value(), (SerialLink::Words{1, 2, 3}));
}

TEST_F(SerialLinkExchanges, OnlyTheConfiguredUnitAddressAnswers)
{
    link->close();
    common::programsettings::setUnitAddress(5);
    // Opening succeeds even with the wrong address; the mismatch shows only when the first read
    // gets no answer.
    EXPECT_TRUE(unitlink::openUnitLink(*link, unitlink::LinkUse::OneOperation));
    link->setOptionA(240); // no answer comes: the program's own reply time
    EXPECT_FALSE(link->readWord(0)) << "the unit has address 1";
    link->close();
    // The address is a program setting that outlives the link, so it is put back before the link
    // is opened again.
    common::programsettings::setUnitAddress(1);
    ASSERT_TRUE(unitlink::openUnitLink(*link, unitlink::LinkUse::OneOperation));
    EXPECT_TRUE(link->readWord(0));
}

TEST(SerialLinkOpen, RefusesWhatCannotBeOpened)
{
    // An empty device leaves the port number to decide. The rows with bad settings name a device
    // that exists, so the refusal must come from the settings, and the last row has good settings
    // but a missing device.
    const struct {
        const char *settings;
        int port;
        const char *device;
        const char *reason;
    } cases[] = {
        {"9600,o,8,1", 0, "", "No serial port is configured."},
        {"9600,o,8,1", 31, "", "COM31 is not a port of this computer."},
        {"9600,x,8,1", 1, "/dev/null", "not valid"},
        {"fast", 1, "/dev/null", "not valid"},
        {"9600,o,8,1", 1, "/nonexistent/tty", "does not open"},
    };
    for (const auto &c : cases) {
        SerialLink link;
        link.setSettings(c.settings);
        link.setPort(c.port);
        if (*c.device)
            link.setDevice(c.device);
        const common::Status opened = link.open();
        EXPECT_FALSE(opened) << c.settings;
        EXPECT_TRUE(opened.error().contains(c.reason)) << opened.error().toStdString();
        EXPECT_FALSE(link.isOpen());
        EXPECT_FALSE(link.readWord(0)) << "nothing works on a closed link";
    }
}

} // namespace
