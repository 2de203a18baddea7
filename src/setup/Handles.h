/*
 * Turns the field lists into typed classes: for each settings object or item a view with one
 * getter per row, and a class derived from it with one setter per ReadWrite row. A getter reads
 * through rec(), which asks the base class for the record and casts it to the view's data type. A
 * setter wraps its value and hands it to store() under the member's enum number. Both sides expand
 * the same list, so a new row reaches getter and setter together, provided its value count is one
 * the macros below know.
 */
#pragma once

// Handles on the settings objects and collection items of a Setup. A handle
// holds the setup and the item's number, never a copy: fetch it anew from
// the setup for every use. Getters return the member's value; setters return
// a Status that refuses a value the member cannot hold (and then change
// nothing), naming the member in the reason.

#include "MemberTable.h"
#include "common/Result.h"

namespace setup {

// A declaration is enough, since handles keep only a pointer to the setup.
class Setup;

namespace detail {

// Shared by every handle: finds the record and stores members through the
// setup, which checks the value against the member's description.
class HandleBase {
public:
    // Group and number together name the record. The setup is not owned, so it must outlive the
    // handle.
    HandleBase(Setup *setup, Group group, int number) : m_setup(setup), m_group(group), m_number(number) {}

protected:
    // Untyped because one base serves all data types; rec() in each view casts the result back.
    // The getters call it anew on each read, so no record pointer is kept between calls.
    const void *record() const;
    // The member is the int value of the view's Members enum, and the index picks one value of a
    // member that holds several (0 for a single one).
    common::Status store(int member, int index, const Value &value);
    int number() const { return m_number; }

private:
    Setup *m_setup;
    Group m_group;
    int m_number;
};

} // namespace detail

#define PARVEL_GET(Name, KindV, count) PARVEL_GET_##count(Name, KindV)
// Returns by value, so changing the result does not change the setup.
#define PARVEL_GET_1(Name, KindV)                                                                            \
    Storage<Kind::KindV>::type Name() const                                                                  \
    {                                                                                                        \
        return rec().Name;                                                                                   \
    }
// An index outside the member's values gives an empty value instead of reading past the end: the
// analog input's Limit holds 2 values, so Limit(0) and Limit(1) read the record, while Limit(2)
// and Limit(-1) give 0.
#define PARVEL_GET_N(Name, KindV)                                                                            \
    Storage<Kind::KindV>::type Name(int index) const                                                         \
    {                                                                                                        \
        return (index >= 0 && std::size_t(index) < rec().Name.size()) ? rec().Name[std::size_t(index)]       \
                                                                      : Storage<Kind::KindV>::type{};        \
    }
// The count column is pasted into the macro name, so a member with 3 values would need a
// PARVEL_GET_3 here and matching setter names below, or its class would not compile.
#define PARVEL_GET_2 PARVEL_GET_N
#define PARVEL_GET_4 PARVEL_GET_N
// Expands to nothing, so calling a setter for a ReadOnly member fails at compile time. Such
// members can still be filled when an item is created, as SwitchInputs::add does with Terminal.
#define PARVEL_SET_ReadOnly_1(Name, KindV)
#define PARVEL_SET_ReadOnly_2(Name, KindV)
#define PARVEL_SET_ReadOnly_4(Name, KindV)
// The field name is used twice, for the setter and for the enumerator, so the Members enum must
// spell it exactly as the list does.
#define PARVEL_SET_ReadWrite_1(Name, KindV)                                                                  \
    common::Status Set##Name(Storage<Kind::KindV>::arg value)                                                \
    {                                                                                                        \
        return store(int(Members::Name), 0, detail::toValue(value));                                         \
    }
// The index goes on to store() as given; the returned Status tells the outcome.
#define PARVEL_SET_ReadWrite_N(Name, KindV)                                                                  \
    common::Status Set##Name(int index, Storage<Kind::KindV>::arg value)                                     \
    {                                                                                                        \
        return store(int(Members::Name), index, detail::toValue(value));                                     \
    }
#define PARVEL_SET_ReadWrite_2 PARVEL_SET_ReadWrite_N
#define PARVEL_SET_ReadWrite_4 PARVEL_SET_ReadWrite_N
// A settings object or item comes as a read-only view (getters only), which a
// const Setup hands out, and as a handle that adds the setters.
#define PARVEL_GETTERS(Name, KindV, count, ...) PARVEL_GET_##count(Name, KindV)
// Picks the setter by the access and count columns, so the order of the parameters must follow the
// columns of the lists. The switch input's Delay row has ReadWrite and 1, which gives
// PARVEL_SET_ReadWrite_1 and so SetDelay; its Terminal row has ReadOnly and gives nothing.
#define PARVEL_SETTERS(Name, KindV, count, EncV, Len, AreaV, Fixed, Acc, ...)                                \
    PARVEL_SET_##Acc##_##count(Name, KindV)

// DataT and GroupV must belong together: the cast from void is not checked, so a wrong pair would
// compile and read the record as another type. The closing public: matters too, because the
// getters that follow the macro would otherwise be protected like rec().
#define PARVEL_VIEW_COMMON(Class, DataT, GroupV, MemberEnum)                                                 \
public:                                                                                                      \
    using Members = MemberEnum;                                                                              \
    Class(Setup *setup, int number) : HandleBase(setup, Group::GroupV, number) {}                            \
                                                                                                             \
protected:                                                                                                   \
    const DataT &rec() const                                                                                 \
    {                                                                                                        \
        return *static_cast<const DataT *>(record());                                                        \
    }                                                                                                        \
                                                                                                             \
public:

class MainSettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(MainSettingsView, MainSettingsData, Main, MainMember)
    PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_GETTERS)
};
// Adds no data to the view, so it can be passed wherever the view is expected and loses only its
// setters.
class MainSettings : public MainSettingsView {
public:
    using MainSettingsView::MainSettingsView;
    PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_SETTERS)
    // Called whenever the Classifiable check box is enabled again for an
    // eligible project. The flag is stored as it is set, so there is
    // nothing to bring up to date.
    void updateClassifiable() {}
};

class StandbySettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(StandbySettingsView, StandbySettingsData, Standby, StandbyMember)
    PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_GETTERS)
};
class StandbySettings : public StandbySettingsView {
public:
    using StandbySettingsView::StandbySettingsView;
    PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_SETTERS)
};

class SpeedSensorSettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(SpeedSensorSettingsView, SpeedSensorSettingsData, SpeedSensor, SpeedSensorMember)
    PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_GETTERS)
};
class SpeedSensorSettings : public SpeedSensorSettingsView {
public:
    using SpeedSensorSettingsView::SpeedSensorSettingsView;
    PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_SETTERS)
};

class BatterySettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(BatterySettingsView, BatterySettingsData, Battery, BatteryMember)
    PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_GETTERS)
};
class BatterySettings : public BatterySettingsView {
public:
    using BatterySettingsView::BatterySettingsView;
    PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_SETTERS)
};

class InfoTextView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(InfoTextView, InfoTextData, Info, InfoMember)
    PARVEL_INFO_TEXT_FIELDS(PARVEL_GETTERS)
};
class InfoText : public InfoTextView {
public:
    using InfoTextView::InfoTextView;
    PARVEL_INFO_TEXT_FIELDS(PARVEL_SETTERS)
};

// count() is a constant and does not look at the record, so a different number of intervals has to
// be changed here as well.
class ServiceSettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(ServiceSettingsView, ServiceSettingsData, Service, ServiceMember)
    PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_GETTERS)
    // The number of service intervals.
    int count() const { return 4; }
};
class ServiceSettings : public ServiceSettingsView {
public:
    using ServiceSettingsView::ServiceSettingsView;
    PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_SETTERS)
};

