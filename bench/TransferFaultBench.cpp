// Receives and transmits against the simulated unit on a line that loses
// three requests in ten (--drop-rate 0.3), seeds 1..50, with the program's
// own transfer link (reply time 240 ms x 3, three retries); then runs each
// service command that changes the unit (delete log, reset counters, engine
// hours, service hours) the same way with its own one-operation link. Each
// run ends in a true success (the receive gives the image a fault-free
// receive gives; the unit holds what a fault-free transmit or the command
// leaves, word 0 released), a clear end (no success, a message or a crossed
// step with its reason, and word 0 released or a message that the unit may
// still be unlocked), or, what must never happen, a false success or an end
// that says nothing. The transfers run side by side, each on a unit of its
// own: they mostly wait for replies that do not come. The service commands
// use the configured port, so they run one after the other. The second
// benchmark does all of it on a slow line instead: replies late past the
// time-out of the link that waits for them.
#include "common/ProgramSettingsValues.h"
#include "common/Windows1252.h"
#include "link/LinkRoutineHooks.h"
#include "link/Passwords.h"
#include "link/ServiceBlock.h"
#include "link/TransferRun.h"
#include "link/UnitAccess.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "setup/Setup.h"
#include "unitsim/SimulatedUnit.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace {

constexpr int kSeeds = 50;
constexpr double kDropRate = 0.3;

// Settings of this run stay out of the user's.
void scratchSettings()
{
    static QTemporaryDir dir;
    static const bool set = (setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), true);
    (void)set;
    // The run's port step asks for a configured port; the links below open
    // each run's own device.
    common::programsettings::setCommPort(1);
}

// What a run reports: the messages it showed and whether a step was
// crossed with a reason; it answers the unit's password prompt.
class CountingReporter : public unitlink::TransferReporter {
public:
    void showStep(int, unitlink::StepState state, const QString &reason) override
    {
        if (state == unitlink::StepState::Failed && !reason.isEmpty())
            crossed = true;
    }
    void appendLine(const QString &) override {}
    void completeLine(const QString &) override {}
    void blockProgress(int, int) override {}
    void trace(const QString &) override {}
    bool cancelRequested() const override { return false; }
    int showMessage(int id, std::uint32_t) override
    {
        ++messages;
        lockNamed = lockNamed || id == unitlink::transfermessages::kMayBeUnlocked;
        return 1;
    }
    int askPassword(const QString &, const QString &) override { return 1; }
    void showTouchPrompt(bool) override {}

    bool crossed = false;
    int messages = 0;
    bool lockNamed = false; // the unit may still be unlocked, a message said
};

// A 6.53 unit with a password, no word like another, and its faults.
std::unique_ptr<unitsim::SimulatedUnit> startUnit(const unitsim::Faults &faults)
{
    auto sim = std::make_unique<unitsim::SimulatedUnit>();
    unitsim::UnitModel &unit = sim->unit();
    unitsim::Words words(unitsim::UnitModel::kWords);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(0x1000 + i);
    words[unitlink::kHandshakeWord] = 0;
    const QByteArray stored = common::toWindows1252(unitlink::scramblePassword(QStringLiteral("UNIT")));
    words[unitlink::kUnitPasswordWord] =
        std::uint16_t(std::uint8_t(stored[0]) << 8 | std::uint8_t(stored[1]));
    words[unitlink::kUnitPasswordWord + 1] =
        std::uint16_t(std::uint8_t(stored[2]) << 8 | std::uint8_t(stored[3]));
    words[unitlink::kUnitPasswordWord + 2] = 0;
    words[unitlink::kUnitPasswordWord + 3] = 0;
    unit.setWords(0, words);
    unit.setFirmware(6, 53);
    unit.setLogTexts({"info", "counters", "some events"});
    unit.setCommandDelay(std::chrono::milliseconds(10));
    unit.setFaults(faults);
    if (!sim->start())
        return nullptr;
    return sim;
}

unitlink::TransferOptions programOptions(const QString &device)
{
    unitlink::TransferOptions o;
    o.openLink = [device](unitlink::SerialLink &link) {
        link.setSettings(QString::fromLatin1(unitlink::kUnitLineSettings));
        link.setDevice(device);
        link.setOptionA(240);
        link.setOptionB(3);
        link.setOptionC(3);
        const common::Status opened = link.open();
        link.setStatus(false);
        return opened;
    };
    o.unitAnswersButNotReady = [] { return false; };
    return o;
}

enum class End { TrueSuccess, FalseSuccess, Clear, Silent };

