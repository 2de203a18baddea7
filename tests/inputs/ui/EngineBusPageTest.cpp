// The engine-bus signal, unit and type choices on both input pages, the
// jumper notice through the dialog seam, the RPM-dependent graph and its
// zoom window, and the Additional RUN detection list; with screenshots.
#include "PageFixture.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SignalChoice.h"
#include "inputs/ui/AnalogDetailForm.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/FormParts.h"
#include "inputs/ui/InputDialogs.h"
#include "inputs/ui/JumperNoticeDialog.h"
#include "inputs/ui/RpmGraph.h"
#include "inputs/ui/RunSignalList.h"
#include "inputs/ui/SetpointsWindow.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"

#include "ListClicks.h"
#include "common/Catalogue.h"
#include "common/Messages.h"
#include "common/SignalMap.h"
#include "pagekit/NumberBox.h"
#include "setup/MemberTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace inputs;
using inputs::ui::AnalogInputPage;
using inputs::ui::SwitchInputPage;

namespace {

// Two analog signals (one with an alternative unit, one that needs more
// bits than its byte holds) and a switch signal.
const char *kCatalogue = R"(<?xml version="1.0"?><parvel><j1939s>
<j1939 type="analog" id="18FEEE00" position="3" size="2"><description>Oil Temperature (SPN 175)</description>
<units>C</units><resolution>0,03125</resolution><offset>-273</offset><max>1735</max><timeout>7</timeout>
<alternative><units>F</units><resolution>0,05625</resolution><offset>-459,4</offset><max>3155</max></alternative>
</j1939><j1939 type="analog" id="0CF00400" position="1" size="1"><description>Too Fine (SPN 1)</description>
<units>%</units><resolution>0.5</resolution><offset>0</offset><max>250</max><timeout>3</timeout></j1939>
<j1939 type="digital" id="18FECA00" position="1" size="1"><description>Red Stop Lamp (SPN 623)</description>
<shr>4</shr><timeout>5</timeout></j1939></j1939s></parvel>)";

// Records the windows the page asks for instead of showing them.
struct RecordedDialogs : inputs::ui::InputDialogs {
    // Each call is kept in order, so a test can check the number of windows as well as their
    // content. No window opens that would wait for a user.
    void showJumperNotice(int dipSetting) override { notices << dipSetting; }
    void showSetpoints(const inputs::ui::SetpointsView &view) override { setpoints << view; }
    void showWarningText(const QString &text) override { warnings << text; }
    QList<int> notices;
    QList<inputs::ui::SetpointsView> setpoints;
    QStringList warnings;
};

// Signals whose names are longer than a description may be.
const char *kLongNamesCatalogue = R"(<?xml version="1.0"?><parvel><j1939s>
<j1939 type="analog" id="18FEEE00" position="3" size="2"><description>Engine Intercooler Thermostat Opening Level (SPN 1134)</description>
<units>%</units><resolution>0.4</resolution><offset>0</offset><max>100</max><timeout>7</timeout></j1939>
<j1939 type="digital" id="18FECA00" position="1" size="1"><description>Amber Warning Lamp Of The Engine Control Module (SPN 624)</description>
<shr>2</shr><timeout>5</timeout></j1939></j1939s></parvel>)";

// A failed assertion leaves this function but not the calling test, which would go on with the
// catalogue loaded before.
void loadCatalogue(FakePageHost &host, const char *text = kCatalogue)
{
    auto catalogue = std::make_unique<common::Catalogue>();
    ASSERT_TRUE(catalogue->initFromData(text));
    host.programState.setCatalogue(std::move(catalogue));
}

