#include "SimulatedUnitFixture.h"

#include "common/RegistryStore.h"
#include "common/RegistryValues.h"

#include <chrono>
#include <thread>

namespace {

constexpr int kTestCommandWaitMs = 150;
constexpr int kTestStoreWaitMs = 20;
constexpr auto kTestCommandDelay = std::chrono::milliseconds(10);

} // namespace

void SimulatedUnitTest::SetUp()
{
    restart({});
    unitlink::LinkRoutineHooks h;
    h.choosePort = [this] {
        events << QStringLiteral("port dialog");
        if (portDialogChoice == 0)
            return false;
        common::registry::setCommPort(portDialogChoice);
        return true;
    };
    h.setBusy = [this](bool busy) {
        events << (busy ? QStringLiteral("busy on") : QStringLiteral("busy off"));
    };
    h.showStatus = [this](int id) { events << QStringLiteral("status %1").arg(id); };
    h.sleep = [this](int ms) {
        events << QStringLiteral("sleep %1").arg(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    h.commandWaitMs = kTestCommandWaitMs;
    h.storeWaitMs = kTestStoreWaitMs;
    hooks = unitlink::linkRoutineHooksSeam().install(std::move(h));
}

void SimulatedUnitTest::TearDown()
{
    hooks = {};
    sim.reset();
    common::registry::deleteRegValue(QString::fromLatin1(common::registry::names::CommPort));
    common::registry::setCommDevice(1, QString());
}

void SimulatedUnitTest::restart(const unitsim::SimulatedUnit::Options &options)
{
    sim = std::make_unique<unitsim::SimulatedUnit>(options);
    sim->unit().setCommandDelay(kTestCommandDelay);
    ASSERT_TRUE(sim->start()) << "no pseudo-terminal";
    common::registry::setCommDevice(1, sim->devicePath());
    common::registry::setCommPort(1);
}

void SimulatedUnitTest::setFaults(const std::function<void(unitsim::Faults &)> &change)
{
    unitsim::Faults faults = unit().faults();
    change(faults);
    unit().setFaults(faults);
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