// An end that is no success must say why, and leave the unit locked or say
// that it may not be.
End judgeEnd(const char *direction, int seed, bool success, bool right, bool said, bool lockNamed,
             const unitsim::SimulatedUnit &sim)
{
    const bool released = !sim.running() || sim.unit().word(unitlink::kHandshakeWord) == 0;
    const End end = success ? (right && released ? End::TrueSuccess : End::FalseSuccess)
                            : (said && (released || lockNamed) ? End::Clear : End::Silent);
    if (end == End::FalseSuccess || end == End::Silent)
        std::printf("%s, seed %d: %s, %s, word 0 %s, %s, %s\n", direction, seed,
                    success ? "success" : "no success", right ? "right" : "wrong",
                    released ? "released" : "left unlocked", said ? "said why" : "silent",
                    lockNamed ? "lock named" : "lock not named");
    return end;
}

End judge(const char *direction, int seed, bool success, bool right, const CountingReporter &reporter,
          const unitsim::SimulatedUnit &sim)
{
    return judgeEnd(direction, seed, success, right, reporter.crossed || reporter.messages > 0,
                    reporter.lockNamed, sim);
}

struct Ends {
    std::atomic<int> counts[4] = {};
    // Clear ends whose unit was left unlocked, with a message saying so.
    std::atomic<int> lockNamed = 0;
    void add(End end, bool lockWasNamed)
    {
        ++counts[int(end)];
        if (end == End::Clear && lockWasNamed)
            ++lockNamed;
    }
    int of(End end) const { return counts[int(end)]; }
};

// A service command: its change on the unit, and whether the unit holds it.
struct ServiceCommand {
    const char *name;
    std::function<unitlink::UnitChange()> run;
    std::function<bool(const unitsim::UnitModel &)> holds;
};

// The service block as startUnit() fills it, with a new next service for
// record 0, as the service hours dialog writes it.
std::vector<ServiceCommand> serviceCommands()
{
    unitlink::SerialLink::Words edited(unitlink::kServiceBlockWords);
    for (std::size_t i = 0; i < edited.size(); ++i)
        edited[i] = std::uint16_t(0x1000 + unitlink::kServiceBlockWord + i);
    edited[19] = std::uint16_t((edited[19] & 0xFF00) | 5); // record 0: next service at 50000 hours
    edited[20] = 0;
    return {
        {"delete log", [] { return unitlink::setUnitRegisterByte(unitlink::DeleteLog); },
         [](const unitsim::UnitModel &u) { return u.logTexts().log.isEmpty(); }},
        {"reset counters", [] { return unitlink::setUnitRegisterByte(unitlink::ResetCounters); },
         [](const unitsim::UnitModel &u) { return u.word(unitlink::kCounterBlockWord) == 0; }},
        {"engine hours",
         [] {
             return unitlink::writeEngineHours({12, 3456}, QStringLiteral("6.53"));
         },
         [](const unitsim::UnitModel &u) {
             return u.words(unitlink::kCounterBlockWord + 10, 2) == unitsim::Words{12, 3456};
         }},
        {"service hours", [edited] { return unitlink::writeServiceBlock(edited); },
         [edited](const unitsim::UnitModel &u) {
             return u.words(unitlink::kServiceBlockWord, unitlink::kServiceBlockWords) ==
                    unitsim::Words(edited.begin(), edited.end());
         }},
    };
}

// The faults of one seed's unit.
using FaultsOf = std::function<unitsim::Faults(std::uint32_t seed)>;

unitsim::Faults dropFaults(std::uint32_t seed)
{
    unitsim::Faults f;
    f.dropRate = kDropRate;
    f.seed = seed;
    return f;
}

void report(benchmark::State &state, const std::string &name, const QString &fault, int seeds,
            const Ends &ends)
{
    state.counters[name + "_true_successes"] = ends.of(End::TrueSuccess);
    state.counters[name + "_false_successes"] = ends.of(End::FalseSuccess);
    state.counters[name + "_clear_ends"] = ends.of(End::Clear);
    state.counters[name + "_lock_named"] = ends.lockNamed.load();
    state.counters[name + "_silent_ends"] = ends.of(End::Silent);
    std::printf("%s, seeds 1..%d, %s: %d true successes, %d false successes, %d clear ends (%d of them "
                "naming the lock), %d silent ends\n",
                name.c_str(), seeds, qPrintable(fault), ends.of(End::TrueSuccess), ends.of(End::FalseSuccess),
                ends.of(End::Clear), ends.lockNamed.load(), ends.of(End::Silent));
}