// The page gets a catalogue and a recorder in place of its windows. A test can then choose signals
// and read afterwards which notices the page asked for.
class EngineBusAnalogPage : public PageFixture<AnalogInputPage> {
protected:
    void SetUp() override
    {
        // The base creates the page that setDialogs needs below.
        PageFixture::SetUp();
        loadCatalogue(host);
        auto recorded = std::make_unique<RecordedDialogs>();
        // The plain pointer is taken before the move, which empties the unique_ptr. The page owns
        // the recorder from then on, and the pointer holds as long as the page keeps it.
        dialogs = recorded.get();
        page->setDialogs(std::move(recorded));
    }
    setup::AnalogInput input(int channel) { return *project().analogInputs().item(channel); }
    inputs::ui::AnalogDetailForm &form() { return page->form(); }
    void activate(int channel)
    {
        // The Active box is disabled without a selection, so the row comes first.
        select(channel);
        form().active->click();
    }
    static void type(pagekit::NumberBox *box, const QString &text)
    {
        // The typed digits have to replace the old number and not join it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    RecordedDialogs *dialogs = nullptr;
};

TEST_F(EngineBusAnalogPage, ChoosingASignalStoresItsRecordUnitsRangeAndName)
{
    activate(12);
    // The catalogue holds three signals, and the switch signal is left out of the list for analog
    // inputs.
    ASSERT_EQ(form().signal->count(), 2);
    // A new input has no signal, and the list must show that instead of offering its first entry
    // as if it were chosen.
    EXPECT_EQ(form().signal->currentIndex(), -1);
    form().signal->setCurrentIndex(0);
    const setup::SignalRecord record = input(12).Signal();
    EXPECT_EQ(record.Position, 34);
    // The upper half of the id 18FEEE00. The record splits the id, with the lower half in IdLow.
    EXPECT_EQ(record.IdHigh, 0x18FE);
    EXPECT_EQ(record.Timeout, 7);
    EXPECT_FLOAT_EQ(record.Resolution, 0.03125f);
    EXPECT_EQ(input(12).Units(), "C");
    // The bracketed number at the end of the catalogue's name is dropped for an analog input.
    EXPECT_EQ(input(12).Description(), "Oil Temperature");
    // Just the order is checked for the stored range. Its shown form, with the offset applied, is
    // checked in the form below.
    EXPECT_LT(input(12).SensorMin(), input(12).SensorMax());
    // The page shows the signal's own range.
    EXPECT_EQ(form().sensorMin->value(), -273.0);
    EXPECT_EQ(form().sensorMax->value(), 1735.0);
    // With a signal chosen the range comes from the catalogue, so the user cannot type another.
    EXPECT_TRUE(form().sensorMin->isReadOnly());
    // The signal's own unit and its alternative. The own unit comes first and is selected, as the
    // stored record was made from it.
    ASSERT_EQ(form().engineBusUnits->count(), 2);
    EXPECT_EQ(form().engineBusUnits->currentText(), "C");
    EXPECT_TRUE(dialogs->warnings.isEmpty());
}

TEST_F(EngineBusAnalogPage, ASignalWithALongNameGivesTheDescriptionItsFirstWords)
{
    // Replaces the catalogue from SetUp before the row is loaded, so that the list is filled from
    // the new one.
    loadCatalogue(host, kLongNamesCatalogue);
    activate(12);
    chooseAt(form().signal, 0);
    // Cut at a word: the description never ends in a cut word.
    EXPECT_EQ(input(12).Description(), "Engine Intercooler Thermostat");
    EXPECT_EQ(form().description->text(), input(12).Description());
    EXPECT_EQ(page->list()->row(12)->text(2), input(12).Description()) << "the row shows what is stored";
}

TEST_F(EngineBusAnalogPage, AnInputWithoutASignalShowsNoUnitsOfAnother)
{
    page->widget()->show();
    activate(12);
    chooseAt(form().signal, 0);
    ASSERT_EQ(form().engineBusUnits->currentText(), "C");
    activate(13);
    // Set behind the page, which still shows the type from before. The two clicks below leave the
    // row and load it again.
    ASSERT_TRUE(input(13).SetInputType(J1939));
    pagetest::clickRow(page->list(), page->list()->indexOfTopLevelItem(page->list()->row(12)), 2);
    // Coming straight from input 12, the units list still holds C. Loading an input without a
    // signal has to replace it and show the input's own text.
    pagetest::clickRow(page->list(), page->list()->indexOfTopLevelItem(page->list()->row(13)), 2);
    EXPECT_EQ(page->list()->selectedChannel(), 13);
    EXPECT_EQ(form().signal->currentIndex(), -1);
    EXPECT_NE(form().engineBusUnits->currentText(), "C");
    EXPECT_EQ(form().engineBusUnits->currentText(), input(13).Units().trimmed());
}

TEST_F(EngineBusAnalogPage, WithShiftTheDescriptionStillDropsTheSuffix)
{
    activate(12);
    // Pressed after the activation, since Shift on the Active box would already give the input a
    // name.
    holdShift();
    form().signal->setCurrentIndex(0);
    EXPECT_EQ(input(12).Description(), "Oil Temperature");
}

TEST_F(EngineBusAnalogPage, EnterCopiesTheListTextWhole)
{
    activate(12);
    form().signal->setCurrentIndex(0);
    // Enter is a wish for the exact text, so the suffix stays here, unlike after a plain choice.
    QTest::keyClick(form().signal, Qt::Key_Return);
    EXPECT_EQ(form().description->text(), "Oil Temperature (SPN 175)");
}

TEST_F(EngineBusAnalogPage, AnotherUnitKeepsTimeoutAndIdsAndShowsItsRange)
{
    activate(12);
    form().signal->setCurrentIndex(0);
    // A copy of the record, so the later comparison is not with the changed one.
    const setup::SignalRecord before = input(12).Signal();
    // A unit has its own resolution, offset and range, and these are replaced. What tells where
    // the value is on the bus stays as it was.
    chooseAt(form().engineBusUnits, 1);
    const setup::SignalRecord after = input(12).Signal();
    EXPECT_EQ(input(12).Units(), "F");
    EXPECT_FLOAT_EQ(after.Offset, -459.4f);
    EXPECT_EQ(after.Timeout, before.Timeout);
    EXPECT_EQ(after.IdLow, before.IdLow);
    EXPECT_EQ(after.Position, before.Position);
    EXPECT_EQ(form().engineBusUnits->currentText(), "F");
    EXPECT_EQ(form().sensorMin->value(), -459.4);
    // Shown again, the stored alternative is selected with its range.
    select(1);
    select(12);
    EXPECT_EQ(form().signal->currentIndex(), 0);
    EXPECT_EQ(form().engineBusUnits->currentText(), "F");
    // 3155 is the alternative's maximum. If loading took the signal's own unit, 1735 would be
    // here.
    EXPECT_EQ(form().sensorMax->value(), 3155.0);
}

TEST_F(EngineBusAnalogPage, LimitsAreHeldToTheSignalsRange)
{
    activate(12);
    form().signal->setCurrentIndex(0);
    // Without an action the limit box is locked and the typing below would do nothing.
    choose(form().action, Warning);
    pagekit::NumberBox *warning = form().limit[1];
    const int limitRange = setup::describe(setup::AnalogInputMember::Limit).rangeMessage;
    ASSERT_TRUE(warning->isEnabled());
    // The value before the edit, whatever the choice of the signal has made of it. The refused
    // text must bring this one back.
    const qint32 held = input(12).Limit(1);
    // The expected text is built from the message table with the range as shown, so the status
    // line and the message box are held to the same wording.
    const QString range = common::messages::getMessageTextArgs(limitRange, {"-273.0", "1735.0"});
    warning->setFocus();
    // The keys 2, 20 and 200 are within the range and taken on the way. The last one makes 2000,
    // and the limit goes back to the value held before the edit.
    type(warning, "2000");
    EXPECT_EQ(input(12).Limit(1), held) << "above the signal's 1735";
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), range);
    EXPECT_FALSE(page->validate()) << "the page is not left";
    EXPECT_EQ(messageIds().last(), limitRange);
    EXPECT_EQ(host.messages.last().args, (QStringList{"-273.0", "1735.0"}));
    type(warning, "300");
    // 300 + 273 is 573.0 above the offset, which is 5730 tenths.
    EXPECT_EQ(input(12).Limit(1), 5730) << "300 counted from the offset of -273";
    EXPECT_TRUE(host.statusTexts.last().isEmpty());
    EXPECT_TRUE(page->validate());

    // A limit outside the signal's range from a project file keeps the page as well.
    ASSERT_TRUE(input(12).SetLimit(1, 30000));
    ASSERT_TRUE(page->showSetup(project()));
    select(12);
    // The row can be opened with the bad limit; the page just cannot be left with it.
    EXPECT_EQ(page->list()->selectedChannel(), 12);
    host.messages.clear();
    EXPECT_FALSE(page->validate());
    EXPECT_EQ(messageIds(), QList<int>{limitRange});
}

