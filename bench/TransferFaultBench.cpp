// Receives and transmits against the simulated unit on a line that loses
// three requests in ten (--drop-rate 0.3), seeds 1..50, with the program's
// own transfer link (reply time 240 ms x 3, three retries). Each run ends in
// a true success (the receive gives the image a fault-free receive gives;
// the unit holds what a fault-free transmit leaves, word 0 released), a
// clear end (no success, a message or a crossed step with its reason, the
// unit released while the line exists), or, what must never happen, a false
// success or an end that says nothing. The seeds run side by side, each on
// a unit of its own: the runs mostly wait for replies that do not come.
// The second benchmark does the same on a slow line (replies late past the
// time-out) and adds the service commands, which must never claim what the
// unit did not do and must name a lock they may have left.
#include "common/RegistryValues.h"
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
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
    common::registry::setCommPort(1);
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
    int showMessage(int, std::uint32_t) override
    {
        ++messages;
        return 1;
    }
    int askPassword(const QString &, const QString &) override { return 1; }
    void showTouchPrompt(bool) override {}

    bool crossed = false;
    int messages = 0;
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
    unit.setLogTexts({"information", "counters", "log"});
    unit.setCommandDelay(std::chrono::milliseconds(10));
    unit.setFaults(faults);
    if (!sim->start())
        return nullptr;
    return sim;
}

std::unique_ptr<unitsim::SimulatedUnit> startUnit(double dropRate, std::uint32_t seed)
{
    unitsim::Faults faults;
    faults.dropRate = dropRate;
    faults.seed = seed;
    return startUnit(faults);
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

End judge(const char *direction, int seed, bool success, bool right, const CountingReporter &reporter,
          const unitsim::SimulatedUnit &sim)
{
    const bool released = !sim.running() || sim.unit().word(unitlink::kHandshakeWord) == 0;
    const End end =
        success ? (right && released ? End::TrueSuccess : End::FalseSuccess)
                : ((reporter.crossed || reporter.messages > 0) && released ? End::Clear : End::Silent);
    if (end == End::FalseSuccess || end == End::Silent)
        std::printf("%s, seed %d: %s, %s, word 0 %s, %d message(s), %s\n", direction, seed,
                    success ? "success" : "no success", right ? "right" : "wrong",
                    released ? "released" : "left unlocked", reporter.messages,
                    reporter.crossed ? "a step crossed" : "no step crossed");
    return end;
}

struct Ends {
    std::atomic<int> counts[4] = {};
    void add(End end) { ++counts[int(end)]; }
    int of(End end) const { return counts[int(end)]; }
    bool anyWrong() const { return of(End::FalseSuccess) + of(End::Silent) > 0; }
};

// What fault-free runs give: the image a receive reads, the memory a
// transmit leaves.
struct Baseline {
    unitlink::TransmitInput input;
    setup::SetupImage image;
    unitsim::Words memory;
};

std::optional<Baseline> faultFree(benchmark::State &state)
{
    scratchSettings();
    setup::Setup project;
    if (!project.setTargetFirmware(QStringLiteral("6.53"))) {
        state.SkipWithError("no 6.53 setup");
        return std::nullopt;
    }
    Baseline b;
    b.input.image = project.encodeImage();
    b.input.imageFirmware = QStringLiteral("6.53");
    auto clean = startUnit(0.0, 1);
    if (!clean) {
        state.SkipWithError("no pseudo-terminal");
        return std::nullopt;
    }
    CountingReporter reporter;
    const auto received = unitlink::runReceive(reporter, programOptions(clean->devicePath()));
    const bool written =
        unitlink::runTransmit(reporter, programOptions(clean->devicePath()), b.input).success;
    if (!received.success || !written) {
        state.SkipWithError("a fault-free transfer failed");
        return std::nullopt;
    }
    b.image = received.image;
    b.memory = clean->unit().words(0, unitsim::UnitModel::kWords);
    return b;
}

// A receive and a transmit per seed, each on a unit of its own with the
// seed's faults; the seeds run side by side.
void runTransfers(const std::function<unitsim::Faults(std::uint32_t)> &faultsOf, const Baseline &b,
                  Ends &receives, Ends &transmits)
{
    std::vector<std::future<void>> runs;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        runs.push_back(std::async(std::launch::async, [&, seed] {
            if (auto sim = startUnit(faultsOf(std::uint32_t(seed)))) {
                CountingReporter reporter;
                const auto outcome = unitlink::runReceive(reporter, programOptions(sim->devicePath()));
                receives.add(
                    judge("receive", seed, outcome.success, outcome.image == b.image, reporter, *sim));
            }
            if (auto sim = startUnit(faultsOf(std::uint32_t(seed)))) {
                CountingReporter reporter;
                const auto outcome =
                    unitlink::runTransmit(reporter, programOptions(sim->devicePath()), b.input);
                const bool holds = sim->unit().words(0, unitsim::UnitModel::kWords) == b.memory;
                transmits.add(judge("transmit", seed, outcome.success, holds, reporter, *sim));
            }
        }));
    }
    for (auto &run : runs)
        run.get();
}

