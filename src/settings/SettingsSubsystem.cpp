/*
 * Describes the settings pages and the backup command to the main window. The returned value holds
 * page factories and one binding function: a page is built when its factory is called with a host,
 * and the command and the notification are hooked up when bindCommands runs.
 */
#include "SettingsSubsystem.h"

#include "BackupSystemDialog.h"
#include "BatteryPage.h"
#include "FuelConsumptionPage.h"
#include "PrelubePage.h"
#include "SpeedSensorPage.h"
#include "StandbyPage.h"
#include "pagekit/Containers.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"

namespace settings {

namespace {

// Ties a container number to a page type. The factory builds a new P for the host it is given, so
// P needs a constructor that takes a PageHost reference.
template <typename P> pagekit::PageFactory page(int container)
{
    return {container, [](pagekit::PageHost &host) { return std::make_unique<P>(host); }};
}

} // namespace

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("settings");
    s.pages.append(page<StandbyPage>(pagekit::Standby));
    s.pages.append(page<PrelubePage>(pagekit::Prelube));
    s.pages.append(page<SpeedSensorPage>(pagekit::SpeedSensor));
    s.pages.append(page<BatteryPage>(pagekit::Battery));
    s.pages.append(page<FuelConsumptionPage>(pagekit::Fuel));
    // Both lambdas below keep a reference to the host, so it must outlive the registered handler
    // and the connection.
    s.bindCommands = [](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        commands.setHandler(QStringLiteral("SettingsBackup"),
                            [&host](const QString &) { runBackupSystemSettingsCommand(host); });
        pagekit::Notifications &notes = host.notifications();
        // The notifications object is also the context of the connection, which therefore ends
        // with it.
        QObject::connect(&notes, &pagekit::Notifications::setupTransmitted, &notes,
                         [&host] { showBackupSystemSettings(host); });
    };
    return s;
}

} // namespace settings
