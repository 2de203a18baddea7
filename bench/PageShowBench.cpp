// What the user waits for on the pages of the main window, in a real window
// on a display server: from the click on a tab until the last repaint the
// click brings, taken in by the display server, on the page's first visit
// (the page is built then) and on later visits, with a full setup shown and
// the program's subsystems joined as the program joins them. The catalogue
// and the message texts lie beside this program, as beside the program
// itself, so the pages hold their real lists and texts. It also times
// showing the setup on every page (an open). Run from the bench preset:
//   build/bench/bench/PageShowBench
// It starts an Xvfb of its own (-noreset) unless DISPLAY or QT_QPA_PLATFORM
// names one. The tab switches end with a summary line: the worst page's
// median, first and later visits, against one frame at 60 Hz. With
// PARVEL_PAINT_TRACE set, every repaint after a click is listed with the
// widgets it painted.
#include "FullSetup.h"
#include "XvfbDisplay.h"
#include "app/ProgramSubsystems.h"
#include "common/Messages.h"
#include "common/ui/StateIcons.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageTable.h"
#include "mainwindow/TabBar.h"
#include "pagekit/Page.h"
#include "settings/UnitVersionReader.h"
#include "setup/Member.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using mainwindow::pages::kPageCount;

constexpr double kFrameMs = 1000.0 / 60.0;
// A click has brought all it brings once the window has not repainted for
// this long: more than any timer of the toolkit's widgets that redraws one
// of them a while after a change.
constexpr int kQuietMs = 150;

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The application, which sees every event delivered: it notes when the
// measured window has repainted, after the repaint has been sent to the
// display server and the server has drawn it.
class RepaintClock : public QApplication {
public:
    using QApplication::QApplication;

    void watch(QWidget *window, QElapsedTimer *clock)
    {
        m_window = window;
        m_clock = clock;
        m_lastRepaintMs = 0;
    }
    double lastRepaintMs() const { return m_lastRepaintMs; }
    void setQuietLoop(QTimer *quiet) { m_quiet = quiet; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (m_window && m_trace && type == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget *>(receiver)->window() == m_window)
            m_painted << QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char(':') +
                             receiver->objectName();
        const bool result = QApplication::notify(receiver, event);
        if (m_window && type == QEvent::UpdateRequest &&
            (receiver == m_window || receiver == m_window->windowHandle()))
            noteRepaint();
        return result;
    }

private:
    void noteRepaint()
    {
        // Reading a pixel back waits until the display server has drawn
        // what it was sent.
        if (QScreen *screen = m_window->screen())
            screen->grabWindow(m_window->winId(), 0, 0, 1, 1);
        m_lastRepaintMs = double(m_clock->nsecsElapsed()) / 1e6;
        if (m_trace) {
            std::printf("    repaint at %6.1f ms: %s\n", m_lastRepaintMs,
                        qPrintable(m_painted.join(QLatin1Char(' '))));
            m_painted.clear();
        }
        if (m_quiet)
            m_quiet->start();
    }

    QWidget *m_window = nullptr;
    QElapsedTimer *m_clock = nullptr;
    QTimer *m_quiet = nullptr;
    double m_lastRepaintMs = 0;
    const bool m_trace = qEnvironmentVariableIsSet("PARVEL_PAINT_TRACE");
    QStringList m_painted;
};

RepaintClock &app()
{
    return *static_cast<RepaintClock *>(QCoreApplication::instance());
}

// Runs the event loop, timers and all, until the window has not repainted
// for a while.
void waitUntilQuiet()
{
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(kQuietMs);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    app().setQuietLoop(&quiet);
    quiet.start();
    loop.exec();
    app().setQuietLoop(nullptr);
}

