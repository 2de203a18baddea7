#pragma once

// The password prompt loops over a window, and Communication > Get Control
// Unit Password.

#include <QString>

#include <functional>

class QWidget;
namespace pagekit {
class CommandHost;
}

namespace unitlink::ui {

// Asks with PasswordPromptDialog up to three times (message 136 after each
// wrong try): 1 accepted, 2 cancelled, 0 three wrong tries. The transmit
// asks for the unit's and the setup's password with it.
int askUnitPassword(QWidget *owner, const QString &stored, const QString &prompt, bool markerAllowed = true);
// The same loop; true only when accepted. The Main page's "Set password..."
// asks for the setup's current password with it ("Type password stored in
// the current setup").
bool askSetupPassword(QWidget *owner, const QString &stored, const QString &prompt,
                      bool markerAllowed = true);

// What the unit-password command reaches outside itself; tests give fakes.
struct UnitPasswordHooks {
    std::function<bool(QWidget *owner)> choosePort; // CommSetupDialog when empty
    std::function<bool()> findControlUnit;          // unitlink::findControlUnit when empty
    // Shows the code in UnitPasswordDialog modally when empty.
    std::function<void(QWidget *owner, const QString &code)> showCode;
};

// Communication > Get Control Unit Password: reads the unit's stored
// password and shows its display code (140 no unit, 147 unreadable, 148
// none stored).
void showUnitPassword(pagekit::CommandHost &host, const UnitPasswordHooks &hooks = {});

} // namespace unitlink::ui
