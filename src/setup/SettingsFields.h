#pragma once

// The members of the setup's settings objects, one line each:
//   X(Name, Kind, Count, Enc, Length, Area, FixedOffset, Access,
//     Unit, Scale, Step, Min, Max, Message, Default, Texts)
// Name is the member's name and its element in the project file; Kind its
// type; Count 1 or the number of indexed values; Enc, Length and Area its
// place in the setup image (Area File: project file only); FixedOffset the
// byte within a fixed unit block (CounterBlock, ServiceBlock record).
// Image offsets inside an area follow the order of the lines; changing the
// order changes the image layout (the image documentation test notices).
//
// The other columns say what the member means to the pages and the report
// (docs/setup-members.md lists them):
//   Unit     the display unit as the pages show it, plural ("Seconds"; a
//            page writes the singular while its box holds 1); "" for none,
//            or where another member decides it
//   Scale    stored value = shown value x Scale (10: tenths of the unit)
//   Step     the page box's step in stored units; 0: the page has no box
//   Min, Max the pages' limits in stored units; Own: the member's own range.
//            Limits are for pages and the report: loading and the setters
//            keep any value the member can hold.
//   Message  the message that names the limits (%1 the lower, %2 the upper,
//            unless the page names them by other boxes' values) in the
//            status bar and when a page is left; 0: none
//   Default  what a new setup holds, (v) for every index or one value per
//            index; () the blank value. Booleans 1 and 0.
//   Texts    where the texts of a coded value live in the message library:
//            list(first, last) "code-name" texts, byCode(first, last) the
//            text of code c is message first + c; NoTexts

#include "ServiceRecord.h"

// clang-format off