// The full setup with the settings whose pages hold narrower or linked
// limits (start attempts and cooling time, ready-to-take-load below the
// nominal speed, the battery alarms) at their defaults, so that each page
// may be left: a tab is clicked only once the page on view may be left.
setup::Setup pageValidSetup()
{
    setup::Setup s = benchsupport::fullSetup();
    for (const setup::GroupDesc &g : setup::allGroups()) {
        if (g.id != setup::Group::Standby && g.id != setup::Group::SpeedSensor &&
            g.id != setup::Group::Battery)
            continue;
        for (std::size_t mi = 0; mi < g.members.size(); ++mi) {
            const setup::MemberDesc &m = g.members[mi];
            for (int i = 0; i < m.count && m.access == setup::Access::ReadWrite; ++i) {
                if (!s.setMember(g.id, g.numberAt(s.data(), 0), int(mi), i, setup::defaultValue(m, i))) {
                    std::fprintf(stderr, "%s could not take its default\n", m.name);
                    std::exit(1);
                }
            }
        }
    }
    return s;
}

std::unique_ptr<mainwindow::MainWindow> openWindow()
{
    if (!common::messages::isMessageLibraryLoaded())
        common::messages::loadMessageLibrary();
    mainwindow::MainWindowServices s = mainwindow::defaultServices();
    s.storeWindowPosition = [](QPoint) {};
    s.storeStartedFrom = [](const QString &) {};
    s.savedWindowPosition = [] { return QPoint(0, 0); };
    mainwindow::MainWindowHooks hooks;
    hooks.querySaveOnUnload = [](bool &) {};
    // Every page but Main waits for its first visit, which is measured.
    hooks.buildPagesWhenIdle = false;
    auto w = std::make_unique<mainwindow::MainWindow>(s, app::programSubsystems(), hooks);
    if (!w->start({}).showWindow || !w->state().catalogue()) {
        std::fprintf(stderr, "the window did not start with its catalogue beside the program\n");
        std::exit(1);
    }
    // As after an open: the setup shown on every page built so far.
    w->state().replaceSetup(std::make_unique<setup::Setup>(pageValidSetup()));
    w->refreshAllTabs();
    w->addFuelTab();
    w->show();
    QApplication::setActiveWindow(w.get());
    if (!QTest::qWaitForWindowExposed(w.get())) {
        std::fprintf(stderr, "the window was not exposed\n");
        std::exit(1);
    }
    // What the program draws while idle after its first frame, before any
    // page is visited.
    common::ui::stateIcons();
    w->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    waitUntilQuiet();
    for (int c = 0; c < kPageCount; ++c) {
        if (c != mainwindow::pages::Main && w->pageBuilt(c)) {
            std::fprintf(stderr, "a page was built before its first visit\n");
            std::exit(1);
        }
    }
    return w;
}

const char *keyOf(int container)
{
    return mainwindow::pages::tabItems()[mainwindow::pages::tabOfContainer(container)].key;
}

// Clicks the page's tab and waits until the window has stopped repainting;
// the time from the click to the last repaint.
double switchTo(mainwindow::MainWindow &window, int container)
{
    auto *tab = window.tabBarWidget()->findChild<QAbstractButton *>(QStringLiteral("tab") +
                                                                    QString::fromLatin1(keyOf(container)));
    if (!tab) {
        std::fprintf(stderr, "no tab %s\n", keyOf(container));
        std::exit(1);
    }
    if (qEnvironmentVariableIsSet("PARVEL_PAINT_TRACE"))
        std::printf("  %s\n", keyOf(container));
    QElapsedTimer clock;
    app().watch(&window, &clock);
    clock.start();
    QTest::mouseClick(tab, Qt::LeftButton);
    waitUntilQuiet();
    const double lastRepaintMs = app().lastRepaintMs();
    app().watch(nullptr, nullptr);
    if (!window.pageBuilt(container) || !window.pageAt(container)->widget()->isVisible()) {
        std::fprintf(stderr, "the click on %s did not bring its page into view\n", keyOf(container));
        std::exit(1);
    }
    return lastRepaintMs;
}

