// The Classifiable check box on the Main page: locked while inputs rule the
// project out, and a tick refused with the channels that forbid it.

#include "MainPageFixture.h"

#include "common/Messages.h"
#include "inputs/AnalogInputRules.h"
#include "pagekit/Notifications.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Helpers that put inputs into a chosen state and tell the page about it. There are two levels:
// some inputs lock the box outright, others leave it usable but refuse the tick.
class MainPageClassifiable : public MainPageFixture {
protected:
    // The local object acts as a view of the channel: the tests rely on its setters reaching the
    // project.
    void switchInput(int channel, bool active, int action)
    {
        setup::SwitchInput input = *project().switchInputs().item(channel);
        input.SetActive(active);
        input.SetAction(action);
        // With broken wire detection off, a shutdown on this channel counts as unsupervised.
        input.SetBrokenWireDetection(false);
    }
    void analogInput(int channel, bool active, int action, int direction)
    {
        setup::AnalogInput input = *project().analogInputs().item(channel);
        input.SetActive(active);
        input.SetAction(action);
        input.SetActionDirection(direction);
    }
    // Changing an input does not reach the page by itself; this notification makes it look at the
    // inputs again.
    void inputsChanged() { emit host.notifications().classifiableInputsChanged(); }
    // The user clears the box (a new setup has it ticked) and ticks it again.
    void tickAfresh()
    {
        QCheckBox *box = form().classifiable;
        if (box->isChecked())
            box->click();
        // Makes sure the box is clear and stored as such, so that the next click is a tick and not
        // an untick.
        ASSERT_FALSE(main().Classifiable());
        box->click();
    }
    QCheckBox *box() { return form().classifiable; }
};

// Goes from unlocked to locked and back. Locking also clears the tick, the stored setting and the
// status panel, and the reason appears both as the tool tip and in the notice.
TEST_F(MainPageClassifiable, AnUnsupervisedShutdownLocksTheBox)
{
    switchInput(3, true, 3);
    inputsChanged();
    EXPECT_FALSE(page->classifiableEligible());
    EXPECT_EQ(box()->toolTip(), "Disabled due to Switch Input Channel 3");
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_FALSE(main().Classifiable());
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "");
    EXPECT_TRUE(form().classifiableNotice->isVisibleTo(page->widget()));
    EXPECT_EQ(form().classifiableNoticeText->text(), box()->toolTip());

    // Two analog channels join the switch input, which checks the plural "Channels", the comma
    // between numbers and the "and" between the two kinds.
    analogInput(2, true, 3, inputs::kBelowLimit);
    analogInput(4, true, 3, inputs::kBelowLimit);
    inputsChanged();
    EXPECT_EQ(box()->toolTip(), "Disabled due to Switch Input Channel 3 and Analog Input Channels 2, 4");

    // The shutdown action stays set; making the channels inactive is enough to lift the lock.
    switchInput(3, false, 3);
    analogInput(2, false, 3, inputs::kBelowLimit);
    analogInput(4, false, 3, inputs::kBelowLimit);
    inputsChanged();
    EXPECT_TRUE(page->classifiableEligible());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_FALSE(box()->isChecked()) << "unlocking does not tick it";
    EXPECT_FALSE(form().classifiableNotice->isVisibleTo(page->widget()));
}

// Being on another page only disables the box and keeps the stored tick, whereas an input that
// rules the project out clears it.
TEST_F(MainPageClassifiable, TheBoxIsUsableOnlyWhileTheMainPageIsOnView)
{
    host.page = pagekit::Analog;
    inputsChanged();
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_TRUE(main().Classifiable());
    host.page = pagekit::Main;
    // The change of page number is noticed at the next refresh, not by itself.
    ASSERT_TRUE(page->refresh(project()));
    EXPECT_TRUE(box()->isEnabled());
}

// showProject runs inside a FillingScope, so the box is cleared and locked while the setup keeps
// its value. The same check outside the scope, set off by the notification, does store the change.
TEST_F(MainPageClassifiable, ShowingAnIneligibleProjectStoresNothingWhileFilling)
{
    switchInput(9, true, 3);
    showProject();
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_TRUE(main().Classifiable()) << "the pages were being filled";
    inputsChanged();
    EXPECT_FALSE(main().Classifiable());
}

TEST_F(MainPageClassifiable, AnOldProjectFileLocksTheBoxUntilItsInputsAreLookedAt)
{
    {
        // The block ends the scope before showProject opens its own.
        pagekit::FillingScope filling(host.state());
        emit host.notifications().classifiableRuledOut();
        EXPECT_FALSE(page->classifiableEligible());
        EXPECT_FALSE(box()->isEnabled());
        EXPECT_FALSE(box()->isChecked());
        EXPECT_TRUE(main().Classifiable()) << "nothing is stored while the pages are filled";
    }
    // The project has no offending input, so showing it replaces the earlier ruling with the
    // result of a real look at the inputs.
    showProject();
    EXPECT_TRUE(page->classifiableEligible()) << "the inputs rule nothing out";
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_TRUE(box()->isChecked());
}

// A shutdown above the limit, unlike one below it, leaves the box usable; the refusal comes only
// at the tick and leaves the box and the setting clear.
TEST_F(MainPageClassifiable, AnAnalogShutdownAboveTheLimitRefusesTheTick)
{
    analogInput(5, true, 3, inputs::kAboveLimit);
    inputsChanged();
    EXPECT_TRUE(page->classifiableEligible());
    tickAfresh();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    const QString shown = host.fixedMessages[0].text;
    // Only the first line of message 168 is compared, because the page puts its own channel list
    // at the end of the text.
    EXPECT_TRUE(shown.startsWith(common::messages::loadMessage(168).section(QLatin1Char('\n'), 0, 0)))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("\nAnalog Input Channel concerned: 5")) << shown.toStdString();
    EXPECT_EQ(host.fixedMessages[0].style, common::messages::OkOnly | common::messages::Exclamation);
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(main().Classifiable());
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "");
}

TEST_F(MainPageClassifiable, ARefusalBySwitchInputsAloneNamesThem)
{
    // An inactive switch input with a shutdown action does not lock the box, but it still stands
    // in the way of the tick.
    switchInput(2, false, 3);
    inputsChanged();
    EXPECT_TRUE(box()->isEnabled());
    tickAfresh();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_FALSE(main().Classifiable());
    const QString shown = host.fixedMessages[0].text;
    EXPECT_TRUE(shown.endsWith("\n\nSwitch Input Channel concerned: 2")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Analog Input Channel")) << "no analog channel is concerned";
}

// For inactive analog inputs the tick goes through and resets the actions 3, 5 and 8 to 0, where
// an inactive switch input would have refused it.
TEST_F(MainPageClassifiable, ATickClearsTheShutdownsOfInactiveAnalogInputs)
{
    analogInput(6, false, 3, inputs::kAboveLimit);
    analogInput(7, false, 5, inputs::kAboveLimit);
    analogInput(8, false, 8, inputs::kAboveLimit);
    QSignalSpy redraw(&host.notifications(), &pagekit::Notifications::analogRowsChanged);
    tickAfresh();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_TRUE(main().Classifiable());
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "Classifiable");
    for (int channel : {6, 7, 8})
        EXPECT_EQ(project().analogInputs().item(channel)->Action(), 0) << channel;
    // The three cleared channels lead to one redraw together, not one each.
    EXPECT_EQ(redraw.size(), 1);
}

} // namespace
