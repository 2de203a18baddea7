// Time to show a setup on the settings pages and to bring each page into
// view, with the real message texts and catalogue of the program's folder
// (build/bench/bin: build the program there first).
#include "QuietPageHost.h"
#include "common/Catalogue.h"
#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/InfoPage.h"
#include "settings/MainPage.h"
#include "settings/ServicePage.h"
#include "settings/SpnAlarmsPage.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// A project that keeps every Main page rule busy: inputs that rule
// Classifiable out, a password, a last transfer.
void fillProject(setup::Setup &project)
{
    setup::MainSettings main = project.mainSettings();
    main.SetProjectName(QStringLiteral("MV Nordkapp - main engine"));
    main.SetPassword(QStringLiteral("ABC"));
    main.SetSavedBy(QStringLiteral("engineer"));
    main.SetOperationMode(2);
    for (setup::SwitchInput input : project.switchInputs()) {
        input.SetActive(true);
        input.SetAction(3);
    }
    for (setup::AnalogInput input : project.analogInputs()) {
        input.SetActive(true);
        input.SetAction(5);
        input.SetActionDirection(1);
    }
    project.recordTransfer(QStringLiteral("6.52"), true);
}

// A file of the program's folder, beside this benchmark's own folder.
QString programFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + name;
}

void showMainPage(benchmark::State &state)
{
    bench::QuietPageHost host;
    host.state().setDisplayLanguages(common::messages::displayLanguageNames());
    settings::MainPage page(host);
    common::Catalogue catalogue;
    if (!catalogue.init(programFile(QString::fromLatin1(common::Catalogue::kFileName)))) {
        state.SkipWithError("no catalogue in the program's folder");
        return;
    }
    page.fillCatalogueLists(catalogue);
    fillProject(host.state().setup());
    for (auto _ : state) {
        pagekit::FillingScope filling(host.state());
        page.showSetup(host.state().setup());
        page.refresh(host.state().setup());
    }
}
BENCHMARK(ShowMainPage)->unit(benchmark::kMicrosecond);

// A project that fills the Information, Service and SPN Alarms pages: a
// whole information window, four service intervals, 64 SPN alarms.
void fillSettingsPages(setup::Setup &project)
{
    project.infoText().SetText(QStringLiteral("MV Nordkapp main engine\r\n") +
                               QStringList(8, QString(38, QLatin1Char('x'))).join(QStringLiteral("\r\n")));
    setup::ServiceSettings service = project.serviceSettings();
    for (int i = 0; i < service.count(); ++i) {
        service.SetEnabled(i, true);
        service.SetText(i, QStringLiteral("Service interval %1").arg(i + 1));
    }
    for (setup::SPNAlarm alarm : project.spnAlarms()) {
        alarm.SetInUse(true);
        alarm.SetSPN(1000 - alarm.Number());
        alarm.SetAction(alarm.Number() % 3 + 1);
        alarm.SetText(QStringLiteral("SPN alarm %1").arg(alarm.Number()));
    }
}

template <typename P> void showSettingsPage(benchmark::State &state)
{
    bench::QuietPageHost host;
    P page(host);
    fillSettingsPages(host.state().setup());
    for (auto _ : state) {
        pagekit::FillingScope filling(host.state());
        page.showSetup(host.state().setup());
        page.refresh(host.state().setup());
    }
}
BENCHMARK(ShowSettingsPage<settings::InfoPage>)->Name("ShowInfoPage")->unit(benchmark::kMicrosecond);
BENCHMARK(ShowSettingsPage<settings::ServicePage>)->Name("ShowServicePage")->unit(benchmark::kMicrosecond);
BENCHMARK(ShowSettingsPage<settings::SpnAlarmsPage>)
    ->Name("ShowSpnAlarmsPage")
    ->unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!common::messages::loadMessageLibrary(programFile(common::messages::messageLibraryFileName())))
        qWarning("The message texts library is not in the program's folder.");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
