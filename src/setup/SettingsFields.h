#pragma once

// The members of the setup's settings objects, one line each:
//   X(Name, Kind, Count, Enc, Length, Area, FixedOffset, Access)
// Name is the member's name and its element in the project file; Kind its
// type; Count 1 or the number of indexed values; Enc, Length and Area its
// place in the setup image (Area File: project file only); FixedOffset the
// byte within a fixed unit block (CounterBlock, ServiceBlock record).
// Image offsets inside an area follow the order of the lines; changing the
// order changes the image layout (the image documentation test notices).

// Members of the setup object itself.
// StopTimeOverride is written by the transmit just before it encodes; only
// firmware 6.52 and later take it, and a receive does not read it back.
// EngineJ1587Record names the engine's own J1587 request.
#define PARVEL_SETUP_GENERAL_FIELDS(X)                                                                       \
    X(StopTimeOverride, Byte, 1, U8, 0, Fw652, 0, ReadWrite)                                                 \
    X(EngineJ1587Record, Signal, 1, Signal, 0, Base, 0, ReadWrite)

#define PARVEL_MAIN_SETTINGS_FIELDS(X)                                                                       \
    X(OperationMode, Long, 1, U8, 0, Base, 0, ReadWrite)                                                     \
    X(Language, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                          \
    X(IDNumber, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                          \
    X(UneditedByte, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(LCDLightDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                     \
    X(InvertLCDOnAlarm, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                               \
    X(SavedBy, String, 1, None, 0, File, 0, ReadWrite)                                                       \
    X(Password, String, 1, Latin1, 8, CounterBlock, 8, ReadWrite)                                            \
    X(ProjectName, String, 1, None, 0, File, 0, ReadWrite)                                                   \
    X(DisableBrokenWireT44, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                           \
    X(OwnMID, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                        \
    X(UneditedValue, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                 \
    X(EngineManufacturer, Integer, 1, I16, 0, Base, 0, ReadWrite)                                            \
    X(Classifiable, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                   \
    X(PortP3LogToPrinter, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                             \
    X(AckOnWarning, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                   \
    X(EngineHoursSource, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                 \
    X(Diagnostics, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                    \
    X(ShutdownOverride, Bool, 1, Bool8, 0, Fw640, 0, ReadWrite)                                              \
    X(DM1Interval, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                   \
    X(DiagnosticSPN, Long, 1, I32, 0, Base, 0, ReadWrite)                                                    \
    X(ProtectLampWarning, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                             \
    X(AlternativeMode, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                \
    X(HiddenByte1, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                       \
    X(HiddenByte2, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                       \
    X(HiddenByte3, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                       \
    X(HiddenByte4, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                       \
    X(HiddenWord1, Long, 1, U16, 0, Base, 0, ReadWrite)                                                      \
    X(HiddenWord2, Long, 1, U16, 0, Base, 0, ReadWrite)                                                      \
    X(HiddenWord3, Long, 1, U16, 0, Base, 0, ReadWrite)                                                      \
    X(HiddenWord4, Long, 1, U16, 0, Base, 0, ReadWrite)                                                      \
    X(LastFirmwareVersion, String, 1, None, 0, File, 0, ReadWrite)                                           \
    X(LastTransferReceived, Bool, 1, None, 0, File, 0, ReadWrite)                                            \
    X(LastTransferTime, Date, 1, None, 0, File, 0, ReadWrite)

#define PARVEL_STANDBY_SETTINGS_FIELDS(X)                                                                    \
    X(InitialStartDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                 \
    X(CrankingTime, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                      \
    X(StartAttemptDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                 \
    X(StartAttempts, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                     \
    X(GenBreakerDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                   \
    X(CoolingTime, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                       \
    X(PrelubeIntervalEnabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                         \
    X(PrelubeOnTime, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                     \
    X(PrelubeOffTime, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                    \
    X(PrelubeStartEnabled, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                            \
    X(PrelubeStartMode, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                  \
    X(PrelubeStartFixedTime, Byte, 1, U8, 0, Base, 0, ReadWrite)                                             \
    X(PrelubeStartTimeout, Byte, 1, U8, 0, Base, 0, ReadWrite)                                               \
    X(PrelubeOverride, Bool, 1, Bool8, 0, Base, 0, ReadWrite)

// PickupSource, Sender and PulsesPerRevolution are indexed by the pickup (0, 1).
#define PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(X)                                                               \
    X(PickupSource, Byte, 2, U8, 0, Base, 0, ReadWrite)                                                      \
    X(Sender, Byte, 2, U8, 0, Base, 0, ReadWrite)                                                            \
    X(PulsesPerRevolution, Byte, 2, U8, 0, Base, 0, ReadWrite)                                               \
    X(ReadyToTakeLoad, Integer, 1, I16, 0, Base, 0, ReadWrite)                                               \
    X(NominalSpeed, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                  \
    X(Overspeed, Long, 1, I32, 0, Base, 0, ReadWrite)                                                        \
    X(OverspeedShutdownDelay, Single, 1, F32, 0, Base, 0, ReadWrite)                                         \
    X(RunDetectedAt, Integer, 1, I16, 0, Base, 0, ReadWrite)                                                 \
    X(RunDetectionDelay, Integer, 1, I16, 0, Base, 0, ReadWrite)

#define PARVEL_BATTERY_SETTINGS_FIELDS(X)                                                                    \
    X(LowBatteryVoltage, Single, 1, F32, 0, Base, 0, ReadWrite)                                              \
    X(AlarmDelay, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                        \
    X(StartBatteryVoltage, Single, 1, F32, 0, Base, 0, ReadWrite)                                            \
    X(UneditedFlag, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                                   \
    X(J1939VoltageLocation, Integer, 1, I16, 0, Base, 0, ReadWrite)

// The header line, then CR LF, then the window lines joined by CR LF:
// at most 8 window lines, every line at most 38 characters.
#define PARVEL_INFO_TEXT_FIELDS(X) X(Text, String, 1, Lines, 38, Base, 0, ReadWrite)

// Indexed by the service interval (0..3). Text and Interval live in the
// unit's service records (44 bytes per interval); NextServiceAt is kept in
// the base area and also written, as the unit's working value, into bytes
// 39-41 of the interval's service record (0 for a disabled interval).
#define PARVEL_SERVICE_SETTINGS_FIELDS(X)                                                                    \
    X(Enabled, Bool, 4, Bool8, 0, Base, 0, ReadWrite)                                                        \
    X(Interval, Long, 4, U16, 0, ServiceBlock, 42, ReadWrite)                                                \
    X(Text, String, 4, Text, 38, ServiceBlock, 1, ReadWrite)                                                 \
    X(NextServiceAt, Long, 4, Hours, 0, Base, 0, ReadWrite)                                                  \
    X(PreWarning, Bool, 4, Bool8, 0, Base, 0, ReadWrite)                                                     \
    X(UneditedFlag, Bool, 4, Bool8, 0, Base, 0, ReadWrite)                                                   \
    X(ResetCounter, Bool, 4, Bool8, 0, Base, 0, ReadWrite)                                                   \
    X(OverwriteCounters, Bool, 1, Bool8, 0, Base, 0, ReadWrite)

// The estimation values need firmware 6.48, so they live in the 6.40 area.
#define PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(X)                                                           \
    X(FirmwareFormat648, Bool, 1, Bool8, 0, Base, 0, ReadWrite)                                              \
    X(MeasuringType, Byte, 1, U8, 0, Base, 0, ReadWrite)                                                     \
    X(Enabled, Bool, 1, Bool8, 0, Fw640, 0, ReadWrite)                                                       \
    X(NominalFuelConsumption, Single, 1, F32, 0, Fw640, 0, ReadWrite)                                        \
    X(NominalAirInletPressure, Single, 1, F32, 0, Fw640, 0, ReadWrite)                                       \
    X(NominalRPM, Integer, 1, I16, 0, Fw640, 0, ReadWrite)                                                   \
    X(IdleConstant, Double, 1, F64, 0, Fw640, 0, ReadWrite)
