#pragma once

// Where each input's signal enters the unit: the terminal texts of the
// switch inputs (7 to 18) and of the 17 analog inputs (base unit, expansion
// card ZL-2, engine bus only), and the input type a new setup gives them.

#include <QString>

namespace inputs {

// Marker shown in a switch row's terminal column while the input reads a
// J1939 signal.
inline constexpr int kSwitchEngineBusMarkerId = 915;

// Terminal text of a new setup's switch input (messages 901..912).
int switchTerminalId(int channel);
QString switchTerminalText(int channel);

// The analog channels by where they enter.
enum class AnalogPlace { BaseUnit, ExpansionCard, EngineBusOnly };
AnalogPlace analogPlace(int channel);
// Channel 5 shares its terminals with the expansion card's first input: its
// row always shows this text, whatever the setup holds.
inline constexpr int kSharedTerminalChannel = 5;

// Terminal text of an analog channel: 921..931 for channels 1 to 11, 920
// ("J1939/J1587") for the engine-bus channels 12 to 17.
int analogTerminalId(int channel);
QString analogTerminalText(int channel);
// Input type of a new setup's analog input: 0 on a terminal, 4 (J1939) on
// the engine-bus channels.
int analogDefaultInputType(int channel);

} // namespace inputs
