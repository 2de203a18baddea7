#pragma once

// The switch inputs' rules over the setup: the defaults of a new setup, the
// row icon, copy and move and
// the rules that keep an input consistent (the contact follows the action,
// Shutdown needs a normally open contact on channels 1 to 6, a Classifiable
// project forbids Shutdown above channel 6 and demands broken-wire
// detection for Shutdown on channels 1 to 6).

#include "common/Result.h"

#include <QList>
#include <QString>

namespace setup {
class Setup;
class SwitchInput;
class SwitchInputView;
} // namespace setup

namespace inputs {

// Every channel 1 to 12 on its terminal, Alarm after 2 s, initial delay 15 s.
common::Status setDefaultSwitchInputs(setup::Setup &project);
inline constexpr int kDefaultSwitchDelay = 2;
inline constexpr int kDefaultSwitchInitialDelay = 15;

// 1-based position of the row's icon in the switch icon list:
// 1 + 6 NO + (2 Warning, 1 Shutdown, 0 else) + 3 RUN detection + 12 inactive.
int switchIconIndex(bool normallyOpen, int action, bool runDetection, bool active);
int switchIconIndex(const setup::SwitchInputView &input);
// The terminal column: the engine-bus marker for a J1939 input, else the
// input's terminal.
QString switchTerminalColumn(const setup::SwitchInput &input);

// Copies every member but channel and terminal; broken-wire detection only
// onto channels 1 to 6 (elsewhere it is cleared). A move then resets the
// source (inactive Alarm after 2 s and 15 s, everything else blank). Stops
// at the first refused store.
common::Status copySwitchInput(const setup::SwitchInput &source, setup::SwitchInput &target, bool move);

// --- the detail rules ---

// "Second" for 1, else "Seconds".
QString secondsWord(double value);

// The contact an action asks for: normally open for Shutdown, else closed.
int contactForAction(int action);

// What the user's choice of a contact type asks for.
struct ContactCheck {
    int message = 0;                    // 161, 110 or none (0)
    bool correctToNormallyOpen = false; // after 161
};
inline constexpr int kShutdownNeedsNoOnTerminalInputs = 161;
inline constexpr int kShutdownNormallyNo = 110;
// Channels 1 to 6 with Shutdown take no normally closed contact (161, set
// back); on the others a normally closed Shutdown contact is only warned
// about (110, skipped while Shift is held).
ContactCheck checkContactType(int channel, int action, int switchType, bool shiftHeld);

inline constexpr int kClassifiableNoShutdownAbove = 164;
inline constexpr int kClassifiableKeepsBrokenWire = 170;
// A Classifiable project refuses Shutdown above channel 6 (164, with 6).
bool classifiableRefusesAction(bool classifiable, int channel, int action);
// A Classifiable project keeps broken-wire detection on an active Shutdown
// input (170, with 6); only channels 1 to 6 carry it.
bool classifiableKeepsBrokenWire(bool classifiable, bool active, int action);
// A Classifiable project's Shutdown input on channels 1 to 6 always has
// broken-wire detection.
bool classifiableForcesBrokenWire(bool classifiable, int channel, int action);
// Only channels 1 to 6 carry broken-wire detection.
bool carriesBrokenWire(int channel);

// What Shift and a click on Active write into an empty description.
QString defaultSwitchDescription(int channel);

} // namespace inputs
