// Time to show a fully populated setup on each built input page, as the
// main window does after a project has been opened: the page's show and
// then its refresh when it comes into view.
#include "FullSetup.h"

#include "inputs/ui/AdditionalSwitchInputPage.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/RunSignalList.h"
#include "inputs/ui/SwitchInputPage.h"

#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// A host that answers every question with the first button, chooses no
// file and shows nothing.
class BenchHost final : public pagekit::PageHost {
public:
    // Hands out the same object on each call, so a setup put in through state() is the one a page
    // sees through this host.
    pagekit::ProgramState &state() override { return m_state; }
    pagekit::Notifications &notifications() override { return m_notes; }
    void setStatusText(const QString &) override {}
    void setStatusPanel(const QString &, const QString &) override {}
    // Returns Ok at once whatever the arguments; a real modal box would halt the timed loop until
    // somebody closed it.
    int showMessage(int, std::uint32_t, const QStringList &) override { return common::messages::Ok; }
    QWidget *dialogParent() override { return nullptr; }
    int showFixedMessage(const QString &, std::uint32_t, const QString &) override
    {
        return common::messages::Ok;
    }
    QString chooseFile(const FileDialogRequest &) override { return {}; }
    bool keysDown(const QList<int> &) override { return false; }
    void beep() override {}
    void selectTab(const QString &) override {}
    void addFuelTab() override {}
    void removeFuelTab() override {}
    int currentPage() const override { return 0; }
    // A page's request for a refresh through the host is dropped, so it adds no work to the
    // measured time.
    void refreshPage(int) override {}

private:
    pagekit::ProgramState m_state;
    pagekit::Notifications m_notes;
};

// The host is declared before the page that refers to it and so outlives it. Both are built
// outside the loop, which leaves construction and the first show of the widget unmeasured.
template <typename PageT> void showPage(benchmark::State &state)
{
    BenchHost host;
    host.state().replaceSetup(std::make_unique<setup::Setup>(benchsupport::fullSetup()));
    PageT page(host);
    page.widget()->resize(1000, 700);
    page.widget()->show();
    for (auto _ : state) {
        // The || stops at a refused show, so refresh runs only after the page has accepted the
        // setup.
        if (!page.showSetup(host.state().setup()) || !page.refresh(host.state().setup()))
            state.SkipWithError("the page refused the setup");
        // Deferred layout and paint work is done here, inside the iteration that asked for it.
        QCoreApplication::processEvents();
    }
}

void BM_ShowSwitchInputPage(benchmark::State &state)
{
    showPage<inputs::ui::SwitchInputPage>(state);
}
BENCHMARK(BM_ShowSwitchInputPage)->Unit(benchmark::kMillisecond);

void BM_ShowAdditionalSwitchInputPage(benchmark::State &state)
{
    showPage<inputs::ui::AdditionalSwitchInputPage>(state);
}
BENCHMARK(BM_ShowAdditionalSwitchInputPage)->Unit(benchmark::kMillisecond);

void BM_ShowAnalogInputPage(benchmark::State &state)
{
    showPage<inputs::ui::AnalogInputPage>(state);
}
BENCHMARK(BM_ShowAnalogInputPage)->Unit(benchmark::kMillisecond);

// The Additional RUN detection list as the Speed Sensor page rebuilds it
// when it comes into view.
void BM_FillRunSignalList(benchmark::State &state)
{
    BenchHost host;
    host.state().replaceSetup(std::make_unique<setup::Setup>(benchsupport::fullSetup()));
    QWidget frame;
    // The frame is the parent of the list, the caption and the layout and deletes them when it
    // goes out of scope, so nothing here deletes them.
    auto *list = new QTreeWidget(&frame);
    auto *caption = new QLabel(&frame);
    auto *layout = new QVBoxLayout(&frame);
    layout->addWidget(list, 1);
    layout->addWidget(caption);
    frame.resize(360, 260);
    frame.show();
    for (auto _ : state) {
        // The same list is passed each time, so from the second iteration on the call starts from
        // what the previous one left, as on a repeated visit.
        inputs::ui::fillRunSignalList(*list, *caption, host);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FillRunSignalList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // An unset or empty variable gives offscreen; a value such as xcb is kept, so the pages can be
    // timed on a real display. It has to be settled before QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!common::messages::loadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The hosts and pages are locals of the benchmark functions and are gone by now, so none of
    // them outlives the texts.
    common::messages::freeMessageLibrary();
    return 0;
}
