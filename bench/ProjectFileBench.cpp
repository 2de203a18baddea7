// Loading and saving a project file against pugixml on the same bytes, for
// two files: the file of a setup whose every member is set ("full"), and
// the tests' file in the current version with every member in it, texts in
// hexadecimal and beyond ASCII among them ("version-current"). Each is
// parsed by pugixml alone and written by pugixml alone from the parsed
// document. At the end the program prints, for each file, how many times as
// long loading and saving take as pugixml does.
//   build/bench/bench/ProjectFileBench
#include "FullSetup.h"

#include "setup/Setup.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// The file of each benchmark argument: 0 the full setup's, 1 the tests' file.
const QByteArray &fileBytes(int which)
{
    static const QByteArray full = benchsupport::fullSetup().saveBytes();
    static const QByteArray current = [] {
        QFile file(QStringLiteral(PARVEL_CURRENT_VERSION_FILE));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", PARVEL_CURRENT_VERSION_FILE);
            std::exit(1);
        }
        return file.readAll();
    }();
    return which == 0 ? full : current;
}

const char *fileName(int which)
{
    return which == 0 ? "full" : "version-current";
}

// The flags the project file is read with.
constexpr unsigned kParseFlags =
    (pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment) & ~pugi::parse_eol;

void BM_LoadProject(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes(int(state.range(0)));
    setup::Setup s;
    for (auto _ : state) {
        if (!s.loadBytes(bytes))
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PugixmlParse(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes(int(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseFlags, pugi::encoding_utf8))
            state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PugixmlParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveProject(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes(int(state.range(0)));
    setup::Setup s;
    if (!s.loadBytes(bytes))
        state.SkipWithError("load failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.saveBytes());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    const QByteArray &bytes = fileBytes(int(state.range(0)));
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
BENCHMARK(BM_PugixmlWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The console output, keeping each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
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
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    std::printf("load average %s %s %s\n", one.c_str(), five.c_str(), fifteen.c_str());
    for (const char *arg : {"/0", "/1"}) {
        const std::string a = arg;
        const std::string file = fileName(a == "/0" ? 0 : 1);
        reporter.printRatio(("load, " + file).c_str(), ("BM_LoadProject" + a).c_str(),
                            ("BM_PugixmlParse" + a).c_str());
        reporter.printRatio(("save, " + file).c_str(), ("BM_SaveProject" + a).c_str(),
                            ("BM_PugixmlWrite" + a).c_str());
    }
    benchmark::Shutdown();
    return 0;
}
