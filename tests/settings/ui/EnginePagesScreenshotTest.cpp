// Renders the engine pages and the backup system overview into the build
// folder, at the normal and at twice the scale, for a look at the layout.

#include "EnginePagesFixture.h"

#include "SettingsPageTesting.h"
#include "settings/ui/BackupSystemDialog.h"

namespace {

using EnginePagesScreenshot = EnginePagesFixture;

// Switches on settings that reveal or enable parts of the pages, so that the pictures show more
// than a new setup would. A battery source of 1, for example, brings up the location row, and the
// enabled estimation makes its parameters usable.
TEST_F(EnginePagesScreenshot, Pages)
{
    ASSERT_TRUE(project().standbySettings().SetPrelubeStartEnabled(true));
    ASSERT_TRUE(project().standbySettings().SetPrelubeIntervalEnabled(true));
    ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(1, 1));
    ASSERT_TRUE(project().speedSensorSettings().SetSender(1, 2));
    ASSERT_TRUE(project().batterySettings().SetStartBatteryVoltage(1));
    ASSERT_TRUE(project().fuelConsumptionSettings().SetEnabled(true));
    // The local relay works as a view of the project's relay, so the two setters change the
    // project.
    setup::Relay preheat = *project().relayCardRelays().item(1);
    ASSERT_TRUE(preheat.SetFunctionCode(68));
    ASSERT_TRUE(preheat.SetInUse(true));
    // The values were written straight to the setup, and the pages show them only when filled
    // again.
    showProject();
    settingstest::saveScreenshots(standby->widget(), QStringLiteral("standby-page"));
    settingstest::saveScreenshots(prelube->widget(), QStringLiteral("prelube-page"));
    settingstest::saveScreenshots(speed->widget(), QStringLiteral("speed-sensor-page"));
    settingstest::saveScreenshots(battery->widget(), QStringLiteral("battery-page"));
    settingstest::saveScreenshots(fuel->widget(), QStringLiteral("fuel-consumption-page"));
}

TEST_F(EnginePagesScreenshot, BackupSystemOverview)
{
    // Action 3 on an active input gives the overview a switch input to show beside the plain
    // digits.
    ASSERT_TRUE(project().switchInputs().item(2)->SetActive(true));
    ASSERT_TRUE(project().switchInputs().item(2)->SetAction(3));
    settings::ui::BackupSystemDialog dialog(&host.window);
    dialog.initSettings(project());
    settingstest::saveScreenshots(&dialog, QStringLiteral("backup-system-overview"), false);
}

} // namespace
