#include "SettingsSubsystem.h"

#include "BackupSystemDialog.h"
#include "BatteryPage.h"
#include "FuelConsumptionPage.h"
#include "InfoPage.h"
#include "MainPage.h"
#include "MainPageDialogs.h"
#include "PrelubePage.h"
#include "ServicePage.h"
#include "SpeedRelaysPage.h"
#include "SpeedSensorPage.h"
#include "SpnAlarmsPage.h"
#include "StandbyPage.h"
#include "pagekit/Containers.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"

namespace settings::ui {

namespace {

template <typename P> pagekit::PageFactory page(int container)
{
    return {container, [](pagekit::PageHost &host) { return std::make_unique<P>(host); }};
}

std::unique_ptr<pagekit::Page> makeMainPage(pagekit::PageHost &host)
{
    auto page = std::make_unique<MainPage>(host);
    page->setDialogs(mainPageDialogs(host));
    return page;
}

void bindCommands(pagekit::CommandRegistry &commands, pagekit::CommandHost &host)
{
    bindSecretSettingsCommand(commands, host);
    commands.setHandler(QStringLiteral("SettingsBackup"),
                        [&host](const QString &) { runBackupSystemSettingsCommand(host); });
    pagekit::Notifications &notes = host.notifications();
    QObject::connect(&notes, &pagekit::Notifications::setupTransmitted, &notes,
                     [&host] { showBackupSystemSettings(host); });
}

} // namespace

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("settings");
    s.pages.append({pagekit::Main, makeMainPage});
    s.pages.append(page<InfoPage>(pagekit::Info));
    s.pages.append(page<ServicePage>(pagekit::Service));
    s.pages.append(page<SpnAlarmsPage>(pagekit::Spn));
    s.pages.append(page<StandbyPage>(pagekit::Standby));
    s.pages.append(page<PrelubePage>(pagekit::Prelube));
    s.pages.append(page<SpeedSensorPage>(pagekit::SpeedSensor));
    s.pages.append(page<BatteryPage>(pagekit::Battery));
    s.pages.append(page<FuelConsumptionPage>(pagekit::Fuel));
    s.pages.append(page<SpeedRelaysPage>(pagekit::SpeedRelays));
    s.bindCommands = bindCommands;
    return s;
}

} // namespace settings::ui
