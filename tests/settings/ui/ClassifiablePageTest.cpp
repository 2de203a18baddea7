// The Classifiable check box on the Main page: locked while inputs rule the
// project out, and a tick refused with the channels that forbid it.

#include "MainPageFixture.h"

#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

constexpr int kAbove = 0, kBelow = 1;

class MainPageClassifiable : public MainPageFixture {
protected:
    void switchInput(int channel, bool active, int action)
    {
        setup::SwitchInput input = *project().switchInputs().item(channel);
        input.SetActive(active);
        input.SetAction(action);
        input.SetBrokenWireDetection(false);
    }
    void analogInput(int channel, bool active, int action, int direction)
    {
        setup::AnalogInput input = *project().analogInputs().item(channel);
        input.SetActive(active);
        input.SetAction(action);
        input.SetActionDirection(direction);
    }
    void inputsChanged() { emit host.notifications().classifiableInputsChanged(); }
    // The user clears the box (a new setup has it ticked) and ticks it again.
    void tickAfresh()
    {
        QCheckBox *box = form().classifiable;
        if (box->isChecked())
            box->click();
        ASSERT_FALSE(main().Classifiable());
        box->click();
    }
    QCheckBox *box() { return form().classifiable; }
};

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

    analogInput(2, true, 3, kBelow);
    analogInput(4, true, 3, kBelow);
    inputsChanged();
    EXPECT_EQ(box()->toolTip(), "Disabled due to Switch Input Channel 3 and Analog Input Channels 2, 4");

    switchInput(3, false, 3);
    analogInput(2, false, 3, kBelow);
    analogInput(4, false, 3, kBelow);
    inputsChanged();
    EXPECT_TRUE(page->classifiableEligible());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_FALSE(box()->isChecked()) << "unlocking does not tick it";
    EXPECT_FALSE(form().classifiableNotice->isVisibleTo(page->widget()));
}

TEST_F(MainPageClassifiable, TheBoxIsUsableOnlyWhileTheMainPageIsOnView)
{
    host.page = pagekit::Analog;
    inputsChanged();
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_TRUE(main().Classifiable());
    host.page = pagekit::Main;
    ASSERT_TRUE(page->refresh(project()));
    EXPECT_TRUE(box()->isEnabled());
}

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
        pagekit::FillingScope filling(host.state());
        emit host.notifications().classifiableRuledOut();
        EXPECT_FALSE(page->classifiableEligible());
        EXPECT_FALSE(box()->isEnabled());
        EXPECT_FALSE(box()->isChecked());
        EXPECT_TRUE(main().Classifiable()) << "nothing is stored while the pages are filled";
    }
    showProject();
    EXPECT_TRUE(page->classifiableEligible()) << "the inputs rule nothing out";
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_TRUE(box()->isChecked());
}

TEST_F(MainPageClassifiable, AnAnalogShutdownAboveTheLimitRefusesTheTick)
{
    analogInput(5, true, 3, kAbove);
    inputsChanged();
    EXPECT_TRUE(page->classifiableEligible());
    tickAfresh();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, 168);
    EXPECT_EQ(host.messages[0].args, QStringList({"5", ""}));
    EXPECT_EQ(host.messages[0].style, common::messages::OkOnly | common::messages::Exclamation);
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(main().Classifiable());
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "");
}

TEST_F(MainPageClassifiable, ARefusalBySwitchInputsAloneNamesThem)
{
    switchInput(2, false, 3);
    inputsChanged();
    EXPECT_TRUE(box()->isEnabled());
    tickAfresh();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, 168);
    EXPECT_EQ(host.messages[0].args, QStringList({"", "2"}));
    EXPECT_FALSE(main().Classifiable());
    const QString shown = common::messages::getMessageTextArgs(168, host.messages[0].args);
    EXPECT_TRUE(shown.contains("Switch Input Channels concerned: 2")) << shown.toStdString();
}

TEST_F(MainPageClassifiable, ATickClearsTheShutdownsOfInactiveAnalogInputs)
{
    analogInput(6, false, 3, kAbove);
    analogInput(7, false, 5, kAbove);
    analogInput(8, false, 8, kAbove);
    QSignalSpy redraw(&host.notifications(), &pagekit::Notifications::analogRowsChanged);
    tickAfresh();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_TRUE(main().Classifiable());
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "Classifiable");
    for (int channel : {6, 7, 8})
        EXPECT_EQ(project().analogInputs().item(channel)->Action(), 0) << channel;
    EXPECT_EQ(redraw.size(), 1);
}

} // namespace
