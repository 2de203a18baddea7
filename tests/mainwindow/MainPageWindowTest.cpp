// The Main page and the page frame inside the whole program window, driven
// with the mouse and the keyboard: the Classifiable box as the Main page
// comes into view, what showing or opening a project checks (nothing), a project whose
// operation mode has no entry, the display light delay as typed, and the Classifiable
// status panel while the user looks through the pages.
#include "ProgramWindowFixture.h"
#include "Samples.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include "common/Messages.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/TabBar.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "settings/ui/BatteryPage.h"
#include "settings/ui/MainPage.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Adds a short way to the controls of the Main page, so that the tests can compare what the page
// shows with what the project holds.
class MainPageInTheWindow : public ProgramWindowFixture {
protected:
    const settings::ui::MainPageForm &mainForm()
    {
        return dynamic_cast<settings::ui::MainPage *>(window().pageAt(pagekit::Main))->form();
    }
};

// The notice why Classifiable is locked takes the width of its frame and
// so a line or two, not a narrow column that pushes the frame down.
TEST_F(MainPageInTheWindow, TheClassifiableNoticeTakesTheWidthOfItsFrame)
{
    // Three switch inputs and four analog inputs are set up so that Classifiable is locked and the
    // notice has something to say.
    setup::Setup locked = setup::Setup::newWithDefaults();
    for (const int channel : {3, 4, 5}) {
        auto sw = *locked.switchInputs().item(channel);
        // The setters report whether they took the value; one refusal stops the test here, before
        // a project that does not lock the box could mislead it.
        ASSERT_TRUE(sw.SetActive(true) && sw.SetAction(3) && sw.SetBrokenWireDetection(false));
    }
    for (const int channel : {2, 4, 6, 7}) {
        auto in = *locked.analogInputs().item(channel);
        ASSERT_TRUE(in.SetActive(true) && in.SetAction(3) && in.SetActionDirection(1));
    }
    ASSERT_TRUE(showProject(locked));
    clickTab("MAIN");
    // Lets the pending layout work finish, so that the widths and heights measured below are
    // final.
    QApplication::processEvents();
    QLabel *text = mainForm().classifiableNoticeText;
    ASSERT_TRUE(text->isVisible());
    ASSERT_TRUE(text->text().startsWith(QStringLiteral("Disabled due to"))) << qPrintable(text->text());
    // The text is measured in the coordinates of the frame around the box, however deep it lies
    // inside.
    QWidget *frame = mainForm().classifiable->parentWidget();
    // A few pixels of the frame's margin aside, the text reaches its right edge.
    const int textRight = text->mapTo(frame, QPoint(text->width(), 0)).x();
    // With a right edge at 500 px the text has to reach at least 476.
    EXPECT_GE(textRight, frame->contentsRect().right() - 24)
        << "the notice ends at " << textRight << " px in a frame of " << frame->width();
    // The limit is the height the text needs at 48 px less than the width of the frame. A narrow
    // column breaks into more lines and comes out taller.
    EXPECT_LE(text->height(), text->heightForWidth(frame->contentsRect().width() - 48))
        << "the notice runs over " << text->height() << " px";
}

// Leaving the page and coming back must neither lock nor clear the box of a default project.
TEST_F(MainPageInTheWindow, TheClassifiableBoxIsEnabledWheneverTheMainPageComesBackIntoView)
{
    ASSERT_TRUE(mainForm().classifiable->isEnabled());
    clickTab("STANDBY");
    EXPECT_EQ(window().currentPage(), pagekit::Standby);
    clickTab("MAIN");
    EXPECT_EQ(window().currentPage(), pagekit::Main);
    EXPECT_TRUE(mainForm().classifiable->isEnabled());
    EXPECT_TRUE(mainForm().classifiable->isChecked());
}