// Receives, transmits and the service commands, each seed on a unit of its
// own with the seed's faults; reports them and fails the benchmark on a
// false success or a silent end.
void runAll(benchmark::State &state, const QString &transferFault, const FaultsOf &transferFaults,
            const QString &serviceFault, const FaultsOf &serviceFaults, int serviceSeeds)
{
    scratchSettings();
    setup::Setup project;
    if (!project.setTargetFirmware(QStringLiteral("6.53"))) {
        state.SkipWithError("no 6.53 setup");
        return;
    }
    unitlink::TransmitInput input;
    input.image = project.encodeImage();
    input.imageFirmware = QStringLiteral("6.53");

    // What fault-free runs give.
    auto clean = startUnit(unitsim::Faults{});
    if (!clean) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    CountingReporter cleanReporter;
    const auto expected = unitlink::runReceive(cleanReporter, programOptions(clean->devicePath()));
    const bool written =
        unitlink::runTransmit(cleanReporter, programOptions(clean->devicePath()), input).success;
    if (!expected.success || !written) {
        state.SkipWithError("a fault-free transfer failed");
        return;
    }
    const unitsim::Words expectedMemory = clean->unit().words(0, unitsim::UnitModel::kWords);
    clean.reset();

    for (auto _ : state) {
        Ends receives, transmits;
        std::vector<std::future<void>> runs;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            runs.push_back(std::async(std::launch::async, [&, seed] {
                if (auto sim = startUnit(transferFaults(std::uint32_t(seed)))) {
                    CountingReporter reporter;
                    const auto outcome = unitlink::runReceive(reporter, programOptions(sim->devicePath()));
                    receives.add(judge("receive", seed, outcome.success, outcome.image == expected.image,
                                       reporter, *sim),
                                 reporter.lockNamed);
                }
                if (auto sim = startUnit(transferFaults(std::uint32_t(seed)))) {
                    CountingReporter reporter;
                    const auto outcome =
                        unitlink::runTransmit(reporter, programOptions(sim->devicePath()), input);
                    const bool holds = sim->unit().words(0, unitsim::UnitModel::kWords) == expectedMemory;
                    transmits.add(judge("transmit", seed, outcome.success, holds, reporter, *sim),
                                  reporter.lockNamed);
                }
            }));
        }
        for (auto &run : runs)
            run.get();

        // The service commands, each seed on a unit of its own, through the
        // configured port; the unit's command is done at once.
        Ends services[4];
        const std::vector<ServiceCommand> commands = serviceCommands();
        unitlink::LinkRoutineHooks hooks;
        hooks.commandWaitMs = 150;
        hooks.storeWaitMs = 20;
        const common::SeamGuard scoped = unitlink::linkRoutineHooksSeam().install(std::move(hooks));
        for (int seed = 1; seed <= serviceSeeds; ++seed) {
            for (std::size_t c = 0; c < commands.size(); ++c) {
                auto sim = startUnit(serviceFaults(std::uint32_t(seed)));
                if (!sim)
                    continue;
                common::programsettings::setCommDevice(1, sim->devicePath());
                const unitlink::UnitChange outcome = commands[c].run();
                const End end =
                    judgeEnd(commands[c].name, seed, outcome.isOk(), commands[c].holds(sim->unit()),
                             !outcome.error().isEmpty(), outcome.mayBeUnlocked, *sim);
                services[c].add(end, outcome.mayBeUnlocked);
            }
        }

        bool bad = false;
        const auto check = [&](const std::string &name, const QString &fault, int seeds, const Ends &ends) {
            report(state, name, fault, seeds, ends);
            bad = bad || ends.of(End::FalseSuccess) + ends.of(End::Silent) > 0;
        };
        check("receive", transferFault, kSeeds, receives);
        check("transmit", transferFault, kSeeds, transmits);
        for (std::size_t c = 0; c < commands.size(); ++c)
            check(commands[c].name, serviceFault, serviceSeeds, services[c]);
        if (bad)
            state.SkipWithError("a run claimed a success it did not have, or ended without saying why");
    }
}

void transfersOnALossyLine(benchmark::State &state)
{
    const QString fault = QStringLiteral("drop rate %1").arg(kDropRate);
    runAll(state, fault, dropFaults, fault, dropFaults, kSeeds);
}

// Slow mode: three replies in ten come late, past the time-out of the link
// that waits for them: 1000 ms against a transfer's 720 ms, 400 ms against a
// one-operation routine's 240 ms. The service commands' releases wait as a
// transfer does, so the late ones among them come within its time.
constexpr double kLateRate = 0.3;
constexpr int kTransferLateMs = 1000;
constexpr int kRoutineLateMs = 400;
// The service commands run one after the other.
constexpr int kSlowServiceSeeds = 20;

FaultsOf slowFaults(int lateMs)
{
    return [lateMs](std::uint32_t seed) {
        unitsim::Faults f;
        f.slowMs = lateMs;
        f.slowRate = kLateRate;
        f.seed = seed;
        return f;
    };
}

QString slowText(int lateMs)
{
    return QStringLiteral("%1 of replies %2 ms late").arg(kLateRate).arg(lateMs);
}

void transfersAndServiceCommandsOnASlowLine(benchmark::State &state)
{
    runAll(state, slowText(kTransferLateMs), slowFaults(kTransferLateMs), slowText(kRoutineLateMs),
           slowFaults(kRoutineLateMs), kSlowServiceSeeds);
}

} // namespace

BENCHMARK(transfersOnALossyLine)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(transfersAndServiceCommandsOnASlowLine)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