// Members of the setup object itself.
// StopTimeOverride is written by the transmit just before it encodes; only
// firmware 6.52 and later take it, and a receive does not read it back.
// EngineJ1587Record names the engine's own J1587 request.
#define PARVEL_SETUP_GENERAL_FIELDS(X)                                                                                          \
    X(StopTimeOverride, Byte, 1, U8, 0, Fw652, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                                \
    X(EngineJ1587Record, Signal, 1, Signal, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// OperationMode: 0 Auxiliary, 1 Combined, 2 Propulsion, 3 Emergency.
// LCDLightDelay is coded: 0 and 1 never off, 2..60 that minus 1 minutes,
// 61..254 that minus 60 hours (63: 3 hours). EngineHoursSource: 0 local,
// 1 read from J1939, 2 read from J1587. UneditedByte and UneditedValue are
// written by a new setup and never read.
#define PARVEL_MAIN_SETTINGS_FIELDS(X)                                                                                          \
    X(OperationMode, Long, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 3, 0, (0), NoTexts)                                       \
    X(Language, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                        \
    X(IDNumber, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, 1, 239, 0, (1), NoTexts)                                          \
    X(UneditedByte, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (8), NoTexts)                                    \
    X(LCDLightDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 254, 0, (63), NoTexts)                                    \
    X(InvertLCDOnAlarm, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                             \
    X(SavedBy, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                                      \
    X(Password, String, 1, Latin1, 8, CounterBlock, 8, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                           \
    X(ProjectName, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                                  \
    X(DisableBrokenWireT44, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                         \
    X(OwnMID, Integer, 1, I16, 0, Base, 0, ReadWrite, "", 1, 1, 0, 255, 0, (171), NoTexts)                                      \
    X(UneditedValue, Integer, 1, I16, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (20), NoTexts)                              \
    X(EngineManufacturer, Integer, 1, I16, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (255), NoTexts)                        \
    X(Classifiable, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (1), NoTexts)                                 \
    X(PortP3LogToPrinter, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                           \
    X(AckOnWarning, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                 \
    X(EngineHoursSource, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 2, 0, (0), NoTexts)                                   \
    X(Diagnostics, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                                   \
    X(ShutdownOverride, Bool, 1, Bool8, 0, Fw640, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                            \
    X(DM1Interval, Integer, 1, I16, 0, Base, 0, ReadWrite, "", 1, 1, 1, 64, 0, (2), NoTexts)                                    \
    X(DiagnosticSPN, Long, 1, I32, 0, Base, 0, ReadWrite, "", 1, 1, 0, 65534, 0, (0), NoTexts)                                  \
    X(ProtectLampWarning, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                            \
    X(AlternativeMode, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                               \
    X(HiddenByte1, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                      \
    X(HiddenByte2, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                      \
    X(HiddenByte3, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                      \
    X(HiddenByte4, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                      \
    X(HiddenWord1, Long, 1, U16, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                     \
    X(HiddenWord2, Long, 1, U16, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                     \
    X(HiddenWord3, Long, 1, U16, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                     \
    X(HiddenWord4, Long, 1, U16, 0, Base, 0, ReadWrite, "", 1, 1, Own, Own, 0, (), NoTexts)                                     \
    X(LastFirmwareVersion, String, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                          \
    X(LastTransferReceived, Bool, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                           \
    X(LastTransferTime, Date, 1, None, 0, File, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// PrelubeStartMode: 0 fixed time, 1 until prelube done. A new setup leaves
// the two pre-start times at 0 (pre-start off); their boxes start at 1.
#define PARVEL_STANDBY_SETTINGS_FIELDS(X)                                                                                       \
    X(InitialStartDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 255, 835, (1), NoTexts)                        \
    X(CrankingTime, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 2, 255, 833, (7), NoTexts)                             \
    X(StartAttemptDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 2, 60, 834, (7), NoTexts)                         \
    X(StartAttempts, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 1, 1, 20, 831, (3), NoTexts)                                    \
    X(GenBreakerDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 255, 836, (180), NoTexts)                        \
    X(CoolingTime, Byte, 1, U8, 0, Base, 0, ReadWrite, "Minutes", 1, 1, 0, 30, 832, (3), NoTexts)                               \
    X(PrelubeIntervalEnabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                       \
    X(PrelubeOnTime, Byte, 1, U8, 0, Base, 0, ReadWrite, "Minutes", 1, 1, 1, 254, 0, (1), NoTexts)                              \
    X(PrelubeOffTime, Byte, 1, U8, 0, Base, 0, ReadWrite, "Hours", 1, 1, 1, 254, 0, (1), NoTexts)                               \
    X(PrelubeStartEnabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                          \
    X(PrelubeStartMode, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 1, 0, (0), NoTexts)                                    \
    X(PrelubeStartFixedTime, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 254, 0, (0), NoTexts)                      \
    X(PrelubeStartTimeout, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 254, 0, (0), NoTexts)                        \
    X(PrelubeOverride, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)

// PickupSource, Sender and PulsesPerRevolution are indexed by the pickup (0, 1).
// PickupSource: 0 not used, 1 local at the terminals, 2 read from J1939,
// 3 read from J1587. Sender: 1 at the flywheel, 2 at the timing gear. The
// overspeed's lower limit on the page is the nominal speed.
#define PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(X)                                                                                  \
    X(PickupSource, Byte, 2, U8, 0, Base, 0, ReadWrite, "", 1, 0, 0, 3, 0, (1, 0), NoTexts)                                     \
    X(Sender, Byte, 2, U8, 0, Base, 0, ReadWrite, "", 1, 0, 1, 2, 0, (1), NoTexts)                                              \
    X(PulsesPerRevolution, Byte, 2, U8, 0, Base, 0, ReadWrite, "", 1, 1, 0, 255, 841, (150), NoTexts)                           \
    X(ReadyToTakeLoad, Integer, 1, I16, 0, Base, 0, ReadWrite, "RPM", 1, 1, 100, 6000, 845, (1410), NoTexts)                    \
    X(NominalSpeed, Integer, 1, I16, 0, Base, 0, ReadWrite, "RPM", 1, 1, 100, 6000, 842, (1500), NoTexts)                       \
    X(Overspeed, Long, 1, I32, 0, Base, 0, ReadWrite, "RPM", 1, 1, 100, 7500, 843, (1725), NoTexts)                             \
    X(OverspeedShutdownDelay, Single, 1, F32, 0, Base, 0, ReadWrite, "Seconds", 1, 0.1, 0.1, 1, 844, (0.1), NoTexts)            \
    X(RunDetectedAt, Integer, 1, I16, 0, Base, 0, ReadWrite, "RPM", 1, 50, 50, 600, 846, (400), NoTexts)                        \
    X(RunDetectionDelay, Integer, 1, I16, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 254, 0, (60), NoTexts)

// StartBatteryVoltage is 12.0 or 24.0 volts, or a source: 1.0 read from
// J1939, 2.0 read from J1587, 999.0 an external battery source. The alarm's
// limits on the page are 9.0..15.0 for 12 V, 18.0..30.0 for 24 V.
// J1939VoltageLocation: 34 alternator, 36 electrical, 38 battery voltage.
#define PARVEL_BATTERY_SETTINGS_FIELDS(X)                                                                                       \
    X(LowBatteryVoltage, Single, 1, F32, 0, Base, 0, ReadWrite, "Volt", 1, 0.1, 9, 30, 851, (25.5), NoTexts)                    \
    X(AlarmDelay, Byte, 1, U8, 0, Base, 0, ReadWrite, "Seconds", 1, 1, 1, 255, 852, (60), NoTexts)                              \
    X(StartBatteryVoltage, Single, 1, F32, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (24), NoTexts)                         \
    X(UneditedFlag, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (1), NoTexts)                                 \
    X(J1939VoltageLocation, Integer, 1, I16, 0, Base, 0, ReadWrite, "", 1, 0, 34, 38, 0, (38), NoTexts)

// The header line, then CR LF, then the window lines joined by CR LF:
// at most 8 window lines, every line at most 38 characters.
#define PARVEL_INFO_TEXT_FIELDS(X)                                                                                              \
    X(Text, String, 1, Lines, 38, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// Indexed by the service interval (0..3). Text and Interval live in the
// unit's service records (ServiceRecord.h); NextServiceAt is kept in the
// base area and also written, as the unit's working value, into the
// interval's service record (0 for a disabled interval); its limits are
// those of a new reading the service hours dialog gives the unit.
#define PARVEL_SERVICE_SETTINGS_FIELDS(X)                                                                                                                \
    X(Enabled, Bool, 4, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                                               \
    X(Interval, Long, 4, U16, 0, ServiceBlock, image::kServiceIntervalByte, ReadWrite, "Hours", 1, 1, 1, 65500, 854, (250, 1000, 10000, 20000), NoTexts) \
    X(Text, String, 4, Text, image::kServiceTextBytes, ServiceBlock, image::kServiceTextByte, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)             \
    X(NextServiceAt, Long, 4, Hours, 0, Base, 0, ReadWrite, "Hours", 1, 1, 1, 1000000, 0, (250, 1000, 10000, 20000), NoTexts)                            \
    X(PreWarning, Bool, 4, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                                            \
    X(UneditedFlag, Bool, 4, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                                          \
    X(ResetCounter, Bool, 4, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)                                                           \
    X(OverwriteCounters, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (), NoTexts)

// The estimation values need firmware 6.48, so they live in the 6.40 area.
// MeasuringType is a catalogue type; 10 is stored while none is chosen.
#define PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(X)                                                                              \
    X(FirmwareFormat648, Bool, 1, Bool8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (1), NoTexts)                            \
    X(MeasuringType, Byte, 1, U8, 0, Base, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                   \
    X(Enabled, Bool, 1, Bool8, 0, Fw640, 0, ReadWrite, "", 1, 0, Own, Own, 0, (0), NoTexts)                                     \
    X(NominalFuelConsumption, Single, 1, F32, 0, Fw640, 0, ReadWrite, "l/H", 1, 0.1, 0, 500, 0, (50), NoTexts)                  \
    X(NominalAirInletPressure, Single, 1, F32, 0, Fw640, 0, ReadWrite, "Bar", 1, 0.01, 0.01, 1000, 0, (1.5), NoTexts)           \
    X(NominalRPM, Integer, 1, I16, 0, Fw640, 0, ReadWrite, "RPM", 1, 1, 0, 10000, 0, (2300), NoTexts)                           \
    X(IdleConstant, Double, 1, F64, 0, Fw640, 0, ReadWrite, "", 1, 0.001, 0, 10, 0, (0.005), NoTexts)

// clang-format on