double median(std::vector<double> ms)
{
    if (ms.empty())
        return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double worst(const std::vector<double> &ms)
{
    return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
}

// Every tab in the bar's order after Main, then Main again.
std::vector<int> visitOrder()
{
    std::vector<int> order;
    for (int tab = 1; tab < kPageCount; ++tab)
        order.push_back(mainwindow::pages::containerOfTab(tab));
    order.push_back(mainwindow::pages::Main);
    return order;
}

// The page whose median is the longest.
int worstPage(const std::array<std::vector<double>, kPageCount> &times)
{
    int worstSoFar = 0;
    for (int c = 0; c < kPageCount; ++c) {
        if (median(times[c]) > median(times[worstSoFar]))
            worstSoFar = c;
    }
    return worstSoFar;
}

void BM_TabSwitch(benchmark::State &state)
{
    constexpr int kWindows = 5;
    constexpr int kLaterRounds = 3;
    std::array<std::vector<double>, kPageCount> first;
    std::array<std::vector<double>, kPageCount> later;
    for (auto _ : state) {
        for (int w = 0; w < kWindows; ++w) {
            std::unique_ptr<mainwindow::MainWindow> window = openWindow();
            // Main was built and shown with the window.
            for (const int c : visitOrder())
                (c == mainwindow::pages::Main ? later : first)[c].push_back(switchTo(*window, c));
            for (int round = 0; round < kLaterRounds; ++round) {
                for (const int c : visitOrder())
                    later[c].push_back(switchTo(*window, c));
            }
        }
    }

    std::printf("\nclick to last repaint, in a real window (%s), load average %s\n",
                qPrintable(QGuiApplication::platformName()), loadAverage().c_str());
    std::printf("%-12s %-24s %-24s\n", "", "first visit: median worst", "later visits: median worst");
    for (int c = 0; c < kPageCount; ++c) {
        std::printf("%-12s %8.1f %6.1f ms              %8.1f %6.1f ms\n", keyOf(c), median(first[c]),
                    worst(first[c]), median(later[c]), worst(later[c]));
    }
    const int firstWorst = worstPage(first);
    const int laterWorst = worstPage(later);
    std::printf("worst tab switch (median): first visit %.1f ms (%s), later visits %.1f ms (%s); "
                "one frame %.1f ms\n\n",
                median(first[firstWorst]), keyOf(firstWorst), median(later[laterWorst]), keyOf(laterWorst),
                kFrameMs);
    state.counters["worst first visit ms"] = median(first[firstWorst]);
    state.counters["worst later visit ms"] = median(later[laterWorst]);
}
BENCHMARK(BM_TabSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window the refresh benchmark reuses. main closes it while the
// application still stands: a window left to the exit handlers would be
// taken down after the application, and crash there.
std::unique_ptr<mainwindow::MainWindow> &shownWindowSlot()
{
    static std::unique_ptr<mainwindow::MainWindow> window;
    return window;
}

mainwindow::MainWindow *shownWindow()
{
    std::unique_ptr<mainwindow::MainWindow> &window = shownWindowSlot();
    if (!window) {
        window = openWindow();
        for (const int c : visitOrder())
            switchTo(*window, c);
    }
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
    const benchsupport::XvfbDisplay display;
    if (!display.ok())
        return 1;
    RepaintClock application(argc, argv);
    // A message box would wait for an answer nobody gives: each is answered
    // at once, and a click it answered is reported as not bringing its page.
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([](const QString &text, std::uint32_t) {
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
            return 1;
        });
    benchmark::Initialize(&argc, argv);
    const app::SubsystemJoins joins = app::connectSubsystems();
    // No unit is connected: the Propulsion page's question for the unit's
    // version is answered at once, as when none answers, instead of the
    // link trying the port until it gives up (the link's time, not the
    // page's).
    const common::SeamGuard noUnit =
        settings::unitVersionReaderSeam().install([](bool) { return QStringLiteral("N/A"); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownWindowSlot().reset();
    return 0;
}
