// The Analog page inside the whole program window, driven with the mouse
// and the keyboard: a cleared input's row, an engine-bus input without a
// signal shown after one with a signal, typed units the unit cannot show,
// a pasted description, an engine-bus input in the report, and a form that
// keeps still beside a list that shows its descriptions.
#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "PasteOver.h"

#include "app/ProgramSubsystems.h"
#include "common/Messages.h"
#include "inputs/InputCodes.h"
#include "inputs/ui/AnalogDetailForm.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/InputList.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/TabBar.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "report/ReportBuilder.h"
#include "report/ReportDocument.h"
#include "report/ReportSources.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Shows the whole program window on its Analog page with a prepared setup. Channel 3 is a terminal
// input with limits, 7 depends on the engine speed and 12 is an engine-bus input without a chosen
// signal; 13 and 1 stay as the defaults leave them. Tests act through clicks and keys, then
// compare the form, the list and the stored setup.
class AnalogPageInTheWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the window gets its setup, so that a message box cannot block the test.
        // Questions are answered with Yes and their texts kept.
        presenterGuard =
            common::messages::messageBoxPresenterSeam().install([this](const QString &text, std::uint32_t) {
                shownMessages << text;
                return int(common::messages::Yes);
            });
        ASSERT_TRUE(shown.started());
        setup::Setup project = setup::Setup::newWithDefaults();
        // Both get the same long description, which the test of the list's width needs.
        for (const int channel : {3, 12}) {
            auto in = *project.analogInputs().item(channel);
            ASSERT_TRUE(in.SetActive(true) && in.SetDescription(QStringLiteral("Coolant temperature")));
        }
        // The unit "C" is the starting value that the tests of refused units refer to.
        auto sensor = *project.analogInputs().item(3);
        ASSERT_TRUE(sensor.SetAction(inputs::WarningAndAlarm) && sensor.SetUnits(QStringLiteral("C")));
        auto rpmDependent = *project.analogInputs().item(7);
        ASSERT_TRUE(rpmDependent.SetActive(true) && rpmDependent.SetAction(inputs::RpmDependentAlarm) &&
                    rpmDependent.SetUnits(QStringLiteral("Bar")));
        ASSERT_TRUE(shown.showSetup(project));
        // A fixed size keeps the layout, and with it the room for descriptions, the same from run
        // to run.
        window().resize(1000, 700);
        window().show();
        // Keys and focus changes need an active window.
        QApplication::setActiveWindow(&window());
        // The page is opened through its tab, as a user would, and the last check makes sure it is
        // really on view before a test begins.
        auto *tab = window().tabBarWidget()->findChild<QToolButton *>(QStringLiteral("tabANALOG"));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
        ASSERT_EQ(window().currentPage(), pagekit::Analog);
    }

    mainwindow::MainWindow &window() { return shown.window(); }
    // Looks into the window's own setup, not the local one built in SetUp(). Setters on the result
    // write through to it, which the report test relies on.
    setup::AnalogInput input(int channel) { return *window().state().setup().analogInputs().item(channel); }
    inputs::ui::AnalogInputPage &page()
    {
        return *dynamic_cast<inputs::ui::AnalogInputPage *>(window().pageAt(pagekit::Analog));
    }
    inputs::ui::AnalogDetailForm &form() { return page().form(); }
    inputs::ui::InputList *list() { return page().list(); }
    void clickChannel(int channel)
    {
        // On the row's description, where the user aims.
        const QModelIndex row = list()->model()->index(list()->indexOfTopLevelItem(list()->row(channel)), 2);
        // A row outside the visible part has no place to click, so it is scrolled into view before
        // its rectangle is asked for.
        list()->scrollTo(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(row).center());
        // Lets the page follow the new selection before the caller looks at the form.
        QCoreApplication::processEvents();
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_EQ(list()->selectedChannel(), channel);
    }
    // Key by key, as a keyboard with the euro sign types them.
    static void typeKeys(QWidget *focused, const QString &text)
    {
        for (const QChar c : text) {
            // keyClick() takes a plain char, so signs beyond ASCII are sent as hand-made events
            // below.
            if (c.unicode() < 128) {
                QTest::keyClick(focused, c.toLatin1());
                continue;
            }
            // The sign travels as the event's text; the key code does not matter to a line edit.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focused, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focused, &release);
        }
    }
    QString statusText() { return window().statusPanels()->panelText(QStringLiteral("TEXT")); }

    // The order of these members matters. The subsystems are joined before the window asks for
    // them and outlive it. The message list is declared before the guard, so the guard goes first
    // and the presenter is gone before the list it writes to.
    const JoinedSubsystems joined;
    testenv::PageWindow shown{app::programSubsystems()};
    QStringList shownMessages;
    common::SeamGuard presenterGuard;
};

TEST_F(AnalogPageInTheWindow, AClearedInputsRowShowsItsClearedDescription)
{
    clickChannel(3);
    // Delete acts on the list, so the list must have the focus.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(shownMessages.size(), 1) << "clearing asks first";
    EXPECT_FALSE(input(3).Active());
    EXPECT_TRUE(input(3).Description().isEmpty());
    // Column 2 holds the description. The row is checked apart from the setup because it could
    // still show the old text.
    EXPECT_TRUE(list()->row(3)->text(2).isEmpty()) << "the row shows the description it holds now";
    EXPECT_TRUE(form().description->text().isEmpty());
}

