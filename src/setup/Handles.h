#pragma once

// Handles on the settings objects and collection items of a Setup. A handle
// holds the setup and the item's number, never a copy: fetch it anew from
// the setup for every use. Getters return the member's value; setters return
// a Status that refuses a value the member cannot hold (and then change
// nothing), naming the member in the reason.

#include "MemberTable.h"
#include "common/Result.h"

namespace setup {

class Setup;

namespace detail {

// Shared by every handle: finds the record and stores members through the
// setup, which checks the value against the member's description.
class HandleBase {
public:
    HandleBase(Setup *setup, Group group, int number) : m_setup(setup), m_group(group), m_number(number) {}

protected:
    const void *record() const;
    common::Status store(int member, int index, const Value &value);
    int number() const { return m_number; }

private:
    Setup *m_setup;
    Group m_group;
    int m_number;
};

} // namespace detail

#define PARVEL_GET(Name, KindV, count) PARVEL_GET_##count(Name, KindV)
#define PARVEL_GET_1(Name, KindV)                                                                            \
    Storage<Kind::KindV>::type Name() const                                                                  \
    {                                                                                                        \
        return rec().Name;                                                                                   \
    }
#define PARVEL_GET_N(Name, KindV)                                                                            \
    Storage<Kind::KindV>::type Name(int index) const                                                         \
    {                                                                                                        \
        return (index >= 0 && std::size_t(index) < rec().Name.size()) ? rec().Name[std::size_t(index)]       \
                                                                      : Storage<Kind::KindV>::type{};        \
    }
#define PARVEL_GET_2 PARVEL_GET_N
#define PARVEL_GET_4 PARVEL_GET_N
#define PARVEL_SET_ReadOnly_1(Name, KindV)
#define PARVEL_SET_ReadOnly_2(Name, KindV)
#define PARVEL_SET_ReadOnly_4(Name, KindV)
#define PARVEL_SET_ReadWrite_1(Name, KindV)                                                                  \
    common::Status Set##Name(Storage<Kind::KindV>::arg value)                                                \
    {                                                                                                        \
        return store(int(Members::Name), 0, detail::toValue(value));                                         \
    }
#define PARVEL_SET_ReadWrite_N(Name, KindV)                                                                  \
    common::Status Set##Name(int index, Storage<Kind::KindV>::arg value)                                     \
    {                                                                                                        \
        return store(int(Members::Name), index, detail::toValue(value));                                     \
    }
#define PARVEL_SET_ReadWrite_2 PARVEL_SET_ReadWrite_N
#define PARVEL_SET_ReadWrite_4 PARVEL_SET_ReadWrite_N
#define PARVEL_ACCESSORS(Name, KindV, count, EncV, Len, AreaV, Fixed, Acc)                                   \
    PARVEL_GET_##count(Name, KindV) PARVEL_SET_##Acc##_##count(Name, KindV)

#define PARVEL_HANDLE_COMMON(Class, DataT, GroupV, MemberEnum)                                               \
public:                                                                                                      \
    using Members = MemberEnum;                                                                              \
    Class(Setup *setup, int number) : HandleBase(setup, Group::GroupV, number) {}                            \
                                                                                                             \
private:                                                                                                     \
    const DataT &rec() const                                                                                 \
    {                                                                                                        \
        return *static_cast<const DataT *>(record());                                                        \
    }                                                                                                        \
                                                                                                             \
public:

class MainSettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(MainSettings, MainSettingsData, Main, MainMember)
    PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_ACCESSORS)
    // Called whenever the Classifiable check box is enabled again for an
    // eligible project. The flag is stored as it is set, so there is
    // nothing to bring up to date.
    void updateClassifiable() {}
};

class StandbySettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(StandbySettings, StandbySettingsData, Standby, StandbyMember)
    PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_ACCESSORS)
};

class SpeedSensorSettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(SpeedSensorSettings, SpeedSensorSettingsData, SpeedSensor, SpeedSensorMember)
    PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_ACCESSORS)
};

class BatterySettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(BatterySettings, BatterySettingsData, Battery, BatteryMember)
    PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_ACCESSORS)
};

class InfoText : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(InfoText, InfoTextData, Info, InfoMember)
    PARVEL_INFO_TEXT_FIELDS(PARVEL_ACCESSORS)
};

class ServiceSettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(ServiceSettings, ServiceSettingsData, Service, ServiceMember)
    PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_ACCESSORS)
    // The number of service intervals.
    int count() const { return 4; }
};

class FuelConsumptionSettings : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(FuelConsumptionSettings, FuelConsumptionSettingsData, Fuel, FuelMember)
    PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_ACCESSORS)
};

class SwitchInput : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(SwitchInput, SwitchInputData, SwitchInput, SwitchInputMember)
    PARVEL_SWITCH_INPUT_FIELDS(PARVEL_ACCESSORS)
    quint8 traceChannel() const { return quint8(number()); }
};

class AnalogInput : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(AnalogInput, AnalogInputData, AnalogInput, AnalogInputMember)
    PARVEL_ANALOG_INPUT_FIELDS(PARVEL_ACCESSORS)
    quint8 traceChannel() const { return quint8(number()); }
};

class AdditionalSwitchInput : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(AdditionalSwitchInput, AdditionalSwitchInputData, AdditionalSwitchInput,
                         AdditionalSwitchInputMember)
    PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_ACCESSORS)
    int Number() const { return number(); }
};

class SpeedRelay : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(SpeedRelay, SpeedRelayData, SpeedRelay, SpeedRelayMember)
    PARVEL_SPEED_RELAY_FIELDS(PARVEL_ACCESSORS)
    quint8 Number() const { return quint8(number()); }
};

// An entry of either relay card; the group tells which collection it is in.
class Relay : public detail::HandleBase {
public:
    using Members = RelayMember;
    Relay(Setup *setup, Group group, int number) : HandleBase(setup, group, number) {}

private:
    const RelayData &rec() const { return *static_cast<const RelayData *>(record()); }

public:
    PARVEL_RELAY_FIELDS(PARVEL_ACCESSORS)
    quint8 Number() const { return quint8(number()); }
};

class SPNAlarm : public detail::HandleBase {
    PARVEL_HANDLE_COMMON(SPNAlarm, SPNAlarmData, SPNAlarm, SPNAlarmMember)
    PARVEL_SPN_ALARM_FIELDS(PARVEL_ACCESSORS)
    quint8 Number() const { return quint8(number()); }
};

#undef PARVEL_HANDLE_COMMON

} // namespace setup
