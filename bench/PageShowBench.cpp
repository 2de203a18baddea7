// What the user waits for on the pages of the main window: from the change
// of tab until the page is laid out and painted (offscreen), on its first
// visit (the page is built then) and on later visits, with a full setup
// shown and the program's subsystems joined as the program joins them. The
// catalogue and the message texts lie beside this program, as beside the
// program itself, so the pages hold their real lists and texts. It also
// times showing the setup on every page (an open). Run from the bench preset:
//   build/bench/bench/PageShowBench
// The tab switches end with a summary line: the worst page, first and later
// visits, against one frame at 60 Hz.
#include "FullSetup.h"
#include "app/ProgramSubsystems.h"
#include "common/Messages.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageTable.h"
#include "mainwindow/TabBar.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using mainwindow::pages::kPageCount;

constexpr double kFrameMs = 1000.0 / 60.0;

std::unique_ptr<mainwindow::MainWindow> openWindow()
{
    if (!common::messages::isMessageLibraryLoaded())
        common::messages::loadMessageLibrary();
    mainwindow::MainWindowServices s = mainwindow::defaultServices();
    s.storeWindowPosition = [](QPoint) {};
    s.storeStartedFrom = [](const QString &) {};
    mainwindow::MainWindowHooks hooks;
    hooks.querySaveOnUnload = [](bool &) {};
    auto w = std::make_unique<mainwindow::MainWindow>(s, app::programSubsystems(), hooks);
    if (!w->start({}).showWindow || !w->state().catalogue()) {
        std::fprintf(stderr, "the window did not start with its catalogue beside the program\n");
        std::exit(1);
    }
    // As after an open: the setup shown on every page built so far.
    w->state().replaceSetup(std::make_unique<setup::Setup>(benchsupport::fullSetup()));
    w->refreshAllTabs();
    w->addFuelTab();
    w->show();
    // The window system's events, not the timers: the pages not on view
    // stay unbuilt until their first visit.
    for (int i = 0; i < 1000 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    for (int c = 0; c < kPageCount; ++c) {
        if (c != mainwindow::pages::Main && w->pageBuilt(c)) {
            std::fprintf(stderr, "a page was built before its first visit\n");
            std::exit(1);
        }
    }
    return w;
}

// The time a switch took on the clock and on this thread's processor time,
// which other programs running on the machine do not stretch.
struct Switch {
    double wallMs;
    double cpuMs;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Brings a page into view as a tab click does once the page on view may be
// left (the full setup holds values some pages would not let go), then lets
// the window lay out and paint what changed. The event loop's timers do not
// run, so no page is built while the window would be idle.
Switch switchTo(mainwindow::MainWindow &window, int container)
{
    const int tab = mainwindow::pages::tabOfContainer(container);
    const double cpuStart = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    {
        const QSignalBlocker quiet(window.tabBarWidget());
        window.tabBarWidget()->selectKey(QString::fromLatin1(mainwindow::pages::tabItems()[tab].key));
    }
    window.showPage(tab);
    // Layout requests, then the update request the window would get on its
    // next frame, which paints what changed.
    QCoreApplication::sendPostedEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
    return {double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart};
}

struct Times {
    std::vector<double> wall;
    std::vector<double> cpu;
    void add(Switch s)
    {
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
    }
    static double worst(const std::vector<double> &ms)
    {
        return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
    }
    static double median(std::vector<double> ms)
    {
        if (ms.empty())
            return 0.0;
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
};

// Every tab in the bar's order after Main, then Main again.
std::vector<int> visitOrder()
{
    std::vector<int> order;
    for (int tab = 1; tab < kPageCount; ++tab)
        order.push_back(mainwindow::pages::containerOfTab(tab));
    order.push_back(mainwindow::pages::Main);
    return order;
}

const char *keyOf(int container)
{
    return mainwindow::pages::tabItems()[mainwindow::pages::tabOfContainer(container)].key;
}

// The page whose worst switch took longest, by the given times.
int worstPage(const std::array<Times, kPageCount> &times, std::vector<double> Times::*which)
{
    int worst = 0;
    for (int c = 0; c < kPageCount; ++c) {
        if (Times::worst(times[c].*which) > Times::worst(times[worst].*which))
            worst = c;
    }
    return worst;
}

void BM_TabSwitch(benchmark::State &state)
{
    constexpr int kWindows = 5;
    constexpr int kLaterRounds = 5;
    std::array<Times, kPageCount> first;
    std::array<Times, kPageCount> later;
    for (auto _ : state) {
        for (int w = 0; w < kWindows; ++w) {
            std::unique_ptr<mainwindow::MainWindow> window = openWindow();
            // Main was built and shown with the window.
            for (const int c : visitOrder())
                (c == mainwindow::pages::Main ? later : first)[c].add(switchTo(*window, c));
            for (int round = 0; round < kLaterRounds; ++round) {
                for (const int c : visitOrder())
                    later[c].add(switchTo(*window, c));
            }
        }
    }

    std::printf("\n%-12s %-30s %-30s\n", "", "first visit: median worst cpu",
                "later visits: median worst cpu");
    for (int c = 0; c < kPageCount; ++c) {
        std::printf("%-12s %8.1f %6.1f %6.1f ms         %8.1f %6.1f %6.1f ms\n", keyOf(c),
                    Times::median(first[c].wall), Times::worst(first[c].wall), Times::worst(first[c].cpu),
                    Times::median(later[c].wall), Times::worst(later[c].wall), Times::worst(later[c].cpu));
    }
    const int firstWall = worstPage(first, &Times::wall);
    const int laterWall = worstPage(later, &Times::wall);
    const int firstCpu = worstPage(first, &Times::cpu);
    const int laterCpu = worstPage(later, &Times::cpu);
    std::printf("worst tab switch: first visit %.1f ms (%s), later visits %.1f ms (%s); one frame %.1f ms\n",
                Times::worst(first[firstWall].wall), keyOf(firstWall), Times::worst(later[laterWall].wall),
                keyOf(laterWall), kFrameMs);
    std::printf("worst on the processor: first visit %.1f ms (%s), later visits %.1f ms (%s)\n\n",
                Times::worst(first[firstCpu].cpu), keyOf(firstCpu), Times::worst(later[laterCpu].cpu),
                keyOf(laterCpu));
    state.counters["worst first visit ms"] = Times::worst(first[firstWall].wall);
    state.counters["worst later visit ms"] = Times::worst(later[laterWall].wall);
}
BENCHMARK(BM_TabSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

mainwindow::MainWindow *shownWindow()
{
    static std::unique_ptr<mainwindow::MainWindow> window = [] {
        std::unique_ptr<mainwindow::MainWindow> w = openWindow();
        for (const int c : visitOrder())
            switchTo(*w, c);
        return w;
    }();
    return window.get();
}

// Showing the setup on every page and refreshing the one on view (an open).
void BM_RefreshAllTabs(benchmark::State &state)
{
    mainwindow::MainWindow *window = shownWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->refreshAllTabs());
    int rows = 0;
    for (const QTreeWidget *list : window->findChildren<QTreeWidget *>())
        rows += list->topLevelItemCount();
    state.counters["list rows"] = rows;
}
BENCHMARK(BM_RefreshAllTabs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const app::SubsystemJoins joins = app::connectSubsystems();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