// One choice, one warning (the units list's first selection stores nothing
// of its own while the signal's choice loads it).
TEST_F(EngineBusAnalogPage, AFailedScalingWarnsOnceAndStoresRangeZero)
{
    activate(12);
    // A maximum of 250 in steps of 0.5 needs 500 steps, and one byte counts to 255, so the scaling
    // fails.
    form().signal->setCurrentIndex(1);
    // A list with a single entry shows that the units list, which gets its selection in the same
    // step, did not warn a second time.
    EXPECT_EQ(dialogs->warnings, QStringList{"Uses more than 16 bits. Can not be used!"});
    // A range of zero is stored in place of one that could not be worked out, while the signal
    // itself is kept, as its id below shows.
    EXPECT_EQ(input(12).SensorMin(), 0);
    EXPECT_EQ(input(12).SensorMax(), 0);
    EXPECT_EQ(input(12).Signal().IdHigh, 0x0CF0);
}

TEST_F(EngineBusAnalogPage, AStoredKeyTheListLacksSelectsNothingAndKeepsTheRecord)
{
    // An id that is not in the catalogue, as in a project made with another one.
    setup::SignalRecord unknown;
    unknown.IdHigh = 0x1234;
    unknown.IdLow = 0x5678;
    ASSERT_TRUE(input(12).SetSignal(unknown));
    select(12);
    EXPECT_EQ(form().signal->currentIndex(), -1);
    // Showing the input must not write: an empty selection in the list would otherwise wipe a
    // record that another catalogue still knows.
    EXPECT_EQ(input(12).Signal(), unknown);
}

