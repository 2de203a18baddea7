#include "ServiceCommands.h"

#include "CountersDialog.h"
#include "LogDownloadWindow.h"
#include "ServicePasswordDialog.h"
#include "UnitReachable.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/RegistryValues.h"
#include "common/ui/HourglassPointer.h"
#include "link/LinkRoutineHooks.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "pagekit/Subsystem.h"
#include "setup/Setup.h"

#include <memory>

namespace unitlink::ui {

namespace {

// One unit command with its messages.
struct UnitCommandTexts {
    UnitCommand code;
    const char *caption;
    int done;
    int notDetected;
    int engineRunning;
};

constexpr UnitCommandTexts kDeleteLog{DeleteLog, "Delete Log", 117, 118, 119};
constexpr UnitCommandTexts kResetCounters{ResetCounters, "Reset Counters", 120, 121, 122};

std::unique_ptr<LogDownloadWindow> &logWindow()
{
    static std::unique_ptr<LogDownloadWindow> window;
    return window;
}

ServiceCommandHooks withDefaults(ServiceCommandHooks hooks)
{
    if (!hooks.findControlUnit)
        hooks.findControlUnit = &findControlUnit;
    if (!hooks.askServicePassword)
        hooks.askServicePassword = &askServicePassword;
    if (!hooks.showCounters)
        hooks.showCounters = [](QWidget *parent) {
            CountersDialog dialog(parent);
            dialog.exec();
        };
    if (!hooks.showLogWindow)
        hooks.showLogWindow = [](QWidget *parent, const QString &projectFilePath) {
            // One window at a time; it goes once it is closed, and the
            // link subsystem's shut-down releases one still there.
            LogDownloadWindowHooks windowHooks;
            windowHooks.projectFilePath = projectFilePath;
            logWindow() = std::make_unique<LogDownloadWindow>(parent, windowHooks);
            logWindow()->exec();
            logWindow().reset();
        };
    return hooks;
}

bool unitFound(pagekit::CommandHost &host, const ServiceCommandHooks &hooks)
{
    if (hooks.findControlUnit())
        return true;
    host.showMessage(kNoUnitMessage, common::messages::OkOnly | common::messages::Critical);
    return false;
}

// The unit command after the unit was found and the password given.
void runUnitCommand(pagekit::CommandHost &host, const UnitCommandTexts &texts)
{
    common::Status done = common::Status::ok();
    bool ready = true;
    {
        common::ui::HourglassPointer busy;
        done = setUnitRegisterByte(texts.code);
        if (!done)
            ready = isUnitReady();
    }
    if (done)
        host.showMessage(texts.done, common::messages::OkOnly | common::messages::Information);
    else
        host.showMessage(ready ? texts.notDetected : texts.engineRunning,
                         common::messages::OkOnly | common::messages::Exclamation);
}

void unitCommand(pagekit::CommandHost &host, const UnitCommandTexts &texts, const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    if (!unitFound(host, hooks))
        return;
    if (!hooks.askServicePassword(host.dialogParent(), QString::fromLatin1(texts.caption)))
        return;
    runUnitCommand(host, texts);
}

bool askYes(const QString &question)
{
    return common::messages::showFixedMessage(
               question, common::messages::YesNo | common::messages::Question) == common::messages::Yes;
}

} // namespace

void deleteUnitLog(pagekit::CommandHost &host, const ServiceCommandHooks &hooks)
{
    unitCommand(host, kDeleteLog, hooks);
}

void resetUnitCounters(pagekit::CommandHost &host, const ServiceCommandHooks &hooks)
{
    unitCommand(host, kResetCounters, hooks);
}

void configureCounters(pagekit::CommandHost &host, const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    // With Shift held the dialog opens without a unit, to show what a
    // failed read looks like.
    const bool shift = host.keysDown({common::vk::Shift});
    const bool found = hooks.findControlUnit();
    if (!shift && !found) {
        host.showMessage(kNoUnitMessage, common::messages::OkOnly | common::messages::Critical);
        return;
    }
    if (!hooks.askServicePassword(host.dialogParent(), QStringLiteral("Counters")))
        return;
    hooks.showCounters(host.dialogParent());
}

void unitServiceShortcut(pagekit::CommandHost &host, bool bothWithoutQuestions,
                         const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    if (!unitFound(host, hooks))
        return;
    if (!hooks.askServicePassword(host.dialogParent(), QStringLiteral("Secret shortcut")))
        return;
    if (bothWithoutQuestions || askYes(QStringLiteral("Reset counters?")))
        runUnitCommand(host, kResetCounters);
    if (bothWithoutQuestions || askYes(QStringLiteral("Delete log?")))
        runUnitCommand(host, kDeleteLog);
}

void downloadLog(pagekit::CommandHost &host, const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    if (common::registry::getCommPort() == 0) {
        const auto &link = linkRoutineHooks();
        if (!link.choosePort || !link.choosePort())
            return;
    }
    if (!unitFound(host, hooks))
        return;
    hooks.showLogWindow(host.dialogParent(), host.state().setup().filePath());
}

void serviceCommands(pagekit::CommandRegistry &commands, pagekit::CommandHost &host)
{
    commands.setHandler(QStringLiteral("COMMUNICATIONDOWNLOADLOG"),
                        [&host](const QString &) { downloadLog(host); });
    commands.setHandler(QStringLiteral("SETTINGSSERVICEDELETELOG"),
                        [&host](const QString &) { deleteUnitLog(host); });
    commands.setHandler(QStringLiteral("SETTINGSSERVICECOUNTERSRESET"),
                        [&host](const QString &) { resetUnitCounters(host); });
    commands.setHandler(QStringLiteral("SETTINGSSERVICECOUNTERSCONFIGURE"),
                        [&host](const QString &) { configureCounters(host); });
    // The main window tells the two shortcuts apart by the keys held.
    commands.setHandler(QString::fromLatin1(pagekit::keys::kUnitServiceShortcut),
                        [&host](const QString &) { unitServiceShortcut(host, false); });
    commands.setHandler(QString::fromLatin1(pagekit::keys::kUnitServiceShortcutAll),
                        [&host](const QString &) { unitServiceShortcut(host, true); });
}

void releaseServiceWindows()
{
    logWindow().reset();
}

} // namespace unitlink::ui
