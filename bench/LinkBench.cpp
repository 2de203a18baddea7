// The whole unit memory (7242 words) read and written over the serial link
// against the simulated unit paced at the real line, 9600 baud 8O1: wire
// bytes per payload byte and wall time against the line's limit for the
// payload alone (9600 / 11 = 872.7 bytes/s). Goals: reads at most 1.06 wire
// bytes per payload byte; both directions at most 1.10 times the limit.
#include "link/SerialLink.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "unitsim/SimulatedUnit.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr double kPayloadBytes = 2.0 * unitlink::kUnitMemoryWords;
constexpr double kLinePayloadBytesPerSecond = 9600.0 / 11.0;

// Settings of this run stay out of the user's.
const QTemporaryDir &scratchSettings()
{
    static QTemporaryDir dir;
    static const bool set = (setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), true);
    (void)set;
    return dir;
}

template <typename Transfer> void measure(benchmark::State &state, Transfer &&transfer)
{
    scratchSettings();
    unitsim::SimulatedUnit::Options options;
    options.paced = true;
    unitsim::SimulatedUnit sim(options);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    unitlink::SerialLink link;
    link.setSettings(QStringLiteral("9600,o,8,1"));
    link.setDevice(sim.devicePath());
    link.setOptionA(240);
    link.setOptionB(3);
    link.setOptionC(3);
    if (!link.open() || !link.writeWord(unitlink::kHandshakeWord, unitlink::unitConstants().unlockValue)) {
        state.SkipWithError("the simulated unit does not answer");
        return;
    }
    for (auto _ : state) {
        const std::uint64_t before = sim.bytesReceived() + sim.bytesSent();
        const auto start = std::chrono::steady_clock::now();
        if (const common::Status done = transfer(link); !done) {
            state.SkipWithError(done.error().toStdString().c_str());
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        const double wire = double(sim.bytesReceived() + sim.bytesSent() - before);
        state.counters["wire_per_payload"] = wire / kPayloadBytes;
        state.counters["time_vs_line_limit"] = seconds / (kPayloadBytes / kLinePayloadBytesPerSecond);
        state.counters["payload_bytes_per_s"] = kPayloadBytes / seconds;
    }
}

void readWholeMemory(benchmark::State &state)
{
    measure(state, [](unitlink::SerialLink &link) {
        const auto words = link.readBlock(0, unitlink::kUnitMemoryWords);
        return words ? common::Status::ok() : common::Status::fail(words.error());
    });
}

void writeWholeMemory(benchmark::State &state)
{
    unitlink::SerialLink::Words image(unitlink::kUnitMemoryWords);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint16_t>(i * 31);
    measure(state, [&image](unitlink::SerialLink &link) {
        // Word 0 keeps the unit unlocked, as a transmit's image does.
        image[0] = unitlink::unitConstants().unlockValue;
        return link.writeBlock(0, image);
    });
}

} // namespace

BENCHMARK(readWholeMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(writeWholeMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