// One change of type with the state it happens in and the notice expected. The name also becomes
// the name of the test.
struct TypeCase {
    const char *name;
    int from;
    int to;
    bool shift;
    bool expert;
    int notice; // 0: none
};
// GoogleTest finds this function by its name and prints the case with it. Without it a failed case
// would be shown as raw bytes.
void PrintTo(const TypeCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnalogTypeChange : public EngineBusAnalogPage, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(AnalogTypeChange, NoticeKindAndStoredType)
{
    const TypeCase &c = GetParam();
    // The starting type is set before the row is loaded, so the page knows it as the type to
    // change from.
    ASSERT_TRUE(input(1).SetInputType(c.from));
    activate(1);
    if (c.shift)
        holdShift();
    // Shift and expert mode are set after the activation, so they act on the change of type alone.
    host.programState.setExpertMode(c.expert);
    choose(form().inputType, c.to);
    EXPECT_EQ(input(1).InputType(), c.to);
    // The list must match as a whole: one notice of the right kind, or none.
    EXPECT_EQ(dialogs->notices, c.notice ? QList<int>{c.notice} : QList<int>{});
    // The two groups of controls replace each other: an engine-bus type shows the signal list, a
    // terminal type the free units box.
    EXPECT_EQ(form().signal->isVisibleTo(page->widget()), readsEngineBus(c.to));
    EXPECT_EQ(form().units->isVisibleTo(page->widget()), !readsEngineBus(c.to));
}
// The notice depends on the new type: voltage and current each have their own, also when coming
// from J1939, while a change to J1939 asks for none. Shift and expert mode skip it in a change
// that would show it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalogTypeChange,
    ::testing::Values(
        TypeCase{"CurrentToVoltage", Current4To20mA, Voltage0To10V, false, false, VoltageJumper},
        TypeCase{"VoltageToCurrent", Voltage0To10V, Current4To20mA, false, false, CurrentJumper},
        TypeCase{"VoltageToJ1939", Voltage0To10V, J1939, false, false, 0},
        TypeCase{"J1939ToVoltage", J1939, Voltage0To10V, false, false, VoltageJumper},
        TypeCase{"ShiftSkipsTheNotice", Current4To20mA, Voltage0To10V, true, false, 0},
        TypeCase{"ExpertModeSkipsTheNotice", Voltage0To10V, Current0To20mA, false, true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EngineBusAnalogPage, ShowingAnInputShowsNoNoticeAndKeepsItsType)
{
    ASSERT_TRUE(input(2).SetInputType(Voltage0To10V));
    select(2);
    // Going between inputs of different types moves the type list each time. That is loading and
    // not a choice, so it must raise no notice.
    select(1);
    select(2);
    EXPECT_TRUE(dialogs->notices.isEmpty());
    EXPECT_EQ(input(2).InputType(), Voltage0To10V);
}

TEST_F(EngineBusAnalogPage, AnRpmDependentTerminalInputKeepsItsGraphOnlyOnTerminalTypes)
{
    activate(1);
    choose(form().action, RpmDependentWarning);
    // A change between terminal types keeps the action and with it the graph.
    choose(form().inputType, Current0To20mA);
    EXPECT_TRUE(form().rpmGraph->isVisibleTo(page->widget()));
    choose(form().inputType, J1939);
    EXPECT_FALSE(form().rpmGraph->isVisibleTo(page->widget()));
}

TEST_F(EngineBusAnalogPage, SetpointsAreStoredAndDrawnAndSetTheAxes)
{
    activate(3);
    choose(form().action, RpmDependentAlarm);
    // Setpoints are kept in tenths like the limits, so 2 becomes 20 and 37 becomes 370.
    type(form().setpoint[0], "2");
    type(form().setpoint[1], "37");
    EXPECT_EQ(input(3).RPMLimit(0), 20);
    EXPECT_EQ(input(3).RPMLimit(1), 370);
    // Ten steps of 4 reach 40, enough for the highest setpoint of 37.
    EXPECT_EQ(form().rpmGraph->axes().yStep, 4);
    EXPECT_EQ(form().rpmGraph->axes().ySteps, 10);
    // The curve is drawn with the shown values and not the stored tenths, and with the speeds 600
    // and 1200 that a new input starts with.
    EXPECT_EQ(form().rpmGraph->points(), rpmCurve(2, 37, 600, 1200));
    EXPECT_EQ(form().rpmGraph->axes().xSteps, kRpmSteps);
    // 2500 is too high for the normal speed axis, so the wide one is used.
    type(form().setpointRpm[1], "2500");
    EXPECT_EQ(input(3).RPMPoint(1), 2500);
    EXPECT_EQ(form().rpmGraph->axes().xSteps, kWideRpmSteps);
    type(form().setpointRpm[1], "1300");
    // The axis stays wide although 1300 fits the normal one again, as it did not change back while
    // the user was editing.
    EXPECT_EQ(form().rpmGraph->axes().xSteps, kWideRpmSteps);
}

TEST_F(EngineBusAnalogPage, EnteringASetpointBoxClearsTheStatusOnlyWhileInOrder)
{
    activate(3);
    choose(form().action, RpmDependentAlarm);
    // 5 and then 4 puts the setpoints in the wrong order. Both are taken, and the order is looked
    // at when a box gets the focus.
    type(form().setpoint[0], "5");
    type(form().setpoint[1], "4");
    // Emptied so that a text sent by the focus event alone can be seen.
    host.statusTexts.clear();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(form().setpoint[0], &in);
    EXPECT_TRUE(host.statusTexts.isEmpty());
    // Equal setpoints count as being in order, so the next focus may clear the status.
    type(form().setpoint[1], "5");
    QCoreApplication::sendEvent(form().setpoint[1], &in);
    // The fallback "none" keeps an empty list from passing: with no status sent, the comparison is
    // with "none" and fails.
    EXPECT_EQ(host.statusTexts.value(host.statusTexts.size() - 1, QStringLiteral("none")), QString());
}

TEST_F(EngineBusAnalogPage, ADoubleClickOpensTheZoomWithTheTypedUnitAndTheCurve)
{
    activate(3);
    choose(form().action, RpmDependentAlarm);
    // Typed in the box and not chosen from its list, so the window has to get the text as it
    // stands.
    form().units->setEditText(QStringLiteral("Bar"));
    type(form().setpoint[1], "7.5");
    QTest::mouseDClick(form().rpmGraph, Qt::LeftButton);
    ASSERT_EQ(dialogs->setpoints.size(), 1);
    const inputs::ui::SetpointsView &view = dialogs->setpoints.first();
    EXPECT_EQ(view.units, "Bar");
    EXPECT_EQ(view.axes.ySteps, 10);
    // The window gets a copy of the points the graph shows, so both draw the same curve.
    EXPECT_EQ(view.points, form().rpmGraph->points());
}

TEST_F(EngineBusAnalogPage, ScreenshotOfAnEngineBusInputAndTheRpmGraph)
{
    activate(12);
    form().signal->setCurrentIndex(0);
    // Taken before input 3 is selected, while the form still shows the engine-bus controls.
    screenshot(QStringLiteral("analog-inputs-engine-bus.png"));
    activate(3);
    choose(form().action, RpmDependentWarning);
    type(form().setpoint[0], "2");
    type(form().setpoint[1], "4");
    QWidget *graph = form().rpmGraph;
    page->widget()->show();
    // Resized after the page is shown, since showing lays the page out and would give the graph
    // another size.
    graph->resize(320, 180);
    const QString folder =
        QDir(QStringLiteral(PARVEL_BIN_DIR)).absoluteFilePath(QStringLiteral("../screenshots"));
    ASSERT_TRUE(graph->grab().save(folder + QStringLiteral("/rpm-graph.png")));
    page->widget()->hide();
}

// --- the switch page ---

class EngineBusSwitchPage : public PageFixture<SwitchInputPage> {
protected:
    // The base comes first, as it sets up the host's page. The catalogue is in place before a test
    // selects a row.
    void SetUp() override
    {
        PageFixture::SetUp();
        loadCatalogue(host);
    }
    setup::SwitchInput input(int channel) { return *project().switchInputs().item(channel); }
    inputs::ui::SwitchDetailForm &form() { return page->form(); }
};

TEST_F(EngineBusSwitchPage, EngineBusTypesShowTheSignalListAndASignalIsStoredWithItsWholeName)
{
    select(10);
    form().active->click();
    choose(form().inputType, J1587);
    EXPECT_EQ(input(10).InputType(), J1587);
    EXPECT_TRUE(form().signal->isVisibleTo(page->widget()));
    // The one switch signal of the catalogue; the two analog ones are left out here.
    ASSERT_EQ(form().signal->count(), 1);
    // The type is changed before the signal is chosen, so that the record is stored for J1939.
    choose(form().inputType, J1939);
    chooseAt(form().signal, 0);
    EXPECT_EQ(input(10).Signal().Shr, 4);
    EXPECT_EQ(input(10).Signal().Timeout, 5);
    // A switch input keeps the number in brackets, unlike an analog one, as long as the name fits.
    EXPECT_EQ(input(10).Description(), "Red Stop Lamp (SPN 623)");
    // Shown again, the stored signal is selected.
    select(1);
    select(10);
    EXPECT_EQ(form().signal->currentIndex(), 0);
    choose(form().inputType, kSwitchTerminal);
    EXPECT_FALSE(form().signal->isVisibleTo(page->widget()));
    // Back at a terminal type, the program state must hold no switch signal for this input any
    // more.
    EXPECT_EQ(host.programState.switchSignals().count(), 0);
}

TEST_F(EngineBusSwitchPage, ASignalWithALongNameGivesTheDescriptionItsFirstWords)
{
    loadCatalogue(host, kLongNamesCatalogue);
    // Rows count from 0 and channels from 1, so row 9 is input 10.
    pagetest::clickRow(page->list(), 9);
    // Aimed at the square at the left edge, since a click on the empty part of a check box does
    // nothing.
    QTest::mouseClick(form().active, Qt::LeftButton, {}, QPoint(6, form().active->height() / 2));
    ASSERT_TRUE(input(10).Active());
    choose(form().inputType, J1939);
    chooseAt(form().signal, 0);
    // These five words are 25 characters, and the next would make it 32. The number in brackets
    // goes with the rest that is cut.
    EXPECT_EQ(input(10).Description(), "Amber Warning Lamp Of The");
    EXPECT_EQ(form().description->text(), input(10).Description());
    EXPECT_EQ(page->list()->row(10)->text(2), input(10).Description());
}

// --- the Additional RUN detection list ---

// The list and caption the Speed Sensor page holds, in a frame of their own.
class RunListFrame : public QWidget {
public:
    // List and caption are created by the member initialisers below with this frame as their
    // parent, so Qt deletes them with it. The host is held by reference and has to outlive the
    // frame.
    explicit RunListFrame(pagekit::PageHost &host) : m_host(host)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_list, 1);
        layout->addWidget(m_caption);
    }
    void fillRunSignalList() { inputs::ui::fillRunSignalList(*m_list, *m_caption, m_host); }
    QTreeWidget *list() const { return m_list; }
    QLabel *caption() const { return m_caption; }

private:
    pagekit::PageHost &m_host;
    QTreeWidget *m_list = new QTreeWidget(this);
    QLabel *m_caption = new QLabel(this);
};

