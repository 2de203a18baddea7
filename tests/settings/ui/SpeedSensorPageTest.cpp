// The Speed Sensor page: pickup rules, nominal and overspeed, captions,
// checks before leaving and stored values the lists cannot show.

#include "EnginePagesFixture.h"

#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "settings/SpeedSensorRules.h"
#include "settings/SpeedSensorRunSignals.h"
#include "settings/SpeedSensorWords.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

using SpeedSensorPageTest = EnginePagesFixture;

// Pins what a user sees before any edit; later tests build on these values, above all nominal
// 1500, overspeed 1725 and a second pickup that is not used.
TEST_F(SpeedSensorPageTest, NewSetupShowsTheDefaults)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    EXPECT_EQ(f.source[0]->currentText(), "Local at Terminal 5, 6");
    EXPECT_EQ(f.sender[0]->currentText(), "Pickup At Flywheel");
    EXPECT_EQ(f.pulses[0]->text(), "150");
    // The ampersand marks the access key and is part of the label's text, so it has to be in the
    // comparison.
    EXPECT_EQ(f.pulsesLabel[0]->text(), "P&ulses/Revolution:");
    EXPECT_EQ(f.source[1]->currentText(), "Not used");
    EXPECT_FALSE(f.pickupSettings[1].isEnabled());
    EXPECT_EQ(f.ready->text(), "1410");
    EXPECT_EQ(f.nominal->text(), "1500");
    EXPECT_EQ(f.nominalLabel->text(), "&Nominal Speed:");
    EXPECT_EQ(f.overspeed->text(), "1725");
    // The overspeed lies 225 above the nominal 1500, and 225 / 1500 is 15.0 %.
    EXPECT_EQ(f.overspeedCaption->text(), "RPM (15.0%) after");
    EXPECT_EQ(f.delay->text(), "0.1");
    EXPECT_EQ(f.delayUnit->text(), "Seconds");
    EXPECT_EQ(f.runAt->text(), "400");
    EXPECT_EQ(f.runDelay->text(), "60");
    EXPECT_EQ(f.runDelayUnit->text(), "Seconds");
    // The order matters: choosing "Not used" stores 0 and "Read From J1939" stores 2, their places
    // in this list.
    EXPECT_EQ(entries(f.source[0]),
              QStringList({"Not used", "Local at Terminal 5, 6", "Read From J1939", "Read From J1587"}));
    EXPECT_TRUE(speed->validate());
}

TEST_F(SpeedSensorPageTest, RaisingTheNominalSpeedRaisesTheOverspeedAndItsMinimum)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // The overspeed of 1725 would now lie below the nominal speed, so it is lifted to 1800, and
    // its percentage drops to 0.0.
    typeInto(f.nominal, "1800");
    EXPECT_EQ(f.overspeed->text(), "1800");
    EXPECT_EQ(f.overspeedCaption->text(), "RPM (0.0%) after");
    EXPECT_EQ(f.overspeed->minimum(), 1800);
    EXPECT_EQ(project().speedSensorSettings().NominalSpeed(), 1800);
    EXPECT_EQ(project().speedSensorSettings().Overspeed(), 1800);
    // The minimum moved up with the nominal speed, so 1700 is refused and the stored 1800 stays.
    // The status text names the new lower limit, not the 1500 it started with.
    typeInto(f.overspeed, "1700");
    EXPECT_EQ(project().speedSensorSettings().Overspeed(), 1800) << "below the nominal speed";
    EXPECT_EQ(host.statusTexts.last(),
              "Overspeed must be greater than Nominal/Max (1800) but not greater than 7500 RPM!");
}