TEST_F(MainPageInTheWindow, LookingThroughThePagesKeepsTheClassifiablePanelOnViewAndTheProjectUnchanged)
{
    ASSERT_TRUE(showProject(samples::setupFromData(samples::populatedData())));
    // The sample has to start out Classifiable, otherwise the checks below would say nothing about
    // looking through the pages.
    ASSERT_TRUE(project().mainSettings().Classifiable());
    // Clears the mark first, so that a change seen later can only come from going through the
    // pages.
    project().clearChanged();
    // Starts and ends on the Main page, so that both showing it and returning to it after the
    // input pages are covered.
    for (const char *key : {"MAIN", "DIGITAL", "ADDITIONAL", "ANALOG", "MAIN"}) {
        SCOPED_TRACE(key);
        clickTab(key);
        // Right after the click and once the event loop has turned, as the user sees it.
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            // Looked up again on each turn, so that a panel replaced in the meantime is the one
            // that gets checked.
            auto *panel = window().statusPanels()->findChild<QLabel *>(QStringLiteral("panelCLASSIFIABLE"));
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(panel->text(), "Classifiable");
            EXPECT_TRUE(project().mainSettings().Classifiable());
            EXPECT_FALSE(project().changed());
            // Separates the two turns: the first looks right after the click, the second after the
            // waiting events have run.
            QApplication::processEvents();
        }
    }
}

TEST_F(MainPageInTheWindow, FileNewAfterAProjectThatCannotBeClassifiableShowsTheFlagAsTheSetupHoldsIt)
{
    // A shutdown on switch input 1 without broken-wire detection rules Classifiable out.
    setup::Setup offending = setup::Setup::newWithDefaults();
    auto in = *offending.switchInputs().item(1);
    ASSERT_TRUE(in.SetActive(true) && in.SetAction(3) && in.SetBrokenWireDetection(false));
    ASSERT_TRUE(showProject(offending));
    // The box has to be off here, or its being on after File New would prove nothing.
    ASSERT_FALSE(mainForm().classifiable->isChecked());
    project().clearChanged(); // as saved: File New asks nothing
    window().runCommand(QStringLiteral("FileNew"));
    // The setup and the box are checked apart: a box left over from the project before would still
    // be off while the new setup holds the flag.
    ASSERT_TRUE(project().mainSettings().Classifiable());
    EXPECT_TRUE(mainForm().classifiable->isChecked());
    EXPECT_TRUE(mainForm().classifiable->isEnabled());

    // The first input edit keeps the flag: channel 2 picked in the list, then switched on.
    clickTab("DIGITAL");
    auto *switches = dynamic_cast<inputs::ui::SwitchInputPage *>(window().pageAt(pagekit::Digital));
    ASSERT_NE(switches, nullptr);
    inputs::ui::InputList *list = switches->list();
    // visualItemRect gives a place in the viewport, so the row has to be scrolled into view or the
    // click would miss it.
    list->scrollToItem(list->row(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(2)).center());
    QApplication::processEvents();
    QCheckBox *active = switches->form().active;
    ASSERT_TRUE(active->isEnabled()) << "a row is selected";
    // Clicks half the height in from the left edge, which is on the box itself; the middle of a
    // wide check box can lie beyond its label.
    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(active->height() / 2, active->height() / 2));
    ASSERT_TRUE(active->isChecked()) << "the click reached the box";
    // Read from the project, since the edit is made on another page than the one with the
    // Classifiable box.
    EXPECT_TRUE(project().mainSettings().Classifiable());
}

// A project put on view by the program is not checked, even if it holds a value that the page
// refuses when the user leaves.
TEST_F(MainPageInTheWindow, ShowingAProjectChecksNoPage)
{
    for (const int coded : {1, 255}) {
        SCOPED_TRACE(coded);
        setup::Setup lightNeverOff = setup::Setup::newWithDefaults();
        ASSERT_TRUE(lightNeverOff.mainSettings().SetLCDLightDelay(coded));
        ASSERT_TRUE(showProject(lightNeverOff));
        EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
    }
    // Leaving the page is the user's: that checks it, once.
    clickTab("STANDBY");
    // The project on view is the last of the loop, coded 255. Its one message also keeps the user
    // on the Main page.
    EXPECT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(window().currentPage(), pagekit::Main);
}

TEST_F(MainPageInTheWindow, AProjectShownWhileTheBatteryPageHoldsARefusedValueAsksNothing)
{
    clickTab("BATTERY");
    ASSERT_EQ(window().currentPage(), pagekit::Battery);
    auto *battery = dynamic_cast<settings::ui::BatteryPage *>(window().pageAt(pagekit::Battery));
    // Leaves a value the page refuses in the box, with the page still on view when the next
    // project arrives.
    typeInto(battery->form().alarm, "99");
    ASSERT_TRUE(showProject(setup::Setup::newWithDefaults()));
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
    // The refused 99 has given way to the value of the new project.
    EXPECT_EQ(battery->form().alarm->text(), "25.5");
}

