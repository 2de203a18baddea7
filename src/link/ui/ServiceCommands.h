#pragma once

// The unit service commands of the Communication and Settings > Service
// menus: download the unit's log, delete it, reset the counters, set the
// engine hours, and the hidden status-bar shortcut that resets and deletes
// in one go. Every one of them asks for the day's service code first
// (except the log download, which changes nothing in the unit).

#include <QString>

#include <functional>

class QWidget;

namespace pagekit {
class CommandHost;
class CommandRegistry;
} // namespace pagekit

namespace unitlink::ui {

// What the commands reach outside the host; empty entries use the link
// routines and the real windows.
struct ServiceCommandHooks {
    std::function<bool()> findControlUnit;
    // Shows the service password dialog with the caption; true when the
    // right code was entered.
    std::function<bool(QWidget *parent, const QString &caption)> askServicePassword;
    std::function<void(QWidget *parent)> showCounters;
    std::function<void(QWidget *parent, const QString &projectFilePath)> showLogWindow;
};

// "Delete Log" and "Reset Counters": message 140 without a unit, the
// service password, the unit command, then 117/120 on success, 118/121
// when the unit did not do it (and did not say its engine runs), 119/122
// when it said its engine runs. A unit that may still be unlocked after the
// command gets 9381 in place of the success, or 9382 after the failure.
void deleteUnitLog(pagekit::CommandHost &host, const ServiceCommandHooks &hooks = {});
void resetUnitCounters(pagekit::CommandHost &host, const ServiceCommandHooks &hooks = {});

// "Counters": message 140 without a unit (unless Shift is held), the
// service password, then the counters dialog.
void configureCounters(pagekit::CommandHost &host, const ServiceCommandHooks &hooks = {});

// The hidden status-bar shortcut: message 140 without a unit, the service
// password, then resetting the counters and deleting the log, each after
// its question unless both are asked for without questions.
void unitServiceShortcut(pagekit::CommandHost &host, bool bothWithoutQuestions,
                         const ServiceCommandHooks &hooks = {});

// Communication > Download log: the port dialog when no port is chosen,
// message 140 without a unit, else the log window.
void downloadLog(pagekit::CommandHost &host, const ServiceCommandHooks &hooks = {});

// Registers the commands above under their command keys. The link
// subsystem's command binding calls it.
void serviceCommands(pagekit::CommandRegistry &commands, pagekit::CommandHost &host);

// Releases the log window; the link subsystem's shut-down calls it.
void releaseServiceWindows();

} // namespace unitlink::ui