TEST_F(SpeedSensorPageTest, PickupOneReadFromJ1939LeavesPickupTwoUnused)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // The second pickup first gets a source of its own, so that there is something to clear. The
    // value goes into the setup and reaches the controls by showing it again.
    ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(1, 1));
    showProject();
    EXPECT_TRUE(f.pickupSettings[1].isEnabled());
    choose(f.source[0], "Read From J1939");
    EXPECT_EQ(f.source[1]->currentText(), "Not used");
    EXPECT_FALSE(f.pickupTwo.isEnabled());
    EXPECT_FALSE(f.pickupSettings[0].isEnabled());
    EXPECT_EQ(project().speedSensorSettings().PickupSource(0), 2);
    // The source is cleared in the setup as well as in the list, so the second pickup does not
    // come back when the setup is shown again.
    EXPECT_EQ(project().speedSensorSettings().PickupSource(1), 0);
}

TEST_F(SpeedSensorPageTest, OtherPickupOneSourcesKeepPickupTwo)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(1, 1));
    showProject();
    // J1587 closes the second pickup's controls as J1939 does, but its stored source stays 1.
    // Being disabled and being cleared are separate effects.
    choose(f.source[0], "Read From J1587");
    EXPECT_FALSE(f.pickupTwo.isEnabled());
    EXPECT_EQ(project().speedSensorSettings().PickupSource(1), 1);
}

TEST_F(SpeedSensorPageTest, TimingGearCountsTeeth)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // The same box counts teeth or pulses, depending on the sender, so its caption follows the
    // choice. U is the access key in both captions.
    choose(f.sender[0], "Pickup At Timing Gear");
    EXPECT_EQ(f.pulsesLabel[0]->text(), "Teeth Co&unt:");
    EXPECT_EQ(project().speedSensorSettings().Sender(0), 2);
    choose(f.sender[0], "Pickup At Flywheel");
    EXPECT_EQ(f.pulsesLabel[0]->text(), "P&ulses/Revolution:");
}

TEST_F(SpeedSensorPageTest, ShutdownDelayReadsSecondAtExactlyOne)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // Only exactly 1 reads in the singular; 0.5 is less than one and still reads "Seconds".
    typeInto(f.delay, "1.0");
    EXPECT_EQ(f.delayUnit->text(), "Second");
    EXPECT_FLOAT_EQ(project().speedSensorSettings().OverspeedShutdownDelay(), 1.0f);
    typeInto(f.delay, "0.5");
    EXPECT_EQ(f.delayUnit->text(), "Seconds");
}

TEST_F(SpeedSensorPageTest, ReadyToTakeLoadAboveTheNominalSpeedFails)
{
    QWidget *window = speed->widget();
    window->show();
    // hasFocus() is true only in the active window, so the last check of this test needs this.
    QApplication::setActiveWindow(window);
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    typeInto(f.ready, "1500");
    EXPECT_TRUE(speed->validate()) << "equal to the nominal speed passes";
    // One above the nominal 1500 is the smallest speed that fails.
    typeInto(f.ready, "1501");
    EXPECT_FALSE(speed->validate());
    // The message carries the range of the box: 100 at the bottom and the current nominal speed at
    // the top.
    EXPECT_EQ(lastMessage(), "845: 100, 1500");
    EXPECT_TRUE(f.ready->hasFocus());
}

TEST_F(SpeedSensorPageTest, TheOverspeedPercentageFollowsTheSpeedsOnViewAlsoWhileABoxHoldsARefusedValue)
{
    QWidget *window = speed->widget();
    window->show();
    QApplication::setActiveWindow(window);
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // 1800 is 300 above 1500, which gives 20.0 %. Leaving the box then makes 1800 the value a
    // later refused edit returns to.
    typeInto(f.overspeed, "1800");
    EXPECT_EQ(f.overspeedCaption->text(), "RPM (20.0%) after");
    QTest::keyClick(f.overspeed, Qt::Key_Tab); // the edit ends
    typeInto(f.overspeed, "9000");
    ASSERT_TRUE(f.overspeed->isMarked());
    EXPECT_EQ(project().speedSensorSettings().Overspeed(), 1800) << "the value before the edit";
    // The caption reckons with the 9000 in the box, (9000 - 1500) / 1500 = 500 %, while the setup
    // keeps 1800. What is shown and what is stored may differ while the box is marked.
    EXPECT_EQ(f.overspeedCaption->text(), "RPM (500.0%) after")
        << "not the 20 % of a speed no longer on view";
    f.overspeed->selectAll();
    QTest::keyClick(f.overspeed, Qt::Key_Backspace);
    EXPECT_EQ(f.overspeedCaption->text(), "RPM after") << "a blank box has no percentage";
    // 1, 16 and 165 are below the minimum on the way; 1650 is valid, so it is stored again and
    // gives 150 / 1500 = 10.0 %.
    QTest::keyClicks(f.overspeed, "1650");
    EXPECT_EQ(f.overspeedCaption->text(), "RPM (10.0%) after");
    EXPECT_EQ(project().speedSensorSettings().Overspeed(), 1650);
}