void report(benchmark::State &state, const std::string &name, const QString &fault, int seeds,
            const Ends &ends)
{
    state.counters[name + "_true_successes"] = ends.of(End::TrueSuccess);
    state.counters[name + "_false_successes"] = ends.of(End::FalseSuccess);
    state.counters[name + "_clear_ends"] = ends.of(End::Clear);
    state.counters[name + "_silent_ends"] = ends.of(End::Silent);
    std::printf("%s, seeds 1..%d, %s: %d true successes, %d false successes, %d clear ends, %d silent ends\n",
                name.c_str(), seeds, qPrintable(fault), ends.of(End::TrueSuccess), ends.of(End::FalseSuccess),
                ends.of(End::Clear), ends.of(End::Silent));
}

void transfersOnALossyLine(benchmark::State &state)
{
    const auto b = faultFree(state);
    if (!b)
        return;
    for (auto _ : state) {
        Ends receives, transmits;
        runTransfers(
            [](std::uint32_t seed) {
                unitsim::Faults f;
                f.dropRate = kDropRate;
                f.seed = seed;
                return f;
            },
            *b, receives, transmits);
        const QString fault = QStringLiteral("drop rate %1").arg(kDropRate);
        report(state, "receive", fault, kSeeds, receives);
        report(state, "transmit", fault, kSeeds, transmits);
        if (receives.anyWrong() || transmits.anyWrong())
            state.SkipWithError("a run claimed a success it did not have, or ended without saying why");
    }
}

// Slow mode: three replies in ten come late, past the time-out of the link
// that waits for them: 1000 ms against a transfer's 720 ms, 400 ms against a
// one-operation routine's 240 ms.
constexpr double kLateRate = 0.3;
constexpr int kTransferLateMs = 1000;
constexpr int kRoutineLateMs = 400;
// The service commands run one after the other: they use the configured port.
constexpr int kServiceSeeds = 20;

unitsim::Faults slowFaults(int lateMs, std::uint32_t seed)
{
    unitsim::Faults f;
    f.slowMs = lateMs;
    f.slowRate = kLateRate;
    f.seed = seed;
    return f;
}

QString slowText(int lateMs)
{
    return QStringLiteral("%1 of replies %2 ms late").arg(kLateRate).arg(lateMs);
}

// A service command and what the unit holds when it did what it claims.
struct ServiceCommand {
    const char *name;
    std::function<common::Status()> run;
    std::function<bool(const unitsim::UnitModel &)> done;
};

bool allZero(const unitsim::Words &words)
{
    return std::all_of(words.begin(), words.end(), [](std::uint16_t w) { return w == 0; });
}

