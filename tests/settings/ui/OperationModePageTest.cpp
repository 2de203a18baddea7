// Choosing the operation mode: Emergency converts shutdowns only when it is
// entered, the status bar names the mode, and only Propulsion has a fuel tab.

#include "MainPageFixture.h"

#include "pagekit/Notifications.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

// Every test starts with four inputs set to the shutdown actions 3, 3, 5 and 8, which Emergency
// must turn into 2, 2, 4 and 6. The actions go straight into the setup, after the base class has
// prepared it, so no page control takes part.
class MainPageOperationMode : public MainPageFixture {
protected:
    void SetUp() override
    {
        MainPageFixture::SetUp();
        project().switchInputs().item(4)->SetAction(3);
        project().analogInputs().item(1)->SetAction(3);
        project().analogInputs().item(2)->SetAction(5);
        project().analogInputs().item(3)->SetAction(8);
    }
    // Reads the actions afresh on each call, in the order of the two lists below: switch input 4,
    // then analog inputs 1, 2 and 3.
    QList<int> actions()
    {
        return {
            int(project().switchInputs().item(4)->Action()), int(project().analogInputs().item(1)->Action()),
            int(project().analogInputs().item(2)->Action()), int(project().analogInputs().item(3)->Action())};
    }
    // The lists match position by position: 3 becomes 2, 5 becomes 4 and 8 becomes 6.
    const QList<int> shutdowns{3, 3, 5, 8};
    const QList<int> alarms{2, 2, 4, 6};
};

TEST_F(MainPageOperationMode, EnteringEmergencyTurnsShutdownsIntoAlarms)
{
    QSignalSpy changed(&host.notifications(), &pagekit::Notifications::operationModeChanged);
    choose(form().operationMode, "Emergency");
    EXPECT_EQ(main().OperationMode(), 3);
    EXPECT_TRUE(host.state().emergency());
    EXPECT_EQ(actions(), alarms);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toBool(), true);
    EXPECT_EQ(host.panels.value("MODE"), "Emergency");

    // Leaving Emergency converts nothing back.
    project().switchInputs().item(4)->SetAction(3);
    // Only the switch input was set back to 3, so 3, 2, 4, 6 shows both that leaving converts
    // nothing and that it restores nothing.
    choose(form().operationMode, "Auxiliary");
    EXPECT_FALSE(host.state().emergency());
    EXPECT_EQ(actions(), QList<int>({3, 2, 4, 6}));
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toBool(), false);
}

TEST_F(MainPageOperationMode, ModesOutsideEmergencyConvertNothing)
{
    QSignalSpy changed(&host.notifications(), &pagekit::Notifications::operationModeChanged);
    choose(form().operationMode, "Combined");
    choose(form().operationMode, "Auxiliary");
    choose(form().operationMode, "Propulsion");
    EXPECT_EQ(actions(), shutdowns);
    // The signal tells of entering or leaving Emergency, not of each choice of a mode, while the
    // status bar follows every choice.
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(host.panels.value("MODE"), "Propulsion");
}

TEST_F(MainPageOperationMode, ShowingAnEmergencySetupConvertsItsShutdowns)
{
    // The mode is written behind the page's back, so the conversion can only come from showing the
    // setup.
    main().SetOperationMode(3);
    showProject();
    EXPECT_TRUE(host.state().emergency());
    EXPECT_EQ(actions(), alarms);
    EXPECT_EQ(main().OperationMode(), 3);
}

TEST_F(MainPageOperationMode, OnlyPropulsionHasTheFuelTab)
{
    choose(form().operationMode, "Propulsion");
    // Choosing the mode already chosen must keep the tab.
    choose(form().operationMode, "Propulsion");
    EXPECT_TRUE(host.fuelTab);
    // Forgets earlier selections, so that the list holds only the one made when the tab goes away.
    host.selectedTabs.clear();
    choose(form().operationMode, "Combined");
    EXPECT_FALSE(host.fuelTab);
    EXPECT_EQ(host.selectedTabs, QStringList({"MAIN"}));
}

TEST_F(MainPageOperationMode, AShutdownThatBecameAnAlarmNoLongerLocksClassifiable)
{
    project().switchInputs().item(8)->SetActive(true);
    project().switchInputs().item(8)->SetAction(3);
    // The input was changed directly in the setup, so the page has to be told by hand to look at
    // it again.
    emit host.notifications().classifiableInputsChanged();
    EXPECT_FALSE(page->classifiableEligible());
    EXPECT_FALSE(form().classifiable->isEnabled());

    choose(form().operationMode, "Emergency");
    // No signal is sent by hand this time: the change of mode turns action 3 into 2, and the page
    // must unlock the box on its own.
    EXPECT_TRUE(page->classifiableEligible());
    EXPECT_TRUE(form().classifiable->isEnabled());
    EXPECT_EQ(form().classifiable->toolTip(), "");
}

} // namespace
