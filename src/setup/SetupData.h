/*
 * Expands the member lists through one macro, so that an entry becomes a struct member whose C++
 * type follows from its Kind and count. Storage gives a Kind its stored type and the type used to
 * pass it in, FieldOf makes that a single value or a fixed array, and SetupData gathers the
 * structs: one of each settings block, a vector for each collection. No value is checked here, so
 * range checks belong to the code that assigns.
 */
#pragma once

// Plain data of a setup, generated from the member lists. The Setup class
// and its handles wrap it; the file and image codecs walk it through the
// member descriptions (MemberTable.h).

#include "CollectionFields.h"
#include "Member.h"
#include "SettingsFields.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace setup {

// Left without a body, so that a Kind with no specialization stops the build instead of getting
// some default type.
template <Kind K> struct Storage;
template <> struct Storage<Kind::Bool> {
    using type = bool;
    using arg = bool;
};
// The argument is wider than the stored byte, so a value such as 300 can reach a range check whole
// instead of wrapping to 44 on the way in.
template <> struct Storage<Kind::Byte> {
    using type = quint8;
    using arg = qint64;
};
template <> struct Storage<Kind::Integer> {
    using type = qint16;
    using arg = qint64;
};
template <> struct Storage<Kind::Long> {
    using type = qint32;
    using arg = qint64;
};
template <> struct Storage<Kind::Single> {
    using type = float;
    using arg = double;
};
template <> struct Storage<Kind::Double> {
    using type = double;
    using arg = double;
};
template <> struct Storage<Kind::String> {
    using type = QString;
    using arg = const QString &;
};
template <> struct Storage<Kind::Date> {
    using type = QDateTime;
    using arg = const QDateTime &;
};
template <> struct Storage<Kind::Signal> {
    using type = SignalRecord;
    using arg = const SignalRecord &;
};

// Serves counts other than 1: an Integer with count 4 becomes an array of four qint16.
template <Kind K, int N> struct FieldOf {
    using type = std::array<typename Storage<K>::type, N>;
};
// A count of 1 gives the bare value, so such a member is read without an index.
template <Kind K> struct FieldOf<K, 1> {
    using type = typename Storage<K>::type;
};

// The empty braces start numbers at 0, flags at false and texts empty. The further arguments of a
// list entry are not used here.
#define PARVEL_DATA_FIELD(Name, KindV, count, ...) typename FieldOf<Kind::KindV, count>::type Name{};

struct GeneralData {
    PARVEL_SETUP_GENERAL_FIELDS(PARVEL_DATA_FIELD)
};
struct MainSettingsData {
    PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct StandbySettingsData {
    PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct SpeedSensorSettingsData {
    PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct BatterySettingsData {
    PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct InfoTextData {
    PARVEL_INFO_TEXT_FIELDS(PARVEL_DATA_FIELD)
};
struct ServiceSettingsData {
    PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct FuelConsumptionSettingsData {
    PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_DATA_FIELD)
};
struct SwitchInputData {
    int number = 0;
    PARVEL_SWITCH_INPUT_FIELDS(PARVEL_DATA_FIELD)
};
struct AnalogInputData {
    int number = 0;
    PARVEL_ANALOG_INPUT_FIELDS(PARVEL_DATA_FIELD)
};
struct AdditionalSwitchInputData {
    int number = 0;
    PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_DATA_FIELD)
};
struct SpeedRelayData {
    int number = 0;
    PARVEL_SPEED_RELAY_FIELDS(PARVEL_DATA_FIELD)
};
// Used for both the relay card and the terminal card; only the vector that holds an item tells
// which card it belongs to.
struct RelayData {
    int number = 0;
    PARVEL_RELAY_FIELDS(PARVEL_DATA_FIELD)
};
struct SPNAlarmData {
    int number = 0;
    PARVEL_SPN_ALARM_FIELDS(PARVEL_DATA_FIELD)
};

#undef PARVEL_DATA_FIELD

// Everything a project holds. Collections keep their items in collection
// order; an item's number is its key.
struct SetupData {
    GeneralData general;
    MainSettingsData main;
    StandbySettingsData standby;
    SpeedSensorSettingsData speedSensor;
    BatterySettingsData battery;
    InfoTextData info;
    ServiceSettingsData service;
    FuelConsumptionSettingsData fuel;
    // The vectors start empty, even those of collections with fixed entries, so loading starts
    // from blankSetupData() and not from a bare SetupData.
    std::vector<SwitchInputData> switchInputs;
    std::vector<AnalogInputData> analogInputs;
    std::vector<AdditionalSwitchInputData> additionalSwitchInputs;
    std::vector<SpeedRelayData> speedRelays;
    std::vector<SPNAlarmData> spnAlarms;
    std::vector<RelayData> relayCardRelays;
    std::vector<RelayData> terminalCardRelays;
};

} // namespace setup