TEST_F(AnalogPageInTheWindow, AnEngineBusInputWithoutASignalShowsNoUnitsOfTheInputBefore)
{
    clickChannel(12);
    ASSERT_GT(form().signal->count(), 0) << "the catalogue lists engine-bus signals";
    form().signal->setFocus();
    // With no signal chosen yet, one Down picks an entry, and the input takes over that signal's
    // unit.
    QTest::keyClick(form().signal, Qt::Key_Down);
    ASSERT_GE(form().signal->currentIndex(), 0);
    const QString chosenUnits = input(12).Units().trimmed();
    ASSERT_FALSE(chosenUnits.isEmpty()) << "the chosen signal gave the input its unit";
    ASSERT_EQ(form().engineBusUnits->currentText(), chosenUnits);

    // Channel 13 is on the engine bus as well but has no signal. A form that skips the units box
    // in that case would still show those of channel 12.
    clickChannel(13);
    ASSERT_EQ(input(13).InputType(), inputs::J1939);
    EXPECT_EQ(form().signal->currentIndex(), -1);
    EXPECT_EQ(form().engineBusUnits->currentText(), input(13).Units().trimmed());
    EXPECT_NE(form().engineBusUnits->currentText(), chosenUnits);
}

TEST_F(AnalogPageInTheWindow, TypedOrPastedUnitsTheUnitCannotShowAreRefusedAndTheBoxShowsWhatIsStored)
{
    clickChannel(3);
    QLineEdit *units = form().units->lineEdit();
    units->setFocus();
    units->selectAll();
    // Selecting the text first makes the typing replace "C". The keys then give m, a refused sign,
    // 3 and x, which leaves "m3x".
    typeKeys(units, QStringLiteral("m€3x"));
    EXPECT_EQ(input(3).Units(), "m3x") << "the sign the unit cannot show is not taken";
    EXPECT_EQ(units->text(), input(3).Units());
    EXPECT_TRUE(statusText().contains(QStringLiteral("cannot show"))) << qPrintable(statusText());

    // A paste is refused whole.
    units->selectAll();
    // Emptied so that the text found below must come from the paste and not from the typing before
    // it.
    window().statusPanels()->setStatusText(QString());
    QApplication::clipboard()->setText(QStringLiteral("m€3x"));
    QTest::keyClick(units, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input(3).Units(), "m3x");
    EXPECT_EQ(units->text(), "m3x");
    EXPECT_TRUE(statusText().contains(QStringLiteral("cannot show"))) << qPrintable(statusText());
}

TEST_F(AnalogPageInTheWindow, TheFormKeepsStillBesideDescriptionsShownWholeWhateverInputIsOnView)
{
    // Channel 3's description is measured on every turn, whichever input is clicked, since a form
    // that grows would take width from the list.
    const QModelIndex description = list()->model()->index(list()->indexOfTopLevelItem(list()->row(3)), 2);
    const auto shownWhole = [&] {
        // Item views keep this margin free on both sides of a cell's text, so it comes off the
        // width twice.
        const int margin = list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1;
        const QString text = description.data().toString();
        const int room = list()->visualRect(description).width() - 2 * margin;
        // Eliding returns the text unchanged exactly when it fits.
        return list()->fontMetrics().elidedText(text, Qt::ElideRight, room) == text;
    };
    // Negative until the first channel has been measured; its value is then the mark for the
    // others.
    int formLeft = -1;
    // A terminal input with limits, an RPM-dependent one, an engine-bus one,
    // one without a signal, an empty one.
    for (const int channel : {3, 7, 12, 13, 1}) {
        SCOPED_TRACE(channel);
        clickChannel(channel);
        const int left = form().mapTo(&window(), QPoint()).x();
        if (formLeft < 0)
            formLeft = left;
        EXPECT_EQ(left, formLeft) << "the form moves with the input on view";
        EXPECT_TRUE(shownWhole()) << "the list elides " << qPrintable(description.data().toString());
    }
}

// The user chooses an engine-bus signal for the input on view by keys in
// the signal list.
void chooseSignalByKeys(QComboBox *signal, const QString &name)
{
    signal->setFocus();
    // Home makes the search start at the first entry whatever was chosen before.
    QTest::keyClick(signal, Qt::Key_Home);
    // The number of presses is bounded by the number of entries, so a name that is missing ends
    // the loop. The function does not report this; a caller has to check the current text.
    for (int presses = 0; presses < signal->count() && !signal->currentText().startsWith(name); ++presses)
        QTest::keyClick(signal, Qt::Key_Down);
}

