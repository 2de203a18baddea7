#pragma once

// The members of the collection items, in the form of SettingsFields.h.
// Every item also has its number (channel or entry number, the key "*n"),
// which is not listed: the project file keeps it as the item's "number"
// attribute and the image as the record's first byte or its slot.

#define PARVEL_SWITCH_INPUT_FIELDS(X)                                                                        \
    X(Terminal, String, 1, None, 0, File, 0, ReadOnly)                                                       \
    X(Active, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                         \
    X(AlarmOnRunOnly, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                 \
    X(AdditionalRunDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                         \
    X(BrokenWireDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                            \
    X(Action, Long, 1, U8, 0, Base, 0, ReadWrite)                                                            \
    X(SwitchType, Long, 1, U8, 0, Base, 0, ReadWrite)                                                        \
    X(Delay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                             \
    X(InitialDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(InputType, Long, 1, U8, 0, Base, 0, ReadWrite)                                                         \
    X(Signal, Signal, 1, Signal, 0, Base, 0, ReadWrite)                                                      \
    X(Description, String, 1, Text, 30, Base, 0, ReadWrite)                                                  \
    X(Comments, String, 1, None, 0, File, 0, ReadWrite)

// Sensor range, limits and RPM limits in tenths of the display unit.
#define PARVEL_ANALOG_INPUT_FIELDS(X)                                                                        \
    X(Terminal, String, 1, None, 0, File, 0, ReadOnly)                                                       \
    X(Active, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                         \
    X(AlarmOnRunOnly, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                 \
    X(AdditionalRunDetection, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                         \
    X(DoubleScale, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                    \
    X(InitialDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(AlarmDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                        \
    X(Action, Long, 1, U8, 0, Base, 0, ReadWrite)                                                            \
    X(ActionDirection, Long, 1, U8, 0, Base, 0, ReadWrite)                                                   \
    X(InputType, Long, 1, U8, 0, Base, 0, ReadWrite)                                                         \
    X(SensorMin, Long, 1, I32, 0, Base, 0, ReadWrite)                                                        \
    X(SensorMax, Long, 1, I32, 0, Base, 0, ReadWrite)                                                        \
    X(Limit, Long, 2, I32, 0, Base, 0, ReadWrite)                                                            \
    X(RPMLimit, Long, 2, I32, 0, Base, 0, ReadWrite)                                                         \
    X(RPMPoint, Long, 2, I32, 0, Base, 0, ReadWrite)                                                         \
    X(Signal, Signal, 1, Signal, 0, Base, 0, ReadWrite)                                                      \
    X(Units, String, 1, Text, 8, Base, 0, ReadWrite)                                                         \
    X(Description, String, 1, Text, 30, Base, 0, ReadWrite)                                                  \
    X(Comments, String, 1, None, 0, File, 0, ReadWrite)

#define PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(X)                                                             \
    X(Terminal, Integer, 1, None, 0, File, 0, ReadOnly)                                                      \
    X(Enabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                        \
    X(Function, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                          \
    X(Text, String, 1, Text, 30, Base, 0, ReadWrite)

#define PARVEL_SPEED_RELAY_FIELDS(X)                                                                         \
    X(InUse, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                          \
    X(FunctionCode, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(Speed, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                         \
    X(Name, String, 1, Text, 24, Base, 0, ReadOnly)

// Entries of both relay cards. Text (the function text the relay lists
// show) is rebuilt from the function code by the relay lists, so the unit
// does not need it.
#define PARVEL_RELAY_FIELDS(X)                                                                               \
    X(InUse, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                          \
    X(FunctionCode, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(Name, String, 1, Text, 8, Base, 0, ReadOnly)                                                           \
    X(Text, String, 1, None, 0, File, 0, ReadWrite)

// J1939 SPN alarms: the unit holds them with its diagnosis data (6.53 area),
// 44 bytes per entry.
#define PARVEL_SPN_ALARM_FIELDS(X)                                                                           \
    X(InUse, Bool, 1, Bool8, 0, Fw653, 0, ReadWrite)                                                         \
    X(SPN, Long, 1, I32, 0, Fw653, 0, ReadWrite)                                                             \
    X(FMI, Byte, 1, U8, 0, Fw653, 0, ReadWrite)                                                              \
    X(Action, Long, 1, I32, 0, Fw653, 0, ReadWrite)                                                          \
    X(Delay, Byte, 1, U8, 0, Fw653, 0, ReadWrite)                                                            \
    X(Text, String, 1, Text, 30, Fw653, 0, ReadWrite)                                                        \
    X(UneditedByte, Byte, 1, U8, 0, Fw653, 0, ReadWrite)                                                     \
    X(FaultCode, String, 1, None, 0, File, 0, ReadWrite)
