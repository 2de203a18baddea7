#pragma once

// The member descriptions of every settings object and collection item,
// and how to reach their records in SetupData. This is the one place that
// the project file, the image codec, the image documentation and the tests
// take the members from.

#include "Member.h"
#include "SetupData.h"

#include <span>

namespace setup {

enum class Group {
    General,
    Main,
    Standby,
    SpeedSensor,
    Battery,
    Info,
    Service,
    Fuel,
    SwitchInput,
    AnalogInput,
    AdditionalSwitchInput,
    SpeedRelay,
    RelayCardRelay,
    TerminalCardRelay,
    SPNAlarm,
};
// The number of groups: one more than the last.
inline constexpr std::size_t kGroupCount = std::size_t(Group::SPNAlarm) + 1;

struct GroupDesc {
    Group id;
    const char *name;       // object name: "MainSettings", "SwitchInput"
    const char *collection; // collection name ("SwitchInputs"), nullptr for a settings object
    int capacity;           // most items (1 for a settings object)
    bool fixedEntries;      // a new setup holds items 1..capacity
    std::span<const MemberDesc> members;

    int (*count)(const SetupData &);
    const void *(*record)(const SetupData &, int position);
    void *(*mutableRecord)(SetupData &, int position);
    int (*numberAt)(const SetupData &, int position); // 0 for a settings object
    // Collections: a blank item with that number at the end; returns its position.
    int (*append)(SetupData &, int number);
    void (*clearItems)(SetupData &);

    bool isCollection() const { return collection != nullptr; }
    // Position of the item with that number, -1 when there is none.
    int positionOf(const SetupData &d, int number) const;
    const MemberDesc *member(const QString &memberName) const;
};

// Every group, in the order of the project file.
std::span<const GroupDesc> allGroups();
// The description of a group, found by its id (not by its place in that order).
const GroupDesc &groupDesc(Group g);

// A blank setup: every member blank, the collections with fixed entries
// holding them (numbered 1..capacity), the others empty.
SetupData blankSetupData();

// Member indexes of each object, in the order of its member list, for the
// typed accessors of the handles.
#define PARVEL_MEMBER_ENUM(Name, ...) Name,
enum class GeneralMember { PARVEL_SETUP_GENERAL_FIELDS(PARVEL_MEMBER_ENUM) };
enum class MainMember { PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class StandbyMember { PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class SpeedSensorMember { PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class BatteryMember { PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class InfoMember { PARVEL_INFO_TEXT_FIELDS(PARVEL_MEMBER_ENUM) };
enum class ServiceMember { PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class FuelMember { PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_MEMBER_ENUM) };
enum class SwitchInputMember { PARVEL_SWITCH_INPUT_FIELDS(PARVEL_MEMBER_ENUM) };
enum class AnalogInputMember { PARVEL_ANALOG_INPUT_FIELDS(PARVEL_MEMBER_ENUM) };
enum class AdditionalSwitchInputMember { PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_MEMBER_ENUM) };
enum class SpeedRelayMember { PARVEL_SPEED_RELAY_FIELDS(PARVEL_MEMBER_ENUM) };
enum class RelayMember { PARVEL_RELAY_FIELDS(PARVEL_MEMBER_ENUM) };
enum class SPNAlarmMember { PARVEL_SPN_ALARM_FIELDS(PARVEL_MEMBER_ENUM) };
#undef PARVEL_MEMBER_ENUM

// The description of one member, for the pages and the report:
//   const MemberDesc &d = describe(StandbyMember::CrankingTime);
//   box.setRange(shownValue(d, lowerLimit(d)), shownValue(d, upperLimit(d)));
template <typename E> struct GroupOfMember;
#define PARVEL_GROUP_OF(E, G)                                                                                \
    template <> struct GroupOfMember<E> {                                                                    \
        static constexpr Group value = Group::G;                                                             \
    };
PARVEL_GROUP_OF(GeneralMember, General)
PARVEL_GROUP_OF(MainMember, Main)
PARVEL_GROUP_OF(StandbyMember, Standby)
PARVEL_GROUP_OF(SpeedSensorMember, SpeedSensor)
PARVEL_GROUP_OF(BatteryMember, Battery)
PARVEL_GROUP_OF(InfoMember, Info)
PARVEL_GROUP_OF(ServiceMember, Service)
PARVEL_GROUP_OF(FuelMember, Fuel)
PARVEL_GROUP_OF(SwitchInputMember, SwitchInput)
PARVEL_GROUP_OF(AnalogInputMember, AnalogInput)
PARVEL_GROUP_OF(AdditionalSwitchInputMember, AdditionalSwitchInput)
PARVEL_GROUP_OF(SpeedRelayMember, SpeedRelay)
PARVEL_GROUP_OF(RelayMember, RelayCardRelay) // both relay cards share the members
PARVEL_GROUP_OF(SPNAlarmMember, SPNAlarm)
#undef PARVEL_GROUP_OF

template <typename E> const MemberDesc &describe(E member)
{
    return groupDesc(GroupOfMember<E>::value).members[std::size_t(member)];
}

// "MainSettings.OperationMode", "AnalogInput 3 Limit(1)": how a reason names a member.
QString memberLabel(const GroupDesc &g, int number, const MemberDesc &m, int index);

} // namespace setup
