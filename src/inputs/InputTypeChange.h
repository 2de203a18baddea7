#pragma once

// What an input-type change asks of the pages besides the controls: the
// jumper reminder of an analog terminal input that changes between current
// and voltage, and which switch types read the engine bus.

namespace inputs {

// The jumper J12 settings the reminder draws.
enum JumperNoticeKind : int {
    NoJumperNotice = 0,
    VoltageJumper = 1, // 0..10V
    CurrentJumper = 2, // 0..20mA and 4..20mA
};

// Voltage when an analog input becomes "0..10V" from any other type,
// current when it goes from "0..10V" to one of the current types; no notice
// for every other change.
JumperNoticeKind jumperNoticeKind(int oldType, int newType);

// A switch input reads the engine bus with every type but its terminal.
bool switchReadsEngineBus(int inputType);

} // namespace inputs
