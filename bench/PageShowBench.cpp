// Time to show a setup on each page of the main window and to bring the
// page into view, with the program's own subsystems joined as the program
// joins them (so the Speed Sensor page rebuilds its Additional RUN
// Detection list from the input pages) and a sample project whose every
// member holds a value. Each page reports the rows its lists hold. Run from
// the bench preset:
//   build/bench/bench/PageShowBench
#include "app/ProgramSubsystems.h"
#include "common/Messages.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageTable.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

mainwindow::MainWindow *shownWindow()
{
    static std::unique_ptr<mainwindow::MainWindow> window = [] {
        common::messages::loadMessageLibrary();
        mainwindow::MainWindowServices s = mainwindow::defaultServices();
        s.storeWindowPosition = [](QPoint) {};
        s.storeStartedFrom = [](const QString &) {};
        mainwindow::MainWindowHooks hooks;
        hooks.querySaveOnUnload = [](bool &) {};
        app::connectSubsystems();
        auto w = std::make_unique<mainwindow::MainWindow>(s, app::programSubsystems(), hooks);
        w->start({});
        setup::Setup project;
        if (project.loadFile(QStringLiteral(PARVEL_SAMPLE_PROJECT)))
            w->state().replaceSetup(std::make_unique<setup::Setup>(project));
        return w;
    }();
    return window.get();
}

void BM_ShowPage(benchmark::State &state)
{
    mainwindow::MainWindow *window = shownWindow();
    const int container = int(state.range(0));
    pagekit::Page *page = window->pageAt(container);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page->showSetup(window->state().setup()));
        benchmark::DoNotOptimize(page->refresh(window->state().setup()));
    }
    int rows = 0;
    for (const QTreeWidget *list : page->widget()->findChildren<QTreeWidget *>())
        rows += list->topLevelItemCount();
    state.counters["list rows"] = rows;
    state.SetLabel(
        QString::fromLatin1(mainwindow::pages::tabItems()[mainwindow::pages::tabOfContainer(container)].key)
            .toStdString());
}
BENCHMARK(BM_ShowPage)->DenseRange(0, mainwindow::pages::kPageCount - 1)->Unit(benchmark::kMicrosecond);

void BM_RefreshAllTabs(benchmark::State &state)
{
    mainwindow::MainWindow *window = shownWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->refreshAllTabs());
}
BENCHMARK(BM_RefreshAllTabs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