class FuelConsumptionSettingsView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(FuelConsumptionSettingsView, FuelConsumptionSettingsData, Fuel, FuelMember)
    PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_GETTERS)
};
class FuelConsumptionSettings : public FuelConsumptionSettingsView {
public:
    using FuelConsumptionSettingsView::FuelConsumptionSettingsView;
    PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_SETTERS)
};

// traceChannel() narrows the item's number to 8 bits, so it is right only for channels up to 255.
class SwitchInputView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(SwitchInputView, SwitchInputData, SwitchInput, SwitchInputMember)
    PARVEL_SWITCH_INPUT_FIELDS(PARVEL_GETTERS)
    quint8 traceChannel() const { return quint8(number()); }
};
class SwitchInput : public SwitchInputView {
public:
    using SwitchInputView::SwitchInputView;
    PARVEL_SWITCH_INPUT_FIELDS(PARVEL_SETTERS)
};

// Getters return the stored number unscaled: a SensorMax() of 1000 stands for 100.0 display units.
class AnalogInputView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(AnalogInputView, AnalogInputData, AnalogInput, AnalogInputMember)
    PARVEL_ANALOG_INPUT_FIELDS(PARVEL_GETTERS)
    quint8 traceChannel() const { return quint8(number()); }
};
class AnalogInput : public AnalogInputView {
public:
    using AnalogInputView::AnalogInputView;
    PARVEL_ANALOG_INPUT_FIELDS(PARVEL_SETTERS)
};

// Number() stays an int here, while the relay and alarm views return theirs as quint8.
class AdditionalSwitchInputView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(AdditionalSwitchInputView, AdditionalSwitchInputData, AdditionalSwitchInput,
                       AdditionalSwitchInputMember)
    PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_GETTERS)
    int Number() const { return number(); }
};
class AdditionalSwitchInput : public AdditionalSwitchInputView {
public:
    using AdditionalSwitchInputView::AdditionalSwitchInputView;
    PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_SETTERS)
};

class SpeedRelayView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(SpeedRelayView, SpeedRelayData, SpeedRelay, SpeedRelayMember)
    PARVEL_SPEED_RELAY_FIELDS(PARVEL_GETTERS)
    quint8 Number() const { return quint8(number()); }
};
// Has no SetName, as Name is ReadOnly; the name comes in through SpeedRelays::add.
class SpeedRelay : public SpeedRelayView {
public:
    using SpeedRelayView::SpeedRelayView;
    PARVEL_SPEED_RELAY_FIELDS(PARVEL_SETTERS)
};

// An entry of either relay card; the group tells which collection it is in.
class RelayView : public detail::HandleBase {
public:
    using Members = RelayMember;
    // Takes the group as an argument because two collections share this type, which is why
    // PARVEL_VIEW_COMMON with its fixed group is not used. Collection::make tests for this base
    // class to pass the group along, so the two must change together.
    RelayView(Setup *setup, Group group, int number) : HandleBase(setup, group, number) {}

protected:
    const RelayData &rec() const { return *static_cast<const RelayData *>(record()); }

public:
    PARVEL_RELAY_FIELDS(PARVEL_GETTERS)
    quint8 Number() const { return quint8(number()); }
};
// SetText exists but SetName does not: the relay lists rebuild Text, while Name is given once by
// Relays::add.
class Relay : public RelayView {
public:
    using RelayView::RelayView;
    PARVEL_RELAY_FIELDS(PARVEL_SETTERS)
};

class SPNAlarmView : public detail::HandleBase {
    PARVEL_VIEW_COMMON(SPNAlarmView, SPNAlarmData, SPNAlarm, SPNAlarmMember)
    PARVEL_SPN_ALARM_FIELDS(PARVEL_GETTERS)
    quint8 Number() const { return quint8(number()); }
};
class SPNAlarm : public SPNAlarmView {
public:
    using SPNAlarmView::SPNAlarmView;
    // Every row of this list is ReadWrite, so each member gets a setter, UneditedByte included.
    PARVEL_SPN_ALARM_FIELDS(PARVEL_SETTERS)
};

#undef PARVEL_VIEW_COMMON

} // namespace setup
