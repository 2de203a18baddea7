/*
 * Runs the service commands on the unit: each handler fills in missing hooks, looks for the unit,
 * asks for the service password where the command needs one, and only then acts. Deleting the log
 * and resetting the counters share one path, driven by a table entry with the command code and its
 * messages. The log window is the one piece of state kept between calls, so that it can also be
 * released from outside. The order of the steps matters, since each one ends the command when it
 * fails.
 */
#include "ServiceCommands.h"

#include "CountersDialog.h"
#include "LogDownloadWindow.h"
#include "ServicePasswordDialog.h"
#include "UnitReachable.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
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
    // Passed to setUnitRegisterByte(), which carries out the command.
    UnitCommand code;
    const char *caption;
    int done;
    // Also used when the command failed and the engine state could not be read.
    int notDetected;
    int engineRunning;
    // What was done, when the unit could not be locked again afterwards.
    const char *doneButUnlocked;
};

constexpr UnitCommandTexts kDeleteLog{DeleteLog, "Delete Log", 117, 118, 119, "The Log was deleted"};
constexpr UnitCommandTexts kResetCounters{
    ResetCounters, "Reset Counters", 120, 121, 122, "The Counters were reset",
};

// Keeps the owner in a function so that both the default hook and releaseServiceWindows() reach
// the same window. It is empty while no log window is open.
std::unique_ptr<LogDownloadWindow> &logWindow()
{
    static std::unique_ptr<LogDownloadWindow> window;
    return window;
}

// Works on its own copy, so the caller's hooks stay as given. Each entry is filled separately, so
// a test can replace one and keep the real rest.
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

// The unit command after the unit was found and the password given. A
// success is told only once the unit is locked again; a failure names the
// engine as running only when the unit said so.
void runUnitCommand(pagekit::CommandHost &host, const UnitCommandTexts &texts)
{
    using namespace common::messages;
    UnitChange done;
    // Starts as stopped, so the engine is blamed only after a read that says otherwise.
    common::Result<bool> stopped = common::Result<bool>::ok(true);
    {
        common::ui::HourglassPointer busy;
        done = setUnitRegisterByte(texts.code);
        // The engine is asked about only when nothing was changed, as its state serves only to
        // explain a failure. Both exchanges run under the hourglass, which ends before the
        // messages.
        if (!done.change)
            stopped = readEngineStopped();
    }
    if (done) {
        host.showMessage(texts.done, OkOnly | Information);
        return;
    }
    // The change was made but the lock afterwards failed, so this message replaces the success and
    // names what was done.
    if (done.change) {
        host.showMessage(lockmessages::kChangedButUnlocked, OkOnly | Exclamation,
                         {QString::fromLatin1(texts.doneButUnlocked)});
        return;
    }
    // A failed read counts as not running. For Delete Log, a successful read of false gives
    // message 119; a read of true or a failed read gives 118.
    const bool engineRunning = stopped && !stopped.value();
    host.showMessage(engineRunning ? texts.engineRunning : texts.notDetected, OkOnly | Exclamation);
    // Comes as a second message, since a failed command can also leave the unit unlocked.
    if (done.mayBeUnlocked)
        host.showMessage(lockmessages::kMayBeUnlocked, OkOnly | Exclamation);
}

void unitCommand(pagekit::CommandHost &host, const UnitCommandTexts &texts, const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    // The unit is looked for first, so nobody types the password when there is nothing to send the
    // command to.
    if (!unitFound(host, hooks))
        return;
    if (!hooks.askServicePassword(host.dialogParent(), QString::fromLatin1(texts.caption)))
        return;
    runUnitCommand(host, texts);
}

bool askYes(const QString &question)
{
    // Any answer other than Yes, including closing the box, counts as no.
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
    // The search runs even with Shift held; only its result is then ignored. The password is asked
    // for either way.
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
    // With bothWithoutQuestions set, the question is skipped by the short circuit. The two steps
    // are independent: a No or a failed reset still leads on to the log.
    if (bothWithoutQuestions || askYes(QStringLiteral("Reset counters?")))
        runUnitCommand(host, kResetCounters);
    if (bothWithoutQuestions || askYes(QStringLiteral("Delete log?")))
        runUnitCommand(host, kDeleteLog);
}

void downloadLog(pagekit::CommandHost &host, const ServiceCommandHooks &given)
{
    const ServiceCommandHooks hooks = withDefaults(given);
    // Port 0 means that none is chosen yet. Without a port dialog to call, or when it returns
    // false, the command ends without a message.
    if (common::programsettings::getCommPort() == 0) {
        const auto &link = linkRoutineHooks();
        if (!link.choosePort || !link.choosePort())
            return;
    }
    if (!unitFound(host, hooks))
        return;
    // The path of the current setup goes along, so the window knows which project the log belongs
    // to.
    hooks.showLogWindow(host.dialogParent(), host.state().setup().filePath());
}

// The handlers keep a reference to the host, which must therefore outlive them. They ignore the
// command argument and pass no hooks, so the real routines and windows are used.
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
    // Does nothing when no window is there, so it can be called at any time during shut-down.
    logWindow().reset();
}

} // namespace unitlink::ui
