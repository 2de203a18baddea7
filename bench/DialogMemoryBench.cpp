// Heap that file dialogs and log downloads keep after they have closed:
// the heap in use (malloc's own count) after a warm-up and again after
// 200 file dialogs of each kind, and after 80 log downloads against the
// simulated unit through the program's own windows (the download window,
// the delivery and the log window). Goal: nothing kept that grows with
// the uses. For comparison, a new QFileDialog for every use, as a bare Qt
// program makes them.
#include "ScratchSettings.h"
#include "common/RegistryValues.h"
#include "common/ui/ReusedFileDialog.h"
#include "link/LinkRoutineHooks.h"
#include "link/UnitRoutines.h"
#include "link/ui/LogDownloadWindow.h"
#include "link/ui/UnitLogWindow.h"
#include "unitsim/SimulatedUnit.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>

namespace {

constexpr int kDialogs = 200;
constexpr int kDownloads = 80;
constexpr int kWarmUp = 5;

double heapInUseKb()
{
    // Objects whose deletion was deferred go as the program's event loop
    // would let them go; freed memory that malloc keeps does not count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024.0;
}

// Closes the next modal window of the kind T as soon as it shows.
template <typename T> void closeNextModal()
{
    QTimer::singleShot(1, [] {
        if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget()))
            modal->close();
        else
            closeNextModal<T>();
    });
}

// Runs use() warm-up times and then count times; the heap kept per use.
void measureKept(benchmark::State &state, int count, const std::function<bool()> &use)
{
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i) {
            if (!use()) {
                state.SkipWithError("a use failed");
                return;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double before = heapInUseKb();
        for (int i = 0; i < count; ++i) {
            if (!use()) {
                state.SkipWithError("a use failed");
                return;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double after = heapInUseKb();
        state.counters["uses"] = count;
        state.counters["kept_kB"] = after - before;
        state.counters["kept_kB_per_use"] = (after - before) / count;
    }
}

common::ui::FileDialogSetup dialogSetup(const QString &folder, bool save)
{
    common::ui::FileDialogSetup setup;
    setup.title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    setup.folder = folder;
    setup.fileName = save ? QStringLiteral("Pump.pwf3") : QString();
    setup.filter = QStringLiteral("Parvel R3 files (*.pwf3)");
    setup.save = save;
    return setup;
}

void BM_ReusedFileDialogs(benchmark::State &state)
{
    QTemporaryDir folder;
    QWidget owner;
    const bool save = state.range(0) != 0;
    measureKept(state, kDialogs, [&] {
        closeNextModal<QFileDialog>();
        (void)common::ui::runReusedFileDialog(&owner,
                                              save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                                              dialogSetup(folder.path(), save));
        return true;
    });
}
BENCHMARK(BM_ReusedFileDialogs)
    ->ArgName("save")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_NewFileDialogs(benchmark::State &state)
{
    QTemporaryDir folder;
    QWidget owner;
    measureKept(state, kDialogs, [&] {
        QFileDialog dialog(&owner, QStringLiteral("Open"), folder.path(),
                           QStringLiteral("Parvel R3 files (*.pwf3)"));
        closeNextModal<QFileDialog>();
        dialog.exec();
        return true;
    });
}
BENCHMARK(BM_NewFileDialogs)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LogDownloads(benchmark::State &state)
{
    benchsupport::useScratchSettings();
    unitsim::SimulatedUnit sim(unitsim::SimulatedUnit::Options{});
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    sim.unit().setLogTexts({QByteArray("Torvo 60\r\n"), QByteArray("Starts: 12\r\n"), QByteArray(2000, 'x')});
    common::registry::setCommDevice(1, sim.devicePath());
    common::registry::setCommPort(1);
    // The link routines as the program runs them, without their windows.
    unitlink::LinkRoutineHooks link;
    link.choosePort = [] { return false; };
    link.setBusy = [](bool) {};
    link.showStatus = [](int) {};
    link.sleep = [](int ms) { QThread::msleep(ms); };
    link.commandWaitMs = 300;
    link.storeWaitMs = 20;
    const common::SeamGuard scoped = unitlink::linkRoutineHooksSeam().install(std::move(link));
    QWidget owner;
    measureKept(state, kDownloads, [&] {
        // The window reads the unit's firmware and looks for it as the
        // program's does; once found, the download starts, and the log
        // window that the delivery opens is closed when it shows.
        unitlink::ui::LogDownloadWindow *shown = nullptr;
        unitlink::ui::LogDownloadWindowHooks hooks;
        hooks.findControlUnit = [&shown] {
            const bool found = unitlink::findControlUnit();
            if (found && shown)
                QTimer::singleShot(0, shown, [shown] {
                    closeNextModal<unitlink::ui::UnitLogWindow>();
                    shown->startDownload();
                });
            return found;
        };
        hooks.silenceMs = 30;
        bool delivered = false;
        // The simulated unit runs in this process and keeps every request
        // it served: that is not the program's memory.
        sim.unit().clearRequests();
        unitlink::ui::LogDownloadWindow window(&owner, hooks);
        shown = &window;
        QObject::connect(&window, &QDialog::accepted, [&delivered] { delivered = true; });
        window.exec();
        return delivered;
    });
    common::registry::setCommDevice(1, QString());
}
BENCHMARK(BM_LogDownloads)->Iterations(1)->Unit(benchmark::kMillisecond);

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
