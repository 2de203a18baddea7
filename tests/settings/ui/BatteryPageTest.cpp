// The Battery page: the alarm's scale that follows the start battery
// entry, the checks before leaving and stored values without an entry.

#include "EnginePagesFixture.h"

#include "TestEnvironment.h"
#include "pagekit/NumberBox.h"

#include <QLabel>

namespace {

using BatteryPageTest = EnginePagesFixture;

// The defaults fit the 24 Volt entry, so the location row and the note stay hidden. Showing them
// must not count as an edit, which the unedited flag at the end checks.
TEST_F(BatteryPageTest, NewSetupShowsTheDefaults)
{
    const settings::ui::BatteryPageForm &f = battery->form();
    EXPECT_EQ(f.alarm->text(), "25.5");
    EXPECT_EQ(f.delay->text(), "60");
    EXPECT_EQ(f.delayUnit->text(), "Seconds");
    EXPECT_EQ(f.startBattery->currentText(), "24 Volt");
    EXPECT_TRUE(f.location.isHidden());
    EXPECT_TRUE(f.dcdcNote->isHidden());
    EXPECT_EQ(entries(f.startBattery),
              QStringList({"12 Volt", "24 Volt", "Read From J1939", "Read From J1587"}));
    EXPECT_TRUE(project().batterySettings().UneditedFlag());
}

// The alarm is scaled from the value on view, not from a remembered exact one: 25.5 halves to
// 12.75 and shows as 12.8, and doubling that gives 25.6 instead of the 25.5 it began with.
TEST_F(BatteryPageTest, TwelveVoltHalvesTheAlarmAndTwentyFourDoublesItBack)
{
    const settings::ui::BatteryPageForm &f = battery->form();
    choose(f.startBattery, "12 Volt");
    EXPECT_EQ(f.alarm->minimum(), 9);
    EXPECT_EQ(f.alarm->maximum(), 15);
    EXPECT_EQ(f.alarm->text(), "12.8");
    EXPECT_EQ(project().batterySettings().StartBatteryVoltage(), 12.0f);
    // The rounded 12.8 is stored, not 12.75, so the setup and the box agree.
    EXPECT_FLOAT_EQ(project().batterySettings().LowBatteryVoltage(), 12.8f);
    EXPECT_FALSE(f.dcdcNote->isHidden());
    choose(f.startBattery, "24 Volt");
    EXPECT_EQ(f.alarm->text(), "25.6");
    EXPECT_EQ(f.alarm->minimum(), 18);
    EXPECT_EQ(f.alarm->maximum(), 30);
    EXPECT_TRUE(battery->validate());
}

// The engine-bus sources are stored as the codes 1 and 2 in the voltage field. As the battery's
// voltage is then not known, the alarm is left unscaled and the box takes 9 to 30, which spans the
// 12 and the 24 Volt range.
TEST_F(BatteryPageTest, EngineBusSourcesKeepTheAlarmAndTheLocationFollowsJ1939)
{
    const settings::ui::BatteryPageForm &f = battery->form();
    choose(f.startBattery, "Read From J1939");
    EXPECT_FALSE(f.location.isHidden());
    EXPECT_EQ(project().batterySettings().StartBatteryVoltage(), 1.0f);
    EXPECT_EQ(f.alarm->text(), "25.5");
    EXPECT_EQ(f.alarm->minimum(), 9);
    EXPECT_EQ(f.alarm->maximum(), 30);
    choose(f.locationCombo, "Alternator Voltage");
    // The location is stored by the number that goes with its entry, here 34, not by its position
    // in the list.
    EXPECT_EQ(project().batterySettings().J1939VoltageLocation(), 34);
    choose(f.startBattery, "Read From J1587");
    EXPECT_TRUE(f.location.isHidden());
    EXPECT_EQ(project().batterySettings().StartBatteryVoltage(), 2.0f);
}

// The limits of the box and the check before leaving differ here: 12.0 lies within 9 to 30 and is
// stored, but validate asks for 18 to 30 and refuses it with message 851.
TEST_F(BatteryPageTest, AnEngineBusSourceStillNeedsTheTwentyFourVoltRange)
{
    const settings::ui::BatteryPageForm &f = battery->form();
    choose(f.startBattery, "Read From J1939");
    typeInto(f.alarm, "12.0");
    EXPECT_FLOAT_EQ(project().batterySettings().LowBatteryVoltage(), 12.0f) << "inside the box's limits";
    EXPECT_FALSE(battery->validate());
    EXPECT_EQ(lastMessage(), "851: 18, 30");
}

// The unit's caption follows the number, singular at 1. A value out of range is reported twice: in
// the status line while typing, and as message 852 when the page is validated.
TEST_F(BatteryPageTest, DelayUnitAndRange)
{
    const settings::ui::BatteryPageForm &f = battery->form();
    typeInto(f.delay, "1");
    EXPECT_EQ(f.delayUnit->text(), "Second");
    typeInto(f.delay, "0");
    EXPECT_EQ(host.statusTexts.last(), "Alarm Before Delay must be between 1 and 255 seconds!");
    EXPECT_FALSE(battery->validate());
    EXPECT_EQ(lastMessage(), "852: 1, 255");
}

TEST_F(BatteryPageTest, ATwelveVoltSetupIsShownInItsOwnScale)
{
    ASSERT_TRUE(project().batterySettings().SetStartBatteryVoltage(12));
    ASSERT_TRUE(project().batterySettings().SetLowBatteryVoltage(11.5));
    showProject();
    const settings::ui::BatteryPageForm &f = battery->form();
    EXPECT_EQ(f.alarm->text(), "11.5");
    EXPECT_EQ(f.alarm->maximum(), 15);
    EXPECT_TRUE(battery->validate());
    choose(f.startBattery, "24 Volt");
    EXPECT_EQ(f.alarm->text(), "23.0");
}

TEST_F(BatteryPageTest, AnExternalSourceSurvivesShowSaveAndLoad)
{
    // 999 is the code for an external source; its entry is in the list only while the shown setup
    // uses it.
    ASSERT_TRUE(project().batterySettings().SetStartBatteryVoltage(999));
    showProject();
    const settings::ui::BatteryPageForm &f = battery->form();
    EXPECT_EQ(f.startBattery->currentText(), "External Battery Source");
    // Editing another field makes the page store its values, and the source has to come through
    // that unchanged.
    typeInto(f.delay, "30");
    const QString path = testenv::makeTempDir() + QStringLiteral("/external.pwf3");
    ASSERT_TRUE(project().saveFile(path));
    // Reading the file into a second setup shows that both values were written, not merely kept in
    // memory.
    setup::Setup reloaded;
    ASSERT_TRUE(reloaded.loadFile(path));
    EXPECT_EQ(reloaded.batterySettings().StartBatteryVoltage(), 999.0f);
    EXPECT_EQ(reloaded.batterySettings().AlarmDelay(), 30);

    startNewSetup();
    EXPECT_EQ(f.startBattery->findText("External Battery Source"), -1) << "offered only for such a setup";
}

// With 48 there is nothing to select, so the index is -1. An edit elsewhere on the page must not
// store that empty selection over the 48.
TEST_F(BatteryPageTest, AValueWithoutAnEntryShowsNoneAndStays)
{
    ASSERT_TRUE(project().batterySettings().SetStartBatteryVoltage(48));
    showProject();
    const settings::ui::BatteryPageForm &f = battery->form();
    EXPECT_EQ(f.startBattery->currentIndex(), -1);
    typeInto(f.alarm, "26");
    EXPECT_EQ(project().batterySettings().StartBatteryVoltage(), 48.0f);
}

} // namespace