TEST_F(AnalogPageInTheWindow, TheReportPrintsAnEngineBusInputsRangeAndLimitsAsThePageShowsThem)
{
    clickChannel(12);
    chooseSignalByKeys(form().signal, QStringLiteral("Engine Coolant Temperature"));
    ASSERT_TRUE(form().signal->currentText().startsWith(QStringLiteral("Engine Coolant Temperature")));
    // 110 and 120 degrees, stored counted from the signal's offset of -40.
    auto in = input(12);
    // Stored values are tenths counted from the offset: (110 + 40) * 10 = 1500 for the warning and
    // (120 + 40) * 10 = 1600 for the alarm.
    ASSERT_TRUE(in.SetAction(inputs::WarningAndAlarm) && in.SetLimit(1, 1500) && in.SetLimit(0, 1600));
    // The limits were set behind the form's back; leaving the input and coming back makes the form
    // load them.
    clickChannel(13);
    clickChannel(12);
    const QString units = QLatin1Char(' ') + input(12).Units();
    const QString sensorMin = form().sensorMin->text();
    ASSERT_TRUE(sensorMin.startsWith(QStringLiteral("-40"))) << qPrintable(sensorMin);
    // The alarm limit has two boxes, of which the visible one is read.
    const QString alarmLimit =
        form().limit[0]->isVisible() ? form().limit[0]->text() : form().limit[2]->text();
    ASSERT_TRUE(alarmLimit.startsWith(QStringLiteral("120"))) << qPrintable(alarmLimit);

    report::ReportSources sources;
    sources.setup = &window().state().setup();
    sources.catalogue = window().state().catalogue();
    report::ReportDocument doc;
    doc.setPageSize(11906, 16838);
    ASSERT_TRUE(report::buildReport(doc, sources).isOk());
    const QString dump = doc.textDump();
    // The dump separates a row's cells with a bar. The expected rows are built from the form's own
    // texts, so page and report must agree to the letter, unit included.
    for (const QString &row : {QStringLiteral("Sensor Min|") + sensorMin + units,
                               QStringLiteral("Sensor Max|") + form().sensorMax->text() + units,
                               QStringLiteral("Warning Limit|") + form().limit[1]->text() + units,
                               QStringLiteral("Alarm Limit|") + alarmLimit + units})
        EXPECT_TRUE(dump.contains(row)) << "the report lacks " << qPrintable(row);
}

TEST_F(AnalogPageInTheWindow, AnInputTurnedEngineBusShowsItsOwnUnitsNotThoseOfTheInputBefore)
{
    window().state().setExpertMode(true); // no jumper notices on the way
    clickChannel(12);
    chooseSignalByKeys(form().signal, QStringLiteral("Engine Coolant Temperature"));
    const QString signalUnits = input(12).Units().trimmed();
    ASSERT_EQ(form().engineBusUnits->currentText(), signalUnits);

    clickChannel(7);
    // If the input were on the engine bus already, the choice below would change nothing and prove
    // nothing.
    ASSERT_NE(input(7).InputType(), inputs::J1939);
    const int j1939 = form().inputType->findData(inputs::J1939);
    ASSERT_GE(j1939, 0) << "channel 7 may read the engine bus";
    form().inputType->setFocus();
    // Steps by single keys towards the wanted entry from either side, with the number of entries
    // as the upper bound.
    for (int presses = 0; presses < form().inputType->count() && form().inputType->currentIndex() != j1939;
         ++presses)
        QTest::keyClick(form().inputType,
                        form().inputType->currentIndex() < j1939 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(input(7).InputType(), inputs::J1939);
    ASSERT_TRUE(form().engineBusUnits->isVisible());
    // Channel 12's unit must not be left in the box that has just appeared; the next line checks
    // that channel 7's own unit is there.
    EXPECT_NE(form().engineBusUnits->currentText(), signalUnits);
    EXPECT_EQ(form().engineBusUnits->currentText(), input(7).Units().trimmed());
}

TEST_F(AnalogPageInTheWindow, APastedDescriptionLosesOnlyWhatTheUnitCannotShowAndSaysSo)
{
    clickChannel(3);
    QLineEdit *description = form().description;
    window().statusPanels()->setStatusText(QString());
    // Unlike pasted units, a pasted description is taken without the offending sign.
    pasteOver(description, QStringLiteral("Pump\u20acRoom"));
    EXPECT_EQ(description->text(), "PumpRoom");
    EXPECT_EQ(input(3).Description(), "PumpRoom");
    // The status bar names the sign that was dropped.
    EXPECT_TRUE(statusText().contains(QStringLiteral("\u20ac"))) << qPrintable(statusText());
}

TEST_F(AnalogPageInTheWindow, RefusedUnitsAreToldInThePagesWords)
{
    clickChannel(3);
    // Taking out the euro sign would have stored "m3"; the unchanged "C" shows that the paste was
    // refused as a whole.
    pasteOver(form().units->lineEdit(), QStringLiteral("m\u20ac3"));
    EXPECT_EQ(input(3).Units(), "C");
    // The user should read about units, not the name of a class in the program.
    EXPECT_FALSE(statusText().contains(QStringLiteral("AnalogInput"))) << qPrintable(statusText());
    EXPECT_TRUE(statusText().contains(QStringLiteral("units"))) << qPrintable(statusText());
}

} // namespace
