// Times of loading, saving, encoding and decoding a setup whose every member is set.
#include "FullSetup.h"

#include "setup/Setup.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace setup;
using benchsupport::fullSetup;

namespace {

// Each pass saves to the same path, so from the second pass on the file is already there. The
// directory is deleted when the function returns, after the timing has ended.
void BM_SaveFile(benchmark::State &state)
{
    setup::Setup s = fullSetup();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pwf3"));
    for (auto _ : state) {
        if (!s.saveFile(path))
            state.SkipWithError("save failed");
    }
    // Serialises once more just for the size; being after the loop, this is not timed.
    state.counters["bytes"] = double(s.saveBytes().size());
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_SaveBytes(benchmark::State &state)
{
    const setup::Setup s = fullSetup();
    // The result is otherwise unused; DoNotOptimize stops the compiler from dropping it.
    for (auto _ : state)
        benchmark::DoNotOptimize(s.saveBytes());
}
BENCHMARK(BM_SaveBytes)->Unit(benchmark::kMicrosecond);

void BM_LoadFile(benchmark::State &state)
{
    setup::Setup s = fullSetup();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pwf3"));
    // Written once before the loop, so the passes time reading alone.
    s.saveFile(path);
    for (auto _ : state) {
        // A new setup per pass keeps one load's values out of the next; building and destroying it
        // counts in the time.
        setup::Setup loaded;
        if (!loaded.loadFile(path))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

void BM_EncodeImage(benchmark::State &state)
{
    const setup::Setup s = fullSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.encodeImage());
}
BENCHMARK(BM_EncodeImage)->Unit(benchmark::kMicrosecond);

void BM_DecodeImage(benchmark::State &state)
{
    // Encoded ahead of the loop, so only decoding and the new setup of each pass are timed.
    const SetupImage words = fullSetup().encodeImage();
    for (auto _ : state) {
        setup::Setup s;
        if (!s.decodeImage(words, QStringLiteral("6.53")))
            state.SkipWithError("decode failed");
    }
}
BENCHMARK(BM_DecodeImage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
