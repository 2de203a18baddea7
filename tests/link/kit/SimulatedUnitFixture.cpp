#include "SimulatedUnitFixture.h"

#include "TestEnvironment.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace {

constexpr int kTestCommandWaitMs = 150;
constexpr int kTestStoreWaitMs = 20;
constexpr auto kTestCommandDelay = std::chrono::milliseconds(10);
// The program's own reply time, for a unit that leaves requests unanswered.
constexpr int kProgramReplyMs = 240;

} // namespace

void SimulatedUnitTest::SetUp()
{
    unitlink::LinkRoutineHooks h;
    h.choosePort = [this] {
        events << QStringLiteral("port dialog");
        if (portDialogChoice == 0)
            return false;
        common::programsettings::setCommPort(portDialogChoice);
        return true;
    };
    h.setBusy = [this](bool busy) {
        events << (busy ? QStringLiteral("busy on") : QStringLiteral("busy off"));
    };
    h.showStatus = [this](int id) { events << QStringLiteral("status %1").arg(id); };
    // The routines wait for the unit to carry out a command; the test's unit
    // takes far less than that wait, so the wait ends once it has, however
    // slowly a busy machine runs the unit's thread.
    h.sleep = [this](int ms) {
        events << QStringLiteral("sleep %1").arg(ms);
        QElapsedTimer hang;
        hang.start();
        while (sim && sim->unit().nextCommandDue() && !hang.hasExpired(testenv::kHangMs))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    h.commandWaitMs = kTestCommandWaitMs;
    h.storeWaitMs = kTestStoreWaitMs;
    h.replyMs = [this] { return replyMs(kProgramReplyMs); };
    hooks = unitlink::linkRoutineHooksSeam().install(std::move(h));
    restart({});
}

void SimulatedUnitTest::TearDown()
{
    hooks = {};
    sim.reset();
    common::programsettings::deleteValue(QString::fromLatin1(common::programsettings::names::CommPort));
    common::programsettings::setCommDevice(1, QString());
}

void SimulatedUnitTest::restart(const unitsim::SimulatedUnit::Options &options)
{
    sim = std::make_unique<unitsim::SimulatedUnit>(options);
    sim->unit().setCommandDelay(kTestCommandDelay);
    ASSERT_TRUE(sim->start()) << "no pseudo-terminal";
    common::programsettings::setCommDevice(1, sim->devicePath());
    common::programsettings::setCommPort(1);
}

void SimulatedUnitTest::setFaults(const std::function<void(unitsim::Faults &)> &change)
{
    unitsim::Faults faults = unit().faults();
    change(faults);
    unit().setFaults(faults);
}

int SimulatedUnitTest::replyMs(int shortMs) const
{
    // What becomes of the next request is known once the unit is through
    // with what came before.
    (void)sim->waitUntilIdle(std::chrono::milliseconds(testenv::kHangMs));
    return sim->nextReplyMissing() ? shortMs : testenv::kHangMs;
}

QList<unitsim::Request> SimulatedUnitTest::requestsOf(int function) const
{
    QList<unitsim::Request> result;
    for (const auto &r : sim->unit().requests())
        if (r.function == function)
            result << r;
    return result;
}

int SimulatedUnitTest::lastRequestIndex(const std::function<bool(const unitsim::Request &)> &matches) const
{
    const auto requests = sim->unit().requests();
    for (int i = int(requests.size()) - 1; i >= 0; --i)
        if (matches(requests[i]))
            return i;
    return -1;
}
