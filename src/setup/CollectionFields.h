#pragma once

// The members of the collection items, in the form of SettingsFields.h.
// Every item also has its number (channel or entry number, the key "*n"),
// which is not listed: the project file keeps it as the item's "number"
// attribute and the image as the record's first byte or its slot.
// What a new setup gives single items (terminal texts, the terminal card's
// two relays, the speed relays) is in ItemDefaults.cpp.

// clang-format off

// Action: 1 Warning, 2 Alarm, 3 Shutdown (Emergency mode offers the texts
// 2201-2202). SwitchType: 0 normally closed, any other normally open.
// InputType: 0 Switch, 3 J1587, 4 J1939 (channels 1-9 offer 2301 only).
#define PARVEL_SWITCH_INPUT_FIELDS(X)                                                                    \
    X(Terminal, String, 1, None, 0, File, 0, ReadOnly, "", 1, 0, Own, Own, 0, (), NoTexts)               \
    X(Active, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                 \
    X(AlarmOnRunOnly, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)         \
    X(AdditionalRunDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts) \
    X(BrokenWireDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)    \
    X(Action, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 1, 3, 0, (2), list(2001, 2003))              \
    X(SwitchType, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 1, 0, (0), NoTexts)                   \
    X(Delay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 0, 255, 811, (2), NoTexts)             \
    X(InitialDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 0, 255, 810, (15), NoTexts)     \
    X(InputType, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 4, 0, (0), list(2311, 2313))           \
    X(Signal, Signal, 1, Signal, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)              \
    X(Description, String, 1, Text, 30, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)          \
    X(Comments, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// Sensor range, limits and RPM limits in tenths of the display unit, which
// the input's Units member names. Action: 0 None, 1 Warning, 2 Alarm,
// 3 Shutdown, 4 Warning and Alarm, 5 Warning and Shutdown, 6 RPM Dependent
// Alarm, 7 RPM Dependent Warning, 8 RPM Dependent Shutdown (texts 1101-1109
// in Propulsion, 1201-1206 in Emergency). ActionDirection: 0 above the
// limit, 1 below. InputType: 0 4..20mA, 1 0..20mA / 0..5V, 2 0..10V,
// 3 J1587, 4 J1939.
#define PARVEL_ANALOG_INPUT_FIELDS(X)                                                                    \
    X(Terminal, String, 1, None, 0, File, 0, ReadOnly, "", 1, 0, Own, Own, 0, (), NoTexts)               \
    X(Active, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                 \
    X(AlarmOnRunOnly, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)        \
    X(AdditionalRunDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts) \
    X(DoubleScale, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)           \
    X(InitialDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 0, 255, 810, (0), NoTexts)      \
    X(AlarmDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 0, 255, 811, (2), NoTexts)        \
    X(Action, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 8, 0, (0), list(1001, 1009))              \
    X(ActionDirection, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 1, 0, (0), NoTexts)              \
    X(InputType, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 4, 0, (0), list(1341, 1345))           \
    X(SensorMin, Long, 1, I32, 0, Base, 0, ReadWrite, "", 10, 1, -32750, 32750, 820, (0), NoTexts)       \
    X(SensorMax, Long, 1, I32, 0, Base, 0, ReadWrite, "", 10, 1, -32750, 32750, 822, (1000), NoTexts)    \
    X(Limit, Long, 2, I32, 0, Base, 0, ReadWrite, "", 10, 1, -32750, 32750, 824, (0), NoTexts)           \
    X(RPMLimit, Long, 2, I32, 0, Base, 0, ReadWrite, "", 10, 1, -32750, 32750, 825, (0), NoTexts)        \
    X(RPMPoint, Long, 2, I32, 0, Base, 0, ReadWrite, "RPM", 1, 1, 100, 6000, 826, (600, 1200), NoTexts)  \
    X(Signal, Signal, 1, Signal, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)              \
    X(Units, String, 1, Text, 8, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                 \
    X(Description, String, 1, Text, 30, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)          \
    X(Comments, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// Function: 0 none, 1 Standby, 2 LCD Light On, 3 Start Disabled, 4 LOCAL Mode.
#define PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(X)                                                         \
    X(Terminal, Integer, 1, None, 0, File, 0, ReadOnly, "", 1, 0, Own, Own, 0, (), NoTexts)              \
    X(Enabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                \
    X(Function, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), list(6100, 6105))         \
    X(Text, String, 1, Text, 30, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// Speed relay n has the relay function code 73 + n.
#define PARVEL_SPEED_RELAY_FIELDS(X)                                                                     \
    X(InUse, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                  \
    X(FunctionCode, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), byCode(5200, 5455))   \
    X(Speed, Integer, 1, I16, 0, Base, 0, ReadWrite, "RPM", 1, 50, 0, 6000, 847, (), NoTexts)            \
    X(Name, String, 1, Text, 24, Base, 0, ReadOnly, "", 1, 0, Own, Own, 0, (), NoTexts)

// Entries of both relay cards. Text (the function text the relay lists
// show) is rebuilt from the function code by the relay lists, so the unit
// does not need it. The function names are messages 5200 + code.
#define PARVEL_RELAY_FIELDS(X)                                                                           \
    X(InUse, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                  \
    X(FunctionCode, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), byCode(5200, 5455))   \
    X(Name, String, 1, Text, 8, Base, 0, ReadOnly, "", 1, 0, Own, Own, 0, (), NoTexts)                   \
    X(Text, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// J1939 SPN alarms: the unit holds them with its diagnosis data (6.53 area),
// 44 bytes per entry. A new setup holds all 64 entries cleared: not in use,
// action 1 (Warning), everything else 0 or empty.
#define PARVEL_SPN_ALARM_FIELDS(X)                                                                       \
    X(InUse, Bool, 1, Bool8, 0, Fw653, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                \
    X(SPN, Long, 1, I32, 0, Fw653, 0, ReadWrite, "", 1, 1, 0, 65534, 0, (0), NoTexts)                    \
    X(FMI, Byte, 1, U8, 0, Fw653, 0, ReadWrite, "", 1, 1, 0, 31, 0, (0), NoTexts)                        \
    X(Action, Long, 1, I32, 0, Fw653, 0, ReadWrite, "", 1, 0, 1, 3, 0, (1), list(4011, 4013))            \
    X(Delay, Byte, 1, U8, 0, Fw653, 0, ReadWrite, "Seconds", 1, 1, 0, 250, 0, (0), NoTexts)              \
    X(Text, String, 1, Text, 30, Fw653, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                \
    X(UneditedByte, Byte, 1, U8, 0, Fw653, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)            \
    X(FaultCode, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// clang-format on