TEST_F(MainPageInTheWindow, FileOpenWhileTheBatteryPageHoldsARefusedValueAsksNothingAndShowsTheFile)
{
    setup::Setup onDisk = setup::Setup::newWithDefaults();
    // Differs from the 25.5 of a default project, so the value seen later can only come from the
    // file. 24 is exact in binary, so it can be compared with ==.
    ASSERT_TRUE(onDisk.batterySettings().SetLowBatteryVoltage(24.0f));
    const QString path = testenv::makeTempDir() + QStringLiteral("/opened.pwf3");
    ASSERT_TRUE(onDisk.saveFile(path));

    clickTab("BATTERY");
    ASSERT_EQ(window().currentPage(), pagekit::Battery);
    auto *battery = dynamic_cast<settings::ui::BatteryPage *>(window().pageAt(pagekit::Battery));
    typeInto(battery->form().alarm, "99");
    // Opens the file as a user does from the keyboard, with the refused 99 still in the box.
    openWithShortcut(path);

    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
    // The title, the setup and the box are checked in turn, as each could still hold the state
    // from before the file was opened.
    EXPECT_EQ(window().windowTitle(), "Parvel R3 - opened.pwf3");
    EXPECT_EQ(project().batterySettings().LowBatteryVoltage(), 24.0f);
    EXPECT_EQ(battery->form().alarm->value(), 24.0);
}

// Showing a project has to reset what depends on the mode even if its mode is unknown; otherwise
// the tab or the emergency state of the project before would stay.
TEST_F(MainPageInTheWindow, AProjectWhoseModeHasNoEntryKeepsNothingOfThePreviousMode)
{
    setup::Setup unknownMode = setup::Setup::newWithDefaults();
    ASSERT_TRUE(unknownMode.mainSettings().SetOperationMode(7));
    // Each earlier mode leaves a trace of its own: 2 brings the FUEL tab, 3 the emergency state.
    for (const int previous : {2, 3}) {
        SCOPED_TRACE(previous);
        setup::Setup before = setup::Setup::newWithDefaults();
        ASSERT_TRUE(before.mainSettings().SetOperationMode(previous));
        ASSERT_TRUE(showProject(before));
        // Makes sure the trace is there first, so that its absence later means it was removed.
        ASSERT_EQ(window().tabBarWidget()->hasItem(QStringLiteral("FUEL")), previous == 2);
        ASSERT_EQ(window().state().emergency(), previous == 3);
        ASSERT_TRUE(showProject(unknownMode));
        EXPECT_FALSE(window().tabBarWidget()->hasItem(QStringLiteral("FUEL")));
        EXPECT_FALSE(window().state().emergency());
        EXPECT_EQ(window().statusPanels()->panelText(QStringLiteral("MODE")), QString());
        // -1 is the combo box's index for no entry chosen, so no mode is shown that the project
        // does not have.
        EXPECT_EQ(mainForm().operationMode->currentIndex(), -1);
    }
}

TEST_F(MainPageInTheWindow, ALightDelayTypedOutsideItsScaleIsCodedAtOnceAndNamedOnLeaving)
{
    QComboBox *scale = mainForm().lightDelayScale;
    scale->setFocus();
    // Home picks the first entry, whichever one the project had set.
    QTest::keyClick(scale, Qt::Key_Home); // "Minutes"
    ASSERT_EQ(scale->currentText(), "Minutes");
    // 60 lies one above the highest value allowed, 59.
    typeInto(mainForm().lightDelay, "60");
    // The project already holds the code, 61 for the 60 typed, before the page is left. The
    // refusal comes later and does not hold back the value.
    EXPECT_EQ(project().mainSettings().LCDLightDelay(), 61);
    clickTab("STANDBY");
    EXPECT_EQ(window().currentPage(), pagekit::Main);
    ASSERT_EQ(shownMessages.size(), 1);
    // The message names the limits of the scale in use, 1 and 59 for minutes.
    EXPECT_EQ(shownMessages.first(), common::messages::getMessageText(812, 1, 59));
}

} // namespace
