// Time to show a fully populated setup on each engine page, as the main
// window does after a project has been opened: the page's show and then its
// refresh when it comes into view.
#include "QuietPageHost.h"
#include "Samples.h"

#include "settings/BatteryPage.h"
#include "settings/FuelConsumptionPage.h"
#include "settings/PrelubePage.h"
#include "settings/SpeedSensorPage.h"
#include "settings/StandbyPage.h"

#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// Host, setup and page are made once ahead of the loop, so building the page and first showing its
// widget stay out of the measured time; each iteration fills and refreshes that same page again.
template <typename PageT> void showPage(benchmark::State &state)
{
    bench::QuietPageHost host;
    host.state().replaceSetup(
        std::make_unique<setup::Setup>(samples::setupFromData(samples::populatedData())));
    PageT page(host);
    // Emitted only after the page has been constructed, because a signal reaches just the slots
    // connected by then.
    emit host.notifications().canReadOptionsRequested();
    page.widget()->resize(1000, 700);
    page.widget()->show();
    for (auto _ : state) {
        if (!page.showSetup(host.state().setup()) || !page.refresh(host.state().setup()))
            state.SkipWithError("the page refused the setup");
        // Widgets leave their repainting to the event loop; running it here makes pending painting
        // count in the iteration that caused it.
        QCoreApplication::processEvents();
    }
}

void BM_ShowStandbyPage(benchmark::State &state)
{
    showPage<settings::StandbyPage>(state);
}
void BM_ShowPrelubePage(benchmark::State &state)
{
    showPage<settings::PrelubePage>(state);
}
void BM_ShowSpeedSensorPage(benchmark::State &state)
{
    showPage<settings::SpeedSensorPage>(state);
}
void BM_ShowBatteryPage(benchmark::State &state)
{
    showPage<settings::BatteryPage>(state);
}
void BM_ShowFuelConsumptionPage(benchmark::State &state)
{
    showPage<settings::FuelConsumptionPage>(state);
}

BENCHMARK(BM_ShowStandbyPage);
BENCHMARK(BM_ShowPrelubePage);
BENCHMARK(BM_ShowSpeedSensorPage);
BENCHMARK(BM_ShowBatteryPage);
BENCHMARK(BM_ShowFuelConsumptionPage);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform while the application object is built, so this must come first; it
    // replaces whatever the environment named.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without the message texts the run ends with code 1 before a benchmark starts.
    if (!common::messages::loadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