const ServiceCommand kServiceCommands[] = {
    {"reset counters", [] { return unitlink::setUnitRegisterByte(unitlink::ResetCounters); },
     [](const unitsim::UnitModel &u) {
         return allZero(u.words(unitlink::kCounterBlockWord, 4)) &&
                allZero(u.words(unitlink::kCounterBlockWord + 8, 2));
     }},
    {"delete log", [] { return unitlink::setUnitRegisterByte(unitlink::DeleteLog); },
     [](const unitsim::UnitModel &u) { return u.logTexts().log.isEmpty(); }},
    {"configure counters",
     [] {
         return unitlink::writeEngineHours({12, 3456}, QStringLiteral("6.53"));
     },
     [](const unitsim::UnitModel &u) {
         return u.word(unitlink::kCounterBlockWord + unitlink::kEngineHoursHighIndex) == 12 &&
                u.word(unitlink::kCounterBlockWord + unitlink::kEngineHoursLowIndex) == 3456;
     }},
    {"adjust service hours",
     [] {
         const auto block = unitlink::readServiceBlock();
         if (!block)
             return common::Status::fail(block.error());
         const auto changed = unitlink::withNextService(block.value(), 0, 5000);
         if (!changed)
             return common::Status::fail(changed.error());
         return unitlink::writeServiceBlock(changed.value());
     },
     [](const unitsim::UnitModel &u) {
         const auto records =
             unitlink::serviceRecords(u.words(unitlink::kServiceBlockWord, unitlink::kServiceBlockWords));
         return !records.isEmpty() && records[0].next == 5000;
     }},
};

// A failed command that may have left the unit unlocked must say so.
bool namesTheLock(const QString &error)
{
    return error.contains(QStringLiteral("locked"), Qt::CaseInsensitive);
}

End judgeService(const char *name, int seed, const common::Status &status, const unitsim::SimulatedUnit &sim,
                 const ServiceCommand &command)
{
    const bool released = sim.unit().word(unitlink::kHandshakeWord) == 0;
    const bool done = command.done(sim.unit());
    const End end = status ? (done && released ? End::TrueSuccess : End::FalseSuccess)
                           : (released || namesTheLock(status.error()) ? End::Clear : End::Silent);
    if (end == End::FalseSuccess || end == End::Silent)
        std::printf("%s, seed %d: %s, %s, word 0 %s: %s\n", name, seed, status ? "success" : "no success",
                    done ? "done" : "not done", released ? "released" : "left unlocked",
                    status ? "" : qPrintable(status.error()));
    return end;
}

void transfersAndServiceCommandsOnASlowLine(benchmark::State &state)
{
    const auto b = faultFree(state);
    if (!b)
        return;
    unitlink::LinkRoutineHooks hooks;
    hooks.showStatus = [](int) {};
    hooks.commandWaitMs = 150;
    hooks.storeWaitMs = 20;
    const unitlink::ScopedLinkRoutineHooks scoped(hooks);
    for (auto _ : state) {
        bool wrong = false;
        Ends receives, transmits;
        runTransfers([](std::uint32_t seed) { return slowFaults(kTransferLateMs, seed); }, *b, receives,
                     transmits);
        report(state, "receive", slowText(kTransferLateMs), kSeeds, receives);
        report(state, "transmit", slowText(kTransferLateMs), kSeeds, transmits);
        wrong = receives.anyWrong() || transmits.anyWrong();
        for (const ServiceCommand &command : kServiceCommands) {
            Ends ends;
            for (int seed = 1; seed <= kServiceSeeds; ++seed) {
                auto sim = startUnit(slowFaults(kRoutineLateMs, std::uint32_t(seed)));
                if (!sim)
                    continue;
                common::registry::setCommDevice(1, sim->devicePath());
                const common::Status status = command.run();
                ends.add(judgeService(command.name, seed, status, *sim, command));
            }
            std::string name(command.name);
            std::replace(name.begin(), name.end(), ' ', '_');
            report(state, name, slowText(kRoutineLateMs), kServiceSeeds, ends);
            wrong = wrong || ends.anyWrong();
        }
        if (wrong)
            state.SkipWithError("a run claimed a success it did not have, or ended without saying why");
    }
}

} // namespace

BENCHMARK(transfersOnALossyLine)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(transfersAndServiceCommandsOnASlowLine)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
