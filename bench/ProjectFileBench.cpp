// Loading and saving a project file against pugixml on the same bytes: the
// file of a setup whose every member is set, parsed by pugixml alone and
// written by pugixml alone from the parsed document. At the end the program
// prints how many times as long loading and saving take as pugixml does.
//   build/bench/bench/ProjectFileBench
#include "FullSetup.h"

#include "setup/Setup.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QByteArray &fileBytes()
{
    static const QByteArray bytes = benchsupport::fullSetup().saveBytes();
    return bytes;
}

// The flags the project file is read with.
constexpr unsigned kParseFlags =
    (pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment) & ~pugi::parse_eol;

void BM_LoadProject(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    setup::Setup s;
    for (auto _ : state) {
        if (!s.loadBytes(bytes))
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMicrosecond);

void BM_PugixmlParse(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseFlags, pugi::encoding_utf8))
            state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);

void BM_SaveProject(benchmark::State &state)
{
    const setup::Setup s = benchsupport::fullSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.saveBytes());
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMicrosecond);

// Collects pugixml's output into a byte array, as a save does.
struct ByteWriter : pugi::xml_writer {
    QByteArray out;
    void write(const void *data, std::size_t size) override
    {
        out.append(static_cast<const char *>(data), qsizetype(size));
    }
};

void BM_PugixmlWrite(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    pugi::xml_document doc;
    doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseFlags, pugi::encoding_utf8);
    for (auto _ : state) {
        ByteWriter writer;
        writer.out.reserve(bytes.size());
        doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.out);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMicrosecond);

// The console output, keeping each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char *what, const char *ours, const char *theirs) const
    {
        const auto a = m_times.find(ours);
        const auto b = m_times.find(theirs);
        if (a != m_times.end() && b != m_times.end() && b->second > 0)
            std::printf("%s: %.2f times pugixml\n", what, a->second / b->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load", "BM_LoadProject", "BM_PugixmlParse");
    reporter.printRatio("save", "BM_SaveProject", "BM_PugixmlWrite");
    benchmark::Shutdown();
    return 0;
}
