/*
 * Exercises the routines that do one thing with the unit: read a version, the engine hours or the
 * password, find the unit, send a command, write the engine hours. The fixture records status
 * texts, the hourglass, sleeps and port dialogs as a list of events, and the simulated unit
 * records the requests it served, so a test can check the order of both. Routines that change the
 * unit must unlock word 0 first and release it last, and a failure on the way must still leave the
 * port closed.
 */
#include "SimulatedUnitFixture.h"

#include "common/ProgramSettingsValues.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"

namespace {

using unitlink::kHandshakeWord;

// The one-operation routines against the simulated unit.
using UnitRoutines = SimulatedUnitTest;

TEST_F(UnitRoutines, VersionReadsGiveMajorDotMinorOrNotAvailable)
{
    const struct {
        const char *name;
        // The high byte is the major number and the low byte the minor: 0x0628 is 6 and 0x28 = 40,
        // hence "6.40". The minor is not padded, so 0x0605 gives "6.5" and not "6.05".
        std::uint32_t word; // firmware parameter; 0 = the unit is silent
        bool portConfigured;
        const char *firmware;
        const char *test;
    } cases[] = {
        {"minor 5 unpadded", 0x0605, true, "6.5", "6.5"},
        {"minor 40", 0x0628, true, "6.40", "6.40"},
        {"no answer", 0, true, "N/A", ""},
        {"no port", 0x0628, false, "N/A", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        unit().setParameter(unitlink::FirmwareVersion, c.word);
        setFaults([&](unitsim::Faults &f) { f.silent = c.word == 0; });
        // Port 0 means that no port is configured.
        common::programsettings::setCommPort(c.portConfigured ? 1 : 0);
        events.clear();
        EXPECT_EQ(unitlink::readUnitVersion(true), c.firmware);
        EXPECT_FALSE(events.contains("port dialog")) << "the version reads never ask for a port";
        // The same failure looks different in the two reads: "N/A" from the one, an empty string
        // from the other.
        EXPECT_EQ(unitlink::readUnitFirmwareVersion(), c.test);
        // Both reads have run by now, yet the status pair is there once: just one of them touches
        // the status line.
        EXPECT_EQ(events.filter("status"), QStringList({"status 240", "status 0"}));
        EXPECT_FALSE(events.contains("port dialog"));
    }
}

TEST_F(UnitRoutines, HardwareVersionIsTheLowByte)
{
    // The high byte 0x12 is there to be ignored; the low byte gives 3.
    unit().setParameter(unitlink::HardwareVersion, 0x1203);
    EXPECT_EQ(unitlink::readUnitVersion(false), "3");
}

TEST_F(UnitRoutines, FindControlUnitLooksUnderTheHourglassAndClosesThePort)
{
    EXPECT_TRUE(unitlink::findControlUnit());
    EXPECT_EQ(events, QStringList({"status 240", "busy on", "busy off", "status 0"}));
    EXPECT_EQ(requestsOf(4).size(), 1);

    setFaults([](unitsim::Faults &f) { f.silent = true; });
    events.clear();
    EXPECT_FALSE(unitlink::findControlUnit());
    // The events of a failed search are the same as those of a successful one, so hourglass and
    // status are put back on either path.
    EXPECT_EQ(events, QStringList({"status 240", "busy on", "busy off", "status 0"}));
    EXPECT_FALSE(sim->portHeldOpen());
}

TEST_F(UnitRoutines, WithoutAPortTheRoutinesAskForOneAndStopWhenCancelled)
{
    common::programsettings::setCommPort(0);
    EXPECT_FALSE(unitlink::findControlUnit());
    // The status is cleared before the dialog opens, and the hourglass is not shown at all when
    // the dialog is cancelled.
    EXPECT_EQ(events, QStringList({"status 240", "status 0", "port dialog"}));
    EXPECT_FALSE(unitlink::isUnitReady());
    EXPECT_EQ(unitlink::readEngineHours(), 0) << "0 after a cancelled port dialog";
    EXPECT_FALSE(unitlink::readUnitPassword());
    EXPECT_FALSE(unitlink::setUnitRegisterByte(unitlink::DeleteLog));
    EXPECT_FALSE(unitlink::writeEngineHours({1, 2}, "6.53"));
    // One dialog for each of the six routines called above: a cancel is not remembered for the
    // next call.
    EXPECT_EQ(events.count("port dialog"), 6);
    EXPECT_TRUE(unit().requests().isEmpty());

    portDialogChoice = 1;
    events.clear();
    EXPECT_TRUE(unitlink::findControlUnit()) << "goes on with the port chosen now";
    // After a port is chosen the search goes on at once, without setting the status text a second
    // time.
    EXPECT_EQ(events, QStringList({"status 240", "status 0", "port dialog", "busy on", "busy off"}));
}

TEST_F(UnitRoutines, IsUnitReadyOnlyForAStoppedEngineThatAnswers)
{
    const struct {
        int engineState;
        bool silent;
        // Ready needs both an answer and engine state 0; a silent unit is not ready even though
        // its engine is stopped.
        bool ready;
    } cases[] = {{0, false, true}, {5, false, false}, {0, true, false}};
    for (const auto &c : cases) {
        unit().setEngineState(c.engineState);
        setFaults([&](unitsim::Faults &f) { f.silent = c.silent; });
        events.clear();
        EXPECT_EQ(unitlink::isUnitReady(), c.ready) << c.engineState << " " << c.silent;
        EXPECT_EQ(events, QStringList({"status 241", "busy on", "busy off", "status 0"}));
    }
}

TEST_F(UnitRoutines, EngineHoursNeedAll32Bits)
{
    // 123456 is 1 * 65536 + 57920, so a read of just one 16-bit word would give a wrong number.
    unit().setEngineHours(123456);
    setFaults([](unitsim::Faults &f) { f.loseRepliesFrom = 0; });
    EXPECT_EQ(unitlink::readEngineHours(), 123456) << "a lost reply is asked again";
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    // A unit that does not answer gives -1, which keeps it apart from the 0 returned after a
    // cancelled port dialog.
    EXPECT_EQ(unitlink::readEngineHours(), -1);
}

// Packs eight bytes into four words, high byte first: "AB" becomes 0x4142. The argument must hold
// at least eight bytes.
unitsim::Words passwordWords(const QByteArray &bytes)
{
    unitsim::Words words;
    for (int i = 0; i < 8; i += 2)
        words.push_back(std::uint16_t(std::uint8_t(bytes.at(i)) << 8 | std::uint8_t(bytes.at(i + 1))));
    return words;
}

TEST_F(UnitRoutines, UnitPasswordIsCutAtTheFirstNulAndKeepsItsBlanks)
{
    const struct {
        // The explicit length 8 is needed because a QByteArray made from a plain literal would end
        // at the first NUL and lose the bytes after it.
        QByteArray stored;
        QString password;
    } cases[] = {
        {QByteArray(8, '\0'), ""},
        {QByteArray("AB\0\0\0\0\0\0", 8), "AB"},
        {QByteArray(" AB \0XY\0", 8), " AB "},
        {QByteArray("\0ABCDEFG", 8), ""},
        {QByteArray("HGFEDCBA", 8), "HGFEDCBA"},
        // A byte is the character of its Windows-1252 code, as the scrambler makes it: 0x80 is the euro.
        {QByteArray("\xC4\x80 \0\0\0\0\0", 8), QStringLiteral("\u00C4\u20AC ")},
    };
    for (const auto &c : cases) {
        unit().setWords(unitlink::kUnitPasswordWord, passwordWords(c.stored));
        const auto read = unitlink::readUnitPassword();
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read.value(), c.password);
    }
    // Function 3, four words from word 1540: the eight password bytes in a single request.
    EXPECT_EQ(requestsOf(3).last(), (unitsim::Request{3, 1540, 4}));
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    EXPECT_FALSE(unitlink::readUnitPassword());
}

TEST_F(UnitRoutines, WriteEngineHoursKeepsTheRestOfTheCounterBlockAndReleasesTheUnit)
{
    // Twelve different values, so that a word moved or overwritten by mistake shows up in the
    // comparison.
    unitsim::Words counters(12);
    for (int i = 0; i < 12; ++i)
        counters[i] = std::uint16_t(0x1100 + i);
    unit().setWords(unitlink::kCounterBlockWord, counters);

    const unitlink::UnitChange written = unitlink::writeEngineHours({12, 3456}, "6.53");
    ASSERT_TRUE(written) << written.error().toStdString();
    // The engine hours are the last two words of the block; the ten before them must come back
    // unchanged.
    counters[10] = 12;
    counters[11] = 3456;
    EXPECT_EQ(unit().words(unitlink::kCounterBlockWord, 12), counters)
        << "the password words stay as they were";
    EXPECT_EQ(unit().word(kHandshakeWord), 0);
    EXPECT_FALSE(sim->portHeldOpen());
    EXPECT_TRUE(events.contains("sleep 20"));
    // A request lists function, first word and count but not the value. That the last one was a
    // release is shown by word 0 being 0 above.
    EXPECT_EQ(requestsOf(6).first(), (unitsim::Request{6, 0, 1})) << "unlock first";
    EXPECT_EQ(requestsOf(6).last(), (unitsim::Request{6, 0, 1})) << "release last";
}

TEST_F(UnitRoutines, ACommandIsSentInTheControlBlockAndDoneWhenItsByteIsCleared)
{
    // Words 1 and 2 get values of their own to show that sending a command leaves its neighbours
    // in the control block as they were, with word 0 back at 0.
    unit().setWords(0, {0, 0x1234, 0xAB00});
    const unitlink::UnitChange done = unitlink::setUnitRegisterByte(unitlink::DeleteLog);
    ASSERT_TRUE(done) << done.error().toStdString();
    EXPECT_TRUE(unit().logTexts().log.isEmpty()) << "the log was deleted";
    EXPECT_EQ(unit().words(0, 3), (unitsim::Words{0, 0x1234, 0xAB00}));
    EXPECT_TRUE(events.contains("sleep 150"));
    EXPECT_FALSE(sim->portHeldOpen());
}

TEST_F(UnitRoutines, EveryFailureReleasesTheUnitAndClosesThePort)
{
    // The two flags choose the routines a fault applies to. A command byte that stays set concerns
    // just the command, and word 1547, which belongs to the engine hours, just the writing of
    // those.
    const struct {
        const char *name;
        std::function<void(unitsim::Faults &)> fault;
        int engineState;
        bool command;
        bool engineHours;
    } cases[] = {
        {"command byte never cleared", [](unitsim::Faults &f) { f.keepCommandByte = true; }, 0, true, false},
        {"unlock refused", [](unitsim::Faults &f) { f.refuseUnlock = true; }, 0, true, true},
        {"engine running", [](unitsim::Faults &) {}, 3, true, true},
        {"port vanished", [](unitsim::Faults &f) { f.vanishAfterRequests = 0; }, 0, true, true},
        {"engine hours do not read back", [](unitsim::Faults &f) { f.driftingWord = 1547; }, 0, false, true},
    };
    for (const auto &c : cases) {
        for (const bool command : {true, false}) {
            if (command ? !c.command : !c.engineHours)
                continue;
            SCOPED_TRACE(std::string(c.name) + (command ? " / command" : " / engine hours"));
            // A fresh start for each routine, since a fault such as the vanished port would carry
            // over into the next one.
            restart({});
            unit().setEngineState(c.engineState);
            setFaults(c.fault);
            const unitlink::UnitChange result = command
                                                    ? unitlink::setUnitRegisterByte(unitlink::ResetCounters)
                                                    : unitlink::writeEngineHours({1, 2}, "6.53");
            EXPECT_FALSE(result);
            EXPECT_FALSE(result.error().isEmpty());
            // This also holds when the unlock was refused or never sent, because the word starts
            // at 0.
            EXPECT_EQ(unit().word(kHandshakeWord), 0);
            EXPECT_FALSE(sim->portHeldOpen());
        }
    }
}

TEST_F(UnitRoutines, AReleaseIsTriedEvenWhenTheExchangeFailedAfterTheUnlock)
{
    // The port vanishes after the unlock was written and read back: the
    // release cannot reach the unit any more, but it is tried and the
    // routine still ends with its failure and a closed port.
    setFaults([](unitsim::Faults &f) { f.vanishAfterRequests = 2; });
    const unitlink::UnitChange result = unitlink::setUnitRegisterByte(unitlink::DeleteLog);
    EXPECT_FALSE(result);
    EXPECT_FALSE(sim->running());
    // The two requests served are the write of the unlock and its read-back; the release is not
    // among them.
    EXPECT_EQ(unit().requests().size(), 2);
}

TEST_F(UnitRoutines, EngineHoursOutsideAWordAreRefusedBeforeAnythingIsWritten)
{
    // Each part has to fit an unsigned 16-bit word, 0 to 65535. Cut to 16 bits, 70000 would become
    // 4464, so the values are checked before a request is made.
    EXPECT_FALSE(unitlink::writeEngineHours({70000, 0}, "6.53"));
    EXPECT_FALSE(unitlink::writeEngineHours({0, -1}, "6.53"));
    EXPECT_TRUE(unit().requests().isEmpty());
}

} // namespace