TEST_F(SpeedSensorPageTest, TheRangeIsNamedOnlyWhileTheTypedSpeedLiesOutsideIt)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // The expected sentence is built from message 846 and its limits, so the test does not depend
    // on the wording.
    const QString range = common::messages::getMessageText(846, 50, 600);
    f.runAt->setFocus();
    f.runAt->selectAll();
    // The number 300 is typed in two parts, so that the status text can be read while only the 3
    // stands in the box.
    QTest::keyClicks(f.runAt, "3");
    EXPECT_EQ(host.statusTexts.last(), range) << "3 lies below 50";
    QTest::keyClicks(f.runAt, "00");
    EXPECT_EQ(project().speedSensorSettings().RunDetectedAt(), 300);
    EXPECT_TRUE(host.statusTexts.last().isEmpty()) << "300 is valid: the range is no longer named";
}

TEST_F(SpeedSensorPageTest, ChecksRunInTheirOrder)
{
    QWidget *window = speed->widget();
    window->show();
    QApplication::setActiveWindow(window);
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // Every box typed out of its range; each check, once it has failed, is put right.
    for (const auto &[box, bad] : QList<std::pair<pagekit::NumberBox *, QString>>{{f.pulses[0], "300"},
                                                                                  {f.ready, "50"},
                                                                                  {f.nominal, "50"},
                                                                                  {f.overspeed, "9000"},
                                                                                  {f.delay, "2"},
                                                                                  {f.runAt, "10"}})
        typeInto(box, bad);
    QStringList messages;
    // The boxes are listed in the order the checks should run. Each round notes the one message
    // that validate() gives and then mends that round's box. If the checks ran in another order,
    // the wrong box would be mended and the numbers would come out differently.
    for (const auto &[box, good] : QList<std::pair<pagekit::NumberBox *, QString>>{{f.pulses[0], "150"},
                                                                                   {f.ready, "1400"},
                                                                                   {f.nominal, "1500"},
                                                                                   {f.overspeed, "1725"},
                                                                                   {f.delay, "0.5"},
                                                                                   {f.runAt, "400"}}) {
        EXPECT_FALSE(speed->validate());
        // Keeps only the number before the colon, because the limits behind it do not matter here.
        messages << lastMessage().section(QLatin1Char(':'), 0, 0);
        typeInto(box, good);
    }
    EXPECT_TRUE(speed->validate());
    // The order is that of the checks and not of the message numbers: 845, for the ready speed,
    // comes second.
    EXPECT_EQ(messages, QStringList({"841", "845", "842", "843", "844", "846"}));
}

TEST_F(SpeedSensorPageTest, ADisabledPulsesBoxIsNotChecked)
{
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // 300 is the number that makes the first pickup fail in ChecksRunInTheirOrder. Here the second
    // pickup is not used, so its box is disabled and the value does not hold the user on the page.
    f.pulses[1]->setValue(300);
    EXPECT_TRUE(speed->validate());
}