// The list gathers run signals from switch and analog inputs, so both pages are built on one host
// and one project, with the frame beside them.
class RunDetectionList : public PageFixture<SwitchInputPage> {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // The second page is made by hand, so the two steps that prepare it, defaults first and
        // then the setup, have to be done here.
        analogPage = std::make_unique<AnalogInputPage>(host);
        ASSERT_TRUE(analogPage->setDefaults(project()));
        ASSERT_TRUE(analogPage->showSetup(project()));
        frame = std::make_unique<RunListFrame>(host);
    }
    setup::SwitchInput input(int channel) { return *project().switchInputs().item(channel); }
    QTreeWidgetItem *row(int i) { return frame->list()->topLevelItem(i); }
    // Two QIcon objects cannot be compared, so each is drawn at 16 by 16 and the pictures are
    // compared.
    static QImage pictureOf(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }

    // Destroyed in reverse order and before the fixture's base, so the frame goes first and the
    // host outlives both.
    std::unique_ptr<AnalogInputPage> analogPage;
    std::unique_ptr<RunListFrame> frame;
};

TEST_F(RunDetectionList, TickingARowMarksTheInputAndChangesItsOwnRowsIcon)
{
    ASSERT_TRUE(input(3).SetActive(true));
    // Input 3 was activated behind the page, which has to redraw its row before the picture for
    // the comparison is taken.
    ASSERT_TRUE(page->showSetup(project()));
    frame->fillRunSignalList();
    // Inactive inputs are not offered as run signals, so the list has one row and row 0 is input
    // 3.
    ASSERT_EQ(frame->list()->topLevelItemCount(), 1);
    EXPECT_EQ(frame->caption()->text(), "None Selected");
    const QImage before = pictureOf(page->list()->row(3)->icon(0));
    // Changing the state from code sends the same signal as a click, so it runs the whole way: the
    // project, the icon on the input page and the caption.
    row(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(input(3).AdditionalRunDetection());
    EXPECT_NE(pictureOf(page->list()->row(3)->icon(0)), before);
    EXPECT_EQ(frame->caption()->text(), "1 Selected");
    row(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(input(3).AdditionalRunDetection());
    // The icon has to return to the very same picture, so nothing of the run mark may stay behind.
    EXPECT_EQ(pictureOf(page->list()->row(3)->icon(0)), before);
}

TEST_F(RunDetectionList, ADoubleClickTogglesTheSelectedRowAndWithoutOneNothing)
{
    ASSERT_TRUE(input(2).SetActive(true));
    frame->fillRunSignalList();
    // The signal names a row, but the list acts on the selected one. With none selected nothing
    // may change.
    emit frame->list()->itemDoubleClicked(row(0), 0);
    EXPECT_FALSE(input(2).AdditionalRunDetection());
    row(0)->setSelected(true);
    emit frame->list()->itemDoubleClicked(row(0), 0);
    EXPECT_TRUE(input(2).AdditionalRunDetection());
    EXPECT_EQ(row(0)->checkState(0), Qt::Checked);
}

TEST_F(RunDetectionList, ADoubleClickOnAnotherRowsBoxLeavesTheSelectedRowAlone)
{
    // The inputs make rows 0 and 1 in this order, so row 0 is input 2 and row 1 is input 3.
    for (const int channel : {2, 3})
        ASSERT_TRUE(input(channel).SetActive(true));
    frame->resize(300, 200);
    frame->show();
    frame->fillRunSignalList();
    QTreeWidget *list = frame->list();
    // Selects row 0 by clicking its text and not its box, so its state stays unticked.
    pagetest::clickRow(list, 0, 1);
    ASSERT_TRUE(row(0)->isSelected());
    const QPoint box = pagetest::checkBoxCentre(list, 1);
    // The first click of the pair is sent as well, since a real double click starts with one and
    // that click can already tick the box.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, box);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, box);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, box);
    // Lets work that was put off until after the click run before the states are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(input(2).AdditionalRunDetection()) << "the row selected before keeps its state";
    EXPECT_EQ(row(0)->checkState(0), Qt::Unchecked);
    // The number of toggles is left open. What has to hold is that the box shown and the input
    // behind it do not drift apart.
    EXPECT_EQ(input(3).AdditionalRunDetection(), row(1)->checkState(0) == Qt::Checked)
        << "the double-clicked row and its input agree";
    frame->hide();
}

TEST_F(RunDetectionList, ARebuildCountsTheTickedRowsAndShowsTheLastOfThem)
{
    for (int channel = 1; channel <= 12; ++channel)
        ASSERT_TRUE(input(channel).SetActive(true));
    for (const int channel : {2, 11})
        ASSERT_TRUE(input(channel).SetAdditionalRunDetection(true));
    // Low on purpose, so that twelve rows do not fit and the list has to scroll.
    frame->resize(300, 150);
    frame->show();
    frame->fillRunSignalList();
    EXPECT_EQ(frame->caption()->text(), "2 Selected");
    QTreeWidget *list = frame->list();
    const QRect shown = list->viewport()->rect();
    // The height of eleven rows. If it were not greater than the view, row 10 would be seen
    // without scrolling and the next check would prove nothing.
    const int rowsHigh = list->visualItemRect(row(10)).bottom() - list->visualItemRect(row(0)).top();
    ASSERT_GT(rowsHigh, shown.height()) << "the list must be too low for its rows";
    // Inputs 2 and 11 are rows 1 and 10. The rectangle is in the view's own coordinates, so
    // containing it means the last ticked row is wholly in sight.
    EXPECT_TRUE(shown.contains(list->visualItemRect(row(10))));
    frame->hide();
}

TEST_F(RunDetectionList, ScreenshotOfTheFrame)
{
    for (const int channel : {1, 3, 4})
        ASSERT_TRUE(input(channel).SetActive(true) && input(channel).SetDescription("Switch input"));
    ASSERT_TRUE(input(3).SetAdditionalRunDetection(true));
    // A switch and an analog input go into the same list, so the picture shows both kinds of row.
    auto analog = *project().analogInputs().item(2);
    ASSERT_TRUE(analog.SetActive(true) && analog.SetAction(Alarm) && analog.SetDescription("Oil pressure"));
    frame->fillRunSignalList();
    EXPECT_EQ(frame->caption()->text(), "1 Selected");
    frame->resize(360, 260);
    frame->show();
    const QString folder =
        QDir(QStringLiteral(PARVEL_BIN_DIR)).absoluteFilePath(QStringLiteral("../screenshots"));
    // Saving an image does not create its folder, so this has to come first.
    QDir().mkpath(folder);
    ASSERT_TRUE(frame->grab().save(folder + QStringLiteral("/speed-sensor-run-detection.png")));
    frame->hide();
}

// --- the windows ---

TEST(JumperNoticeWindow, CapsAndSentenceOfEachSetting)
{
    inputs::ui::JumperNoticeDialog notice;
    notice.setDipSetting(VoltageJumper);
    // A pair names the two pins a cap joins, so voltage needs one cap and current two.
    EXPECT_EQ(notice.picture()->caps(), (QList<QPair<int, int>>{{3, 4}}));
    EXPECT_TRUE(notice.voltageTextShown());
    EXPECT_FALSE(notice.currentTextShown());
    notice.setDipSetting(CurrentJumper);
    EXPECT_EQ(notice.picture()->caps(), (QList<QPair<int, int>>{{1, 2}, {4, 5}}));
    EXPECT_TRUE(notice.currentTextShown());
    EXPECT_FALSE(notice.voltageTextShown());
    // The dialog is used again on purpose: with no setting, the caps and the sentence of the one
    // before must be gone.
    notice.setDipSetting(0);
    EXPECT_TRUE(notice.picture()->caps().isEmpty());
    EXPECT_FALSE(notice.voltageTextShown() || notice.currentTextShown());
}

TEST(JumperNoticeWindow, ScreenshotsOfBothKinds)
{
    const QString folder =
        QDir(QStringLiteral(PARVEL_BIN_DIR)).absoluteFilePath(QStringLiteral("../screenshots"));
    QDir().mkpath(folder);
    // A new dialog for each kind, so one picture cannot carry traces of the other. The kind
    // becomes part of the file name.
    for (const int kind : {1, 2}) {
        inputs::ui::JumperNoticeDialog notice;
        notice.setDipSetting(kind);
        notice.show();
        ASSERT_TRUE(notice.grab().save(folder + QStringLiteral("/jumper-notice-%1.png").arg(kind)));
        notice.hide();
    }
}

TEST(SetpointsZoomWindow, CopiesTheGraphAndReadsTheValueUnderThePointer)
{
    // Filled by hand, so the window is tried without a page. It works on this view alone.
    inputs::ui::SetpointsView view;
    view.description = QStringLiteral("Oil pressure");
    view.units = QStringLiteral("Bar");
    view.axes.ySteps = 10;
    view.axes.yMarkEvery = 2;
    view.points = rpmCurve(2, 4, 600, 1200);
    inputs::ui::SetpointsWindow window(view);
    EXPECT_EQ(window.windowTitle(), "RPM Dependent Setpoints");
    EXPECT_EQ(window.description()->text(), "Oil pressure");
    EXPECT_EQ(window.graph()->leftCaption(), "Bar");
    // The speed axis is the window's own and finer than the view's, while the value axis, 10
    // steps, is taken over.
    EXPECT_EQ(window.graph()->axes().xSteps, kZoomRpmSteps);
    EXPECT_EQ(window.graph()->axes().ySteps, 10);
    EXPECT_EQ(window.graph()->points(), view.points);
    window.showCursorValue(1234.4, 3.25);
    // The speed is shown without decimals and the value with one. The expected texts are made with
    // the same locale, as the separators differ from one to another.
    EXPECT_EQ(window.rpmReadout()->text(), QLocale().toString(1234.4, 'f', 0));
    EXPECT_EQ(window.valueReadout()->text(), QLocale().toString(3.25, 'f', 1));
    // The pointer has left the curve's area. The readouts are emptied, so the last value is not
    // taken for a current one.
    window.showCursorValue(kNoCursorValue, kNoCursorValue);
    EXPECT_TRUE(window.rpmReadout()->text().isEmpty());
    EXPECT_TRUE(window.valueReadout()->text().isEmpty());

    window.resize(700, 480);
    window.show();
    const QString folder =
        QDir(QStringLiteral(PARVEL_BIN_DIR)).absoluteFilePath(QStringLiteral("../screenshots"));
    QDir().mkpath(folder);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/rpm-setpoints-window.png")));
    window.hide();
}

TEST(RpmGraphWidget, ReportsTheValueUnderThePointerAndNoneOutside)
{
    inputs::ui::RpmGraph graph;
    graph.resize(300, 200);
    QSignalSpy spy(&graph, &inputs::ui::RpmGraph::cursorValue);
    QTest::mouseMove(&graph, QPoint(150, 100));
    // A point in the middle is inside the axes, so its speed lies between 0 and 2000. The exact
    // number depends on the margins and is left open.
    const QPointF inside = graph.valueAt(QPointF(150, 100));
    EXPECT_GT(inside.x(), 0);
    EXPECT_LT(inside.x(), 2000);
    // The corner lies in the margin beside the axes. Both parts get the no-value mark, so a caller
    // can tell it from a real reading of 0.
    EXPECT_EQ(graph.valueAt(QPointF(1, 1)), QPointF(kNoCursorValue, kNoCursorValue));
    QSignalSpy clicks(&graph, &inputs::ui::RpmGraph::doubleClicked);
    QTest::mouseDClick(&graph, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(SignalList, ANameCutShortEndsInAnEllipsisAndShowsWholeInItsToolTip)
{
    const QString longName = QStringLiteral("Engine Coolant Filter Differential Pressure");
    inputs::ui::SignalCombo list;
    list.addItems({QStringLiteral("Oil Pressure"), longName});
    // Wide enough for the first three words and the arrow but not for the whole name. It is
    // measured with the list's own font, so the test does not depend on the one installed.
    list.resize(list.fontMetrics().horizontalAdvance(QStringLiteral("Engine Coolant Filter")) + 40,
                list.sizeHint().height());
    list.show();
    // Waits until the window is really on the screen, as the shown text depends on the final
    // width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.shownText(), QStringLiteral("Oil Pressure"));
    // A name that fits needs no tool tip, as it would just repeat the text.
    EXPECT_EQ(list.toolTip(), QString());

    list.setFocus();
    // The Down key moves to the long name as the user would, so the text is cut again on a change
    // of the selection.
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentText(), longName);
    EXPECT_TRUE(list.shownText().endsWith(QChar(0x2026))) << list.shownText().toStdString();
    // Without the ellipsis the rest must be the true beginning of the name.
    EXPECT_TRUE(longName.startsWith(list.shownText().chopped(1)));
    EXPECT_EQ(list.toolTip(), longName);

    // Growing the list has to work the text out anew without a new selection, and take the tool
    // tip away with the ellipsis.
    list.resize(list.fontMetrics().horizontalAdvance(longName) + 80, list.height());
    EXPECT_EQ(list.shownText(), longName);
    EXPECT_EQ(list.toolTip(), QString()) << "the name is whole again";
}

} // namespace
