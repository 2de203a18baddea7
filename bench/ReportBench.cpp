// Time of the whole configuration report of a fully set setup written as a
// PDF, against QPrinter writing as many blank pages (the floor any PDF
// output pays), and of the report laid out with project names from 60 to
// 32,767 characters. The setup is a Propulsion one, so that every section of
// the report prints; the benchmark refuses to time a report in which one
// prints nothing.
#include "FullSetup.h"
#include "report/ReportBuilder.h"
#include "report/ui/ReportRenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

report::ReportSources sourcesOf(const setup::Setup &s)
{
    report::ReportSources sources;
    sources.setup = &s;
    sources.displayLanguages = {QStringLiteral("English")};
    sources.userName = QStringLiteral("bench");
    sources.ownerName = QStringLiteral("Owner");
    sources.companyName = QStringLiteral("Company");
    sources.printTime = QDateTime::currentDateTime();
    sources.webAddress = QStringLiteral("https://www.skarvenor.com/");
    return sources;
}

// Every member set, in Propulsion mode: the fuel section prints only there.
setup::Setup reportSetup()
{
    setup::Setup s = benchsupport::fullSetup();
    (void)s.mainSettings().SetOperationMode(2);
    return s;
}

// How many sections print nothing for the setup: each run alone on a
// document of its own. -1 when one fails.
int silentSections(const report::ReportSources &sources)
{
    int silent = 0;
    for (const report::SectionRoutine section : report::reportSections()) {
        report::ReportDocument doc;
        if (!doc.startDoc() || !section(doc, sources))
            return -1;
        doc.endDoc();
        bool printed = false;
        for (const report::ReportPage &page : doc.pages())
            printed = printed || !page.rows.isEmpty();
        silent += printed ? 0 : 1;
    }
    return silent;
}

int reportPages()
{
    const setup::Setup s = reportSetup();
    report::ReportDocument doc;
    (void)report::buildReport(doc, sourcesOf(s));
    return doc.pageCount();
}

void BM_ReportToPdf(benchmark::State &state)
{
    const setup::Setup s = reportSetup();
    if (silentSections(sourcesOf(s)) != 0) {
        state.SkipWithError("a section prints nothing or fails for the bench setup");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    report::ui::RenderedTextMetrics metrics;
    int pages = 0;
    for (auto _ : state) {
        report::ReportDocument doc(&metrics);
        doc.setPageSize(11906, 16838);
        if (!report::buildReport(doc, sourcesOf(s)) || !report::ui::writePdf(doc, path))
            state.SkipWithError("report failed");
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The report laid out (no PDF) with a project name of the given length,
// in the fonts the printer draws: the name stands in every page's header,
// and the longest one the file and the Main page take (32,767 characters)
// must cost about what a normal one costs.
void BM_ReportWithProjectName(benchmark::State &state)
{
    setup::Setup s = reportSetup();
    const int length = int(state.range(0));
    QString name;
    while (name.size() < length)
        name += QStringLiteral("Pump station %1 ").arg(name.size());
    name.truncate(length);
    if (!s.mainSettings().SetProjectName(name)) {
        state.SkipWithError("the setup refuses the project name");
        return;
    }
    report::ui::RenderedTextMetrics metrics;
    int pages = 0;
    for (auto _ : state) {
        report::ReportDocument doc(&metrics);
        doc.setPageSize(11906, 16838);
        if (!report::buildReport(doc, sourcesOf(s)))
            state.SkipWithError("report failed");
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["name_chars"] = length;
}
BENCHMARK(BM_ReportWithProjectName)
    ->Arg(60)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BlankPagesPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blank.pdf"));
    const int pages = int(state.range(0));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        for (int p = 1; p < pages; ++p)
            printer.newPage();
    }
    state.counters["pages"] = pages;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BENCHMARK(BM_BlankPagesPdf)
        ->Arg(reportPages())
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
