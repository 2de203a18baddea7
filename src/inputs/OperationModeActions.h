#pragma once

// What the operation mode does to the inputs' actions. Emergency mode has
// no shutdowns: entering it turns every shutdown kind into the alarm kind
// the unit takes in its place. Leaving Emergency changes nothing, because
// the alarm kinds are valid in every mode.

namespace setup {
class Setup;
}

namespace inputs {

// Shutdown (3) of a switch input.
bool isSwitchShutdown(int action);
// Shutdown (3), Warning and Shutdown (5), RPM Dependent Shutdown (8).
bool isAnalogShutdown(int action);

// The action that stands in for a shutdown kind in Emergency mode: switch
// 3 -> 2; analog 3 -> 2, 5 -> 4, 8 -> 6; any other action stays.
int emergencySwitchAction(int action);
int emergencyAnalogAction(int action);

// Converts the actions of every switch and analog input of the setup for
// Emergency mode; returns how many actions changed.
int applyEmergencyToActions(setup::Setup &project);

} // namespace inputs
