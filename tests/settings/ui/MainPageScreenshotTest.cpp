// Renders the Main page with a filled-in project into the build folder, at
// the normal and at twice the scale, for a look at the layout.

#include "MainPageFixture.h"

#include "SettingsPageTesting.h"
#include "setup/Setup.h"

namespace {

using MainPageScreenshot = MainPageFixture;

TEST_F(MainPageScreenshot, MainPage)
{
    main().SetProjectName("MV Nordkapp - main engine");
    main().SetPassword("ABC");
    project().switchInputs().item(3)->SetActive(true);
    project().switchInputs().item(3)->SetAction(3);
    project().analogInputs().item(2)->SetActive(true);
    project().analogInputs().item(2)->SetAction(3);
    project().analogInputs().item(2)->SetActionDirection(1);
    project().recordTransfer("6.52", true, QDateTime(QDate(2026, 3, 4), QTime(10, 20)));
    showProject();

    settingstest::saveScreenshots(page->widget(), QStringLiteral("main-page"));
}

} // namespace
