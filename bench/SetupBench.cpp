// Times of loading, saving, encoding and decoding a setup whose every member is set.
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace setup;

namespace {

// A valid value other than blank for every member.
Value fullValue(const MemberDesc &m, int seed)
{
    switch (m.kind) {
    case Kind::Bool:
        return Value(true);
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return Value(std::min<qint64>(maximumOf(m), 1 + seed % 200));
    case Kind::Single:
    case Kind::Double:
        return Value(1.5 + seed);
    case Kind::String: {
        const QString text = QStringLiteral("Text %1 with some length ÄÖÜ").arg(seed);
        if (m.enc == Enc::Lines)
            return Value(QStringLiteral("Header\r\nLine one\r\nLine two\r\nLine three"));
        return Value(m.inImage() ? text.left(m.length) : text);
    }
    case Kind::Date:
        return Value(QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    case Kind::Signal: {
        SignalRecord r;
        r.Timeout = 10;
        r.Position = 0x21;
        r.IdLow = seed;
        r.IdHigh = 0x18FE;
        r.Resolution = 0.125f;
        r.Offset = -40.0f;
        return Value(r);
    }
    }
    return Value(false);
}

setup::Setup fullSetup()
{
    setup::Setup s;
    for (int n = 1; n <= 4; ++n) {
        s.speedRelays().add(n, QStringLiteral("Speed Relay %1").arg(n));
        s.terminalCardRelays().add(n, QString(), QStringLiteral("K%1").arg(n));
    }
    int seed = 0;
    for (const GroupDesc &g : allGroups()) {
        for (int p = 0; p < g.count(s.data()); ++p) {
            const int number = g.numberAt(s.data(), p);
            for (std::size_t mi = 0; mi < g.members.size(); ++mi) {
                const MemberDesc &m = g.members[mi];
                for (int i = 0; i < m.count; ++i) {
                    if (m.access == Access::ReadWrite)
                        s.setMember(g.id, number, int(mi), i, fullValue(m, ++seed));
                }
            }
        }
    }
    return s;
}

void BM_SaveFile(benchmark::State &state)
{
    setup::Setup s = fullSetup();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pwf3"));
    for (auto _ : state) {
        if (!s.saveFile(path))
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = double(s.saveBytes().size());
}
BENCHMARK(BM_SaveFile)->unit(benchmark::kMicrosecond);

void BM_SaveBytes(benchmark::State &state)
{
    const setup::Setup s = fullSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.saveBytes());
}
BENCHMARK(BM_SaveBytes)->unit(benchmark::kMicrosecond);

void BM_LoadFile(benchmark::State &state)
{
    setup::Setup s = fullSetup();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pwf3"));
    s.saveFile(path);
    for (auto _ : state) {
        setup::Setup loaded;
        if (!loaded.loadFile(path))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFile)->unit(benchmark::kMicrosecond);

void BM_EncodeImage(benchmark::State &state)
{
    const setup::Setup s = fullSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.encodeImage());
}
BENCHMARK(BM_EncodeImage)->unit(benchmark::kMicrosecond);

void BM_DecodeImage(benchmark::State &state)
{
    const SetupImage words = fullSetup().encodeImage();
    for (auto _ : state) {
        setup::Setup s;
        if (!s.decodeImage(words, QStringLiteral("6.53")))
            state.SkipWithError("decode failed");
    }
}
BENCHMARK(BM_DecodeImage)->unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
