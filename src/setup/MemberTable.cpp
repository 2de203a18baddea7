/*
 * Expands the field lists into constant arrays of member descriptions and ties each array to the
 * place in SetupData where its records live. A group row joins the two: its functions find a
 * record by position and hand it out as an untyped pointer, and the member's own functions cast
 * that pointer back and reach the field. Both sides must therefore agree on the record type. The
 * rows are built once, and the lookups by id, the blank setup and the labels all work from them.
 */
#include "MemberTable.h"

#include <algorithm>
#include <array>

namespace setup {

namespace {

using namespace table;

// Turns a parenthesised default column, "(250, 1000)", into a braced list.
#define PARVEL_BRACED(...)                                                                                   \
    {                                                                                                        \
        __VA_ARGS__                                                                                          \
    }

// Makes one description from one row of a field list. The values fill MemberDesc by position, so
// their order must follow its fields. Def comes with its parentheses, which makes it the argument
// list of PARVEL_BRACED: "(250, 1000)" becomes values({250, 1000}) with count 2, and "()" gives
// count 0, the blank value. The arrays are constexpr, so a fifth default fails to compile. The
// functions capture nothing and so convert to plain pointers. The closing comma separates the
// rows.
#define PARVEL_DESC(Name, KindV, count, EncV, Len, AreaV, Fixed, Acc, unit, Scale, step, Min, Max, Msg, Def, \
                    Texts)                                                                                   \
    MemberDesc{                                                                                              \
        #Name,                                                                                               \
        Kind::KindV,                                                                                         \
        count,                                                                                               \
        Enc::EncV,                                                                                           \
        Len,                                                                                                 \
        Area::AreaV,                                                                                         \
        Fixed,                                                                                               \
        Access::Acc,                                                                                         \
        unit,                                                                                                \
        Scale,                                                                                               \
        step,                                                                                                \
        Min,                                                                                                 \
        Max,                                                                                                 \
        Msg,                                                                                                 \
        values(PARVEL_BRACED Def),                                                                           \
        Texts,                                                                                               \
        [](const void *r, int i) { return detail::getAt(static_cast<const PARVEL_RECORD *>(r)->Name, i); },  \
        [](void *r, int i, const Value &v) { detail::setAt(static_cast<PARVEL_RECORD *>(r)->Name, i, v); },  \
        [](void *r, int i) { return detail::fieldAt(static_cast<PARVEL_RECORD *>(r)->Name, i); }},

// PARVEL_DESC looks this name up only where a list is expanded, so it has to name the list's own
// record type just before each array and be undefined again before the next.
#define PARVEL_RECORD GeneralData
constexpr MemberDesc kGeneral[] = {PARVEL_SETUP_GENERAL_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD MainSettingsData
constexpr MemberDesc kMain[] = {PARVEL_MAIN_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD StandbySettingsData
constexpr MemberDesc kStandby[] = {PARVEL_STANDBY_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD SpeedSensorSettingsData
constexpr MemberDesc kSpeedSensor[] = {PARVEL_SPEED_SENSOR_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD BatterySettingsData
constexpr MemberDesc kBattery[] = {PARVEL_BATTERY_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD InfoTextData
constexpr MemberDesc kInfo[] = {PARVEL_INFO_TEXT_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD ServiceSettingsData
constexpr MemberDesc kService[] = {PARVEL_SERVICE_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD FuelConsumptionSettingsData
constexpr MemberDesc kFuel[] = {PARVEL_FUEL_CONSUMPTION_SETTINGS_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD SwitchInputData
constexpr MemberDesc kSwitchInput[] = {PARVEL_SWITCH_INPUT_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD AnalogInputData
constexpr MemberDesc kAnalogInput[] = {PARVEL_ANALOG_INPUT_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD AdditionalSwitchInputData
constexpr MemberDesc kAdditionalSwitchInput[] = {PARVEL_ADDITIONAL_SWITCH_INPUT_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD SpeedRelayData
constexpr MemberDesc kSpeedRelay[] = {PARVEL_SPEED_RELAY_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD RelayData
// Serves two groups, the relay card's and the terminal card's, so the items of both lists must be
// RelayData for the casts to hold.
constexpr MemberDesc kRelay[] = {PARVEL_RELAY_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#define PARVEL_RECORD SPNAlarmData
constexpr MemberDesc kSPNAlarm[] = {PARVEL_SPN_ALARM_FIELDS(PARVEL_DESC)};
#undef PARVEL_RECORD
#undef PARVEL_DESC
#undef PARVEL_BRACED

// Access to a settings object (one record, no number).
template <auto Field> struct Single {
    static int count(const SetupData &) { return 1; }
    // The position is ignored, as there is just one record; the pointer leads into the caller's
    // SetupData and lives no longer than that.
    static const void *record(const SetupData &d, int) { return &(d.*Field); }
    static void *mutableRecord(SetupData &d, int) { return &(d.*Field); }
    static int numberAt(const SetupData &, int) { return 0; }
    // A settings object cannot gain a record, so this changes nothing and answers -1, which is no
    // position.
    static int append(SetupData &, int) { return -1; }
    static void clearItems(SetupData &) {}
};

// Access to a collection's items.
template <auto Field> struct Items {
    static int count(const SetupData &d) { return int((d.*Field).size()); }
    // Takes a position counted from 0, not the item's number, and it must be below count(). The
    // pointer leads into the list itself, so fetch it again after append() or clearItems().
    static const void *record(const SetupData &d, int p) { return &(d.*Field)[std::size_t(p)]; }
    static void *mutableRecord(SetupData &d, int p) { return &(d.*Field)[std::size_t(p)]; }
    static int numberAt(const SetupData &d, int p) { return (d.*Field)[std::size_t(p)].number; }
    // Adds an item with its type's initial values and the given number, and returns its position:
    // with 3 items present, the new one is at 3. Keeping numbers unique and the list within its
    // capacity is left to the caller.
    static int append(SetupData &d, int number)
    {
        auto &items = d.*Field;
        items.emplace_back();
        items.back().number = number;
        return int(items.size()) - 1;
    }
    static void clearItems(SetupData &d) { (d.*Field).clear(); }
};

// Takes the addresses of A's static functions, so that groups over different record types share
// the one plain GroupDesc type and callers need no templates.
template <typename A>
GroupDesc makeGroup(Group id, const char *name, const char *collection, int capacity, bool fixed,
                    std::span<const MemberDesc> members)
{
    return GroupDesc{id,        name,       collection,        capacity,     fixed,      members,
                     &A::count, &A::record, &A::mutableRecord, &A::numberAt, &A::append, &A::clearItems};
}

const std::vector<GroupDesc> &groups()
{
    // Built on the first call and not changed afterwards, so references and spans to the rows stay
    // valid until the program ends. The flag after the capacity marks lists that a blank setup
    // holds in full; the speed relays and terminal card relays have it false and are not filled.
    // "Relay" names two groups, so tell them apart by id or collection.
    static const std::vector<GroupDesc> all = {
        makeGroup<Single<&SetupData::general>>(Group::General, "Setup", nullptr, 1, false, kGeneral),
        makeGroup<Single<&SetupData::main>>(Group::Main, "MainSettings", nullptr, 1, false, kMain),
        makeGroup<Single<&SetupData::standby>>(Group::Standby, "StandbySettings", nullptr, 1, false,
                                               kStandby),
        makeGroup<Single<&SetupData::speedSensor>>(Group::SpeedSensor, "SpeedSensorSettings", nullptr, 1,
                                                   false, kSpeedSensor),
        makeGroup<Single<&SetupData::battery>>(Group::Battery, "BatterySettings", nullptr, 1, false,
                                               kBattery),
        makeGroup<Single<&SetupData::info>>(Group::Info, "InfoText", nullptr, 1, false, kInfo),
        makeGroup<Single<&SetupData::service>>(Group::Service, "ServiceSettings", nullptr, 1, false,
                                               kService),
        makeGroup<Single<&SetupData::fuel>>(Group::Fuel, "FuelConsumptionSettings", nullptr, 1, false, kFuel),
        makeGroup<Items<&SetupData::switchInputs>>(Group::SwitchInput, "SwitchInput", "SwitchInputs", 12,
                                                   true, kSwitchInput),
        makeGroup<Items<&SetupData::analogInputs>>(Group::AnalogInput, "AnalogInput", "AnalogInputs", 17,
                                                   true, kAnalogInput),
        makeGroup<Items<&SetupData::additionalSwitchInputs>>(
            Group::AdditionalSwitchInput, "AdditionalSwitchInput", "AdditionalSwitchInputs", 2, true,
            kAdditionalSwitchInput),
        makeGroup<Items<&SetupData::speedRelays>>(Group::SpeedRelay, "SpeedRelay", "SpeedRelays", 4, false,
                                                  kSpeedRelay),
        makeGroup<Items<&SetupData::relayCardRelays>>(Group::RelayCardRelay, "Relay", "RelayCardRelays", 14,
                                                      true, kRelay),
        makeGroup<Items<&SetupData::terminalCardRelays>>(Group::TerminalCardRelay, "Relay",
                                                         "TerminalCardRelays", 4, false, kRelay),
        makeGroup<Items<&SetupData::spnAlarms>>(Group::SPNAlarm, "SPNAlarm", "SPNAlarms", 64, true,
                                                kSPNAlarm),
    };
    return all;
}

} // namespace

// Searches by number because position and number can differ: items numbered 3 and 1 put number 1
// at position 1. The first match wins, and -1 means none. A settings object answers 0 for number 0
// only.
int GroupDesc::positionOf(const SetupData &d, int number) const
{
    const int n = count(d);
    for (int p = 0; p < n; ++p) {
        if (numberAt(d, p) == number)
            return p;
    }
    return -1;
}

// Matches the exact spelling, upper and lower case included; null means the group has no such
// member.
const MemberDesc *GroupDesc::member(const QString &memberName) const
{
    for (const MemberDesc &m : members) {
        if (memberName == QLatin1String(m.name))
            return &m;
    }
    return nullptr;
}

std::span<const GroupDesc> allGroups()
{
    return groups();
}

const GroupDesc &groupDesc(Group g)
{
    // Keyed by the id, so that the file order of the table and the order of
    // the enum need not agree; every id has exactly one description.
    static const std::array<const GroupDesc *, kGroupCount> byId = [] {
        // Starts with all entries null, which lets the assertion below notice a second description
        // for the same id.
        std::array<const GroupDesc *, kGroupCount> table{};
        for (const GroupDesc &d : groups()) {
            Q_ASSERT(std::size_t(d.id) < kGroupCount && !table[std::size_t(d.id)]);
            table[std::size_t(d.id)] = &d;
        }
        return table;
    }();
    // A new id in the enum needs a row in groups(), or its entry here stays null; at() throws for
    // a value beyond the array.
    const GroupDesc *d = byId.at(std::size_t(g));
    Q_ASSERT(d);
    return *d;
}

SetupData blankSetupData()
{
    // Made once and copied: every load starts from one, and a copy takes
    // each list in one piece rather than item by item.
    static const SetupData blank = [] {
        SetupData d;
        for (const GroupDesc &g : allGroups()) {
            // Settings objects and lists without fixed entries keep what SetupData starts with.
            // The table's new-setup values are not applied here.
            if (!g.fixedEntries)
                continue;
            // Numbers run from 1, so in a blank setup an item's position is its number less 1:
            // switch input 12 is at position 11.
            for (int n = 1; n <= g.capacity; ++n)
                g.append(d, n);
        }
        // The two additional switch inputs sit on terminals 61 and 62.
        for (auto &a : d.additionalSwitchInputs)
            a.Terminal = qint16(60 + a.number);
        return d;
    }();
    // Returned by value, so a caller may change its copy without touching the shared one.
    return blank;
}

// Gives "AdditionalSwitchInput 2 Terminal" for an item of a collection and "MainSettings." plus
// the member's name for a settings object, where the number is not used.
QString memberLabel(const GroupDesc &g, int number, const MemberDesc &m, int index)
{
    QString label =
        g.isCollection()
            ? QStringLiteral("%1 %2 %3").arg(QLatin1String(g.name)).arg(number).arg(QLatin1String(m.name))
            : QStringLiteral("%1.%2").arg(QLatin1String(g.name), QLatin1String(m.name));
    // Indexes are shown as stored, from 0, so a member with 4 values ends in (0) to (3).
    if (m.count > 1)
        label += QStringLiteral("(%1)").arg(index);
    return label;
}

} // namespace setup
