// Heap that file dialogs and log downloads keep after they have closed:
// the heap in use (malloc's own count) after a warm-up and again after
// 200 file dialogs of each kind (Open, Save As, the desktop shell's Save
// and folder choice),
// and after log downloads against the simulated unit through the program's
// own windows (the download window, the delivery and the log window), also
// along the user's whole way from the main window's menu. With the heap,
// the widgets (and the main window's objects) still alive: a window or an
// object kept per use would show there. Goal: nothing kept that grows with
// the uses. For comparison, a new QFileDialog for every use, as a bare Qt
// program makes them. Run from the bench preset:
//   build/bench/bench/DialogMemoryBench
#include "ScratchSettings.h"
#include "app/ProgramSubsystems.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/ReusedFileDialog.h"
#include "link/LinkRoutineHooks.h"
#include "link/UnitRoutines.h"
#include "link/ui/LogDownloadWindow.h"
#include "link/ui/UnitLogWindow.h"
#include "mainwindow/MainWindow.h"
#include "unitsim/SimulatedUnit.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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

// The widgets alive, and with a main window the objects it holds: a window
// or a child object kept per use shows here.
int objectsAlive(const QWidget *window)
{
    return int(QApplication::allWidgets().size()) +
           (window ? int(window->findChildren<QObject *>().size()) : 0);
}

// Runs use() warm-up times and then count times; the heap and the objects
// kept per use.
void measureKept(benchmark::State &state, int count, const std::function<bool()> &use,
                 const QWidget *window = nullptr)
{
    // Uses one after another, each followed by the deletions it left for later.
    const auto useTimes = [&](int times) {
        for (int i = 0; i < times; ++i) {
            if (!use()) {
                state.SkipWithError("a use failed");
                return false;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    };
    for (auto _ : state) {
        if (!useTimes(kWarmUp))
            return;
        const double before = heapInUseKb();
        const int objectsBefore = objectsAlive(window);
        if (!useTimes(count))
            return;
        const double after = heapInUseKb();
        state.counters["objects_kept"] = objectsAlive(window) - objectsBefore;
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

// The save dialog of the desktop shell (the log window's Save As...).
void BM_ShellSaveDialogs(benchmark::State &state)
{
    QTemporaryDir folder;
    QWidget owner;
    common::ui::SystemShell shell;
    measureKept(state, kDialogs, [&] {
        closeNextModal<QFileDialog>();
        (void)shell.chooseFileToSave(&owner, QStringLiteral("Save Control Unit Log"),
                                     QStringLiteral("Text files (*.txt);;All files (*)"),
                                     folder.path() + QStringLiteral("/Control Unit Log.txt"));
        return true;
    });
}
BENCHMARK(BM_ShellSaveDialogs)->Iterations(1)->Unit(benchmark::kMillisecond);

// The desktop shell's folder choice (the options' folders).
void BM_ShellFolderDialogs(benchmark::State &state)
{
    QTemporaryDir folder;
    QWidget owner;
    common::ui::SystemShell shell;
    measureKept(state, kDialogs, [&] {
        closeNextModal<QFileDialog>();
        (void)shell.chooseFolder(&owner, QStringLiteral("Choose a folder"), folder.path());
        return true;
    });
}
BENCHMARK(BM_ShellFolderDialogs)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// The simulated unit as the program's COM1, with a log of some 2 kB.
bool startUnit(benchmark::State &state, unitsim::SimulatedUnit &sim)
{
    benchsupport::useScratchSettings();
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
    sim.unit().setLogTexts({QByteArray("Torvo 60\r\n"), QByteArray("Starts: 12\r\n"), QByteArray(2000, 'x')});
    common::programsettings::setCommDevice(1, sim.devicePath());
    common::programsettings::setCommPort(1);
    return true;
}

// The download window on its own, with a short silence. A second series
// runs on in the same program after the first: what the first keeps and
// the second does not is the toolkit's caches filling, not a download's.
void BM_LogDownloads(benchmark::State &state)
{
    unitsim::SimulatedUnit sim(unitsim::SimulatedUnit::Options{});
    if (!startUnit(state, sim))
        return;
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
    measureKept(state, int(state.range(0)), [&] {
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
    common::programsettings::setCommDevice(1, QString());
}
BENCHMARK(BM_LogDownloads)
    ->ArgName("downloads")
    ->Arg(kDownloads)
    ->Arg(kDialogs)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The user's own way to a log: the whole main window with the program's
// subsystems joined, Communication > Download Log from the menu, Download
// Log clicked once the window has found the unit, and the log window that
// follows closed with its Close button. The link runs as in the program:
// its silence of 2 s ends each of the three answers, so a download takes
// some 7 s and the series about 10 minutes.
void BM_LogDownloadsFromTheMenu(benchmark::State &state)
{
    unitsim::SimulatedUnit sim(unitsim::SimulatedUnit::Options{});
    if (!startUnit(state, sim))
        return;
    const app::SubsystemJoins joins = app::connectSubsystems();
    mainwindow::MainWindowServices services = mainwindow::defaultServices();
    services.storeWindowPosition = [](QPoint) {};
    services.storeStartedFrom = [](const QString &) {};
    mainwindow::MainWindowHooks hooks;
    hooks.querySaveOnUnload = [](bool &) {};
    mainwindow::MainWindow window(services, app::programSubsystems(), hooks);
    if (!window.start({}).showWindow) {
        state.SkipWithError("the window did not start");
        return;
    }
    window.show();
    QAction *download = window.menuItem(QStringLiteral("COMMUNICATIONDOWNLOADLOG"));
    if (!download) {
        state.SkipWithError("no Download Log in the menu");
        return;
    }
    // The user at the windows.
    QTimer user;
    bool delivered = false;
    QObject::connect(&user, &QTimer::timeout, [&delivered] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *finder = qobject_cast<unitlink::ui::LogDownloadWindow *>(modal)) {
            if (finder->isVisible() && finder->downloadButton()->isEnabled())
                QTest::mouseClick(finder->downloadButton(), Qt::LeftButton);
        } else if (auto *log = qobject_cast<unitlink::ui::UnitLogWindow *>(modal)) {
            if (auto *close = log->findChild<QPushButton *>(QStringLiteral("closeButton"))) {
                delivered = true;
                QTest::mouseClick(close, Qt::LeftButton);
            }
        }
    });
    user.start(20);
    measureKept(
        state, int(state.range(0)),
        [&] {
            delivered = false;
            sim.unit().clearRequests();
            download->trigger();
            return delivered;
        },
        &window);
    common::programsettings::setCommDevice(1, QString());
}
BENCHMARK(BM_LogDownloadsFromTheMenu)
    ->ArgName("downloads")
    ->Arg(kDownloads)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