TEST_F(SpeedSensorPageTest, StoredValuesTheListsCannotShowStayUntilTheUserPicks)
{
    // This object stays tied to the setup, so the same s shows what the page stores later on.
    setup::SpeedSensorSettings s = project().speedSensorSettings();
    // The source list has four entries, 0 to 3, so 5 has none. Senders 3 and 0 have no entry
    // either.
    ASSERT_TRUE(s.SetPickupSource(0, 5));
    ASSERT_TRUE(s.SetSender(1, 3));
    ASSERT_TRUE(s.SetSender(0, 0));
    showProject();
    const settings::ui::SpeedSensorPageForm &f = speed->form();
    // An index of -1 leaves the list without a choice, where a nearby entry would misreport the
    // setup.
    EXPECT_EQ(f.source[0]->currentIndex(), -1);
    EXPECT_EQ(f.sender[1]->currentIndex(), -1);
    EXPECT_EQ(f.sender[0]->currentIndex(), -1);
    // Editing another box must not write the empty lists back, or the three values would be lost
    // without the user touching them.
    typeInto(f.ready, "1400");
    EXPECT_EQ(s.PickupSource(0), 5);
    EXPECT_EQ(s.Sender(1), 3);
    EXPECT_EQ(s.Sender(0), 0);
    choose(f.source[0], "Not used");
    EXPECT_EQ(s.PickupSource(0), 0);
}

TEST_F(SpeedSensorPageTest, RunSignalListIsRefilledByTheInputEditorsFill)
{
    int fills = 0;
    // Puts a counting fill in place of the usual one for as long as the guard lives, here to the
    // end of the test.
    const common::SeamGuard fill = settings::runSignalFillSeam().install(
        [&fills](QTreeWidget &list, QLabel &caption, pagekit::PageHost &) {
            ++fills;
            // The fill runs three times on the same list, so it must empty it first; otherwise the
            // rows would pile up and the count of 1 below would fail.
            list.clear();
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{"SW 3", "Oil pressure"}));
            caption.setText("None Selected");
        });
    // The signal, a refresh and a new showing each cause exactly one fill.
    emit host.notes.runSignalsChanged();
    EXPECT_EQ(fills, 1);
    ASSERT_TRUE(speed->refresh(project()));
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(speed->form().runList->topLevelItemCount(), 1);
    // Showing a setup on every page rebuilds it too.
    ASSERT_TRUE(speed->showSetup(project()));
    EXPECT_EQ(fills, 3);
}

// The page's caption and the report's overspeed row read this one text.
TEST(OverspeedPercent, IsOneDecimalWithoutGrouping)
{
    struct Case {
        double overspeed;
        double nominal;
        std::optional<QString> text;
    };
    // There are three kinds of result: a number, an empty text when the overspeed lies below the
    // nominal speed, and no value when the nominal speed is 0 and nothing can be divided. 1501
    // over 1500 is 0.067 %, rounded to 0.1, and 7400.0 has no separator after the 7.
    const Case cases[] = {
        {1725, 1500, QString("15.0")},  {1500, 1500, QString("0.0")}, {1499, 1500, QString()},
        {7500, 100, QString("7400.0")}, {1501, 1500, QString("0.1")}, {1725, 0, std::nullopt},
    };
    // Holds the current default locale. The default belongs to the whole process, so it must be
    // put back, or later tests would format numbers differently.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.overspeed << " over " << c.nominal);
        EXPECT_EQ(settings::overspeedPercentText(c.overspeed, c.nominal), c.text);
    }
    EXPECT_EQ(settings::speedsensor::overspeedCaption(7500, 100), "RPM (7400.0%) after");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German brings the decimal comma, but still no dot between the thousands.
    EXPECT_EQ(settings::overspeedPercentText(7500, 100), "7400,0");
    QLocale::setDefault(saved);
}

TEST(OverspeedCaption, FollowsTheLocaleAndOmitsANegativePercentage)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(settings::speedsensor::overspeedCaption(1725, 1500), "RPM (15,0%) after");
    QLocale::setDefault(saved);
    // Below the nominal speed only the percentage is left out and the caption stays; with a
    // nominal speed of 0, as in the next line, there is no caption at all.
    EXPECT_EQ(settings::speedsensor::overspeedCaption(1400, 1500), "RPM after");
    EXPECT_FALSE(settings::speedsensor::overspeedCaption(1725, 0));
}

} // namespace
