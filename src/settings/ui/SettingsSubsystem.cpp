/*
 * Describes the settings pages to the main window. subsystem() returns one value that holds a
 * factory for each page, paired with its container, and the function that binds the folder's
 * commands. Making that value builds no page: a page comes into being when the receiver calls its
 * factory with a host. The Info, Spn and Fuel entries also carry a function that writes their
 * defaults into a setup, and it needs no page to do so.
 */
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
#include "settings/FuelConsumptionForms.h"
#include "settings/SpnAlarmTable.h"
#include "setup/Setup.h"

namespace settings::ui {

namespace {

// Every page but Main is built when it first comes into view: Main is on
// view when the window shows, and its defaults speak to the other pages.
template <typename P>
pagekit::PageFactory page(int container, std::function<common::Status(setup::Setup &)> writeDefaults = {})
{
    // Each call makes a new page and passes its ownership to the caller. A page registered without
    // defaults carries an empty std::function, which must be tested before it is called.
    return {container, [](pagekit::PageHost &host) { return std::make_unique<P>(host); },
            pagekit::PageFactory::Build::OnFirstView, std::move(writeDefaults)};
}

common::Status writeInfoDefaults(setup::Setup &project)
{
    return project.infoText().SetText(QString());
}

std::unique_ptr<pagekit::Page> makeMainPage(pagekit::PageHost &host)
{
    // The dialogs are set while the pointer still has its concrete type; the caller gets a plain
    // Page.
    auto page = std::make_unique<MainPage>(host);
    page->setDialogs(mainPageDialogs(host));
    return page;
}

void bindCommands(pagekit::CommandRegistry &commands, pagekit::CommandHost &host)
{
    // The handlers below keep a reference to the host, so it must outlive both the registry's use
    // of them and the connection.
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
    s.pages.append(page<InfoPage>(pagekit::Info, writeInfoDefaults));
    s.pages.append(page<ServicePage>(pagekit::Service));
    s.pages.append(page<SpnAlarmsPage>(pagekit::Spn, spn::writeSpnDefaults));
    s.pages.append(page<StandbyPage>(pagekit::Standby));
    s.pages.append(page<PrelubePage>(pagekit::Prelube));
    s.pages.append(page<SpeedSensorPage>(pagekit::SpeedSensor));
    s.pages.append(page<BatteryPage>(pagekit::Battery));
    s.pages.append(page<FuelConsumptionPage>(pagekit::Fuel, fuel::writeDefaults));
    s.pages.append(page<SpeedRelaysPage>(pagekit::SpeedRelays));
    s.bindCommands = bindCommands;
    return s;
}

} // namespace settings::ui
