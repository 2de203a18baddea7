/*
 * Gives callers checked access to one setup's data through light handles that keep a group and an
 * item number instead of a pointer to the record. A read looks the number up in the current data,
 * so a handle survives a reordered or rebuilt collection. A write through a handle goes to
 * setMember, which validates the value and marks the setup changed only if it differs. Adding an
 * item, exchanging SPN alarms and recording a transfer write to the data themselves and set the
 * change mark on their own.
 */
#include "Setup.h"

#include "FirmwareVersion.h"
#include "common/ProgramInfo.h"

#include <QFileInfo>

namespace setup {

// ---- handles ----

namespace detail {

const void *HandleBase::record() const
{
    const GroupDesc &g = groupDesc(m_group);
    const SetupData &d = m_setup->data();
    // A group that is no collection has a single record, so the item number is ignored and
    // position 0 is used.
    const int position = g.isCollection() ? g.positionOf(d, m_number) : 0;
    if (position < 0) {
        // The item is gone (an image rebuilt the collection); read it as blank.
        static const SetupData blank = blankSetupData();
        // The blanks are static because the returned pointer must outlive this call. Relays get a
        // blank of their own rather than record 0 of the blank setup.
        static const SpeedRelayData blankSpeedRelay;
        static const RelayData blankRelay;
        if (m_group == Group::SpeedRelay)
            return &blankSpeedRelay;
        if (m_group == Group::TerminalCardRelay || m_group == Group::RelayCardRelay)
            return &blankRelay;
        return g.record(blank, 0);
    }
    return g.record(d, position);
}

common::Status HandleBase::store(int member, int index, const Value &value)
{
    return m_setup->setMember(m_group, m_number, member, index, value);
}

int CollectionBase::count() const
{
    return groupDesc(m_group).count(m_setup->data());
}

int CollectionBase::numberAt(int position) const
{
    const GroupDesc &g = groupDesc(m_group);
    if (position < 0 || position >= g.count(m_setup->data()))
        return 0;
    return g.numberAt(m_setup->data(), position);
}

bool CollectionBase::contains(int number) const
{
    // Rejects 0 first, since numberAt and numberOfKey return it for "no item".
    return number > 0 && groupDesc(m_group).positionOf(m_setup->data(), number) >= 0;
}

// Reads an item number from a key with an optional leading star: "*12" and "12" give 12, while
// "abc", "0" and "-3" give 0. toInt would accept "+12", so the plus sign is refused separately.
int CollectionBase::numberOfKey(const QString &key)
{
    QStringView digits(key);
    if (digits.startsWith(u'*'))
        digits = digits.mid(1);
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n > 0 && !digits.startsWith(u'+') ? n : 0;
}

common::Status CollectionBase::addItem(int number, const std::vector<std::pair<int, Value>> &creation)
{
    const GroupDesc &g = groupDesc(m_group);
    const QString name = QLatin1String(g.collection);
    if (number < 1 || number > g.capacity)
        return common::Status::fail(
            QStringLiteral("%1: number %2 lies outside 1..%3").arg(name).arg(number).arg(g.capacity));
    SetupData &d = m_setup->mutableData();
    int position = g.positionOf(d, number);
    // A full collection refuses only new numbers; an existing number is overwritten in place and
    // needs no room.
    if (position < 0 && g.count(d) >= g.capacity)
        return common::Status::fail(QStringLiteral("%1: holds %2 items already").arg(name).arg(g.capacity));

    // Build the item first, so that a refused creation value changes nothing.
    SetupData scratch;
    const int scratchPosition = g.append(scratch, number);
    void *item = g.mutableRecord(scratch, scratchPosition);
    for (const auto &[member, value] : creation) {
        const MemberDesc &m = g.members[std::size_t(member)];
        const QString why = checkValue(m, value);
        if (!why.isEmpty())
            return common::Status::fail(memberLabel(g, number, m, 0) + QStringLiteral(": ") + why);
        m.set(item, 0, value);
    }
    if (position < 0)
        position = g.append(d, number);
    // Fetched after the append, which may move the collection's records. Every member is then
    // copied, so replacing an existing item also resets members that the creation list leaves out.
    void *target = g.mutableRecord(d, position);
    for (const MemberDesc &m : g.members) {
        for (int i = 0; i < m.count; ++i)
            m.set(target, i, m.get(item, i));
    }
    m_setup->markChanged();
    return common::Status::ok();
}

} // namespace detail

// ---- setup ----

Setup::Setup() : m_data(blankSetupData()) {}

Setup Setup::newWithDefaults(const MessageLookup &texts)
{
    Setup s;
    s.m_data = defaultSetupData(texts);
    return s;
}

common::Status Setup::setMember(Group group, int number, int member, int index, const Value &value)
{
    const GroupDesc &g = groupDesc(group);
    if (member < 0 || std::size_t(member) >= g.members.size())
        return common::Status::fail(QStringLiteral("%1: no such member").arg(QLatin1String(g.name)));
    const MemberDesc &m = g.members[std::size_t(member)];
    const int position = g.isCollection() ? g.positionOf(m_data, number) : 0;
    if (position < 0)
        return common::Status::fail(
            QStringLiteral("%1 %2: no such item").arg(QLatin1String(g.name)).arg(number));
    if (index < 0 || index >= m.count)
        return common::Status::fail(memberLabel(g, number, m, index) +
                                    QStringLiteral(": index outside 0..%1").arg(m.count - 1));
    Value v = value;
    // A Single keeps what a single-precision number can hold; compare that.
    if (m.kind == Kind::Single && std::holds_alternative<double>(v))
        v = double(float(std::get<double>(v)));
    const QString why = checkValue(m, v);
    if (!why.isEmpty())
        return common::Status::fail(memberLabel(g, number, m, index) + QStringLiteral(": ") + why);
    void *record = g.mutableRecord(m_data, position);
    if (m.get(record, index) == v)
        return common::Status::ok();
    m.set(record, index, v);
    m_changed = true;
    return common::Status::ok();
}

common::Status Setup::SetStopTimeOverride(qint64 value)
{
    return setMember(Group::General, 0, int(GeneralMember::StopTimeOverride), 0, Value(value));
}

common::Status Setup::SetEngineJ1587Record(const SignalRecord &record)
{
    return setMember(Group::General, 0, int(GeneralMember::EngineJ1587Record), 0, Value(record));
}

common::Status Setup::swapSPNAlarms(int first, int second)
{
    const GroupDesc &g = groupDesc(Group::SPNAlarm);
    const int a = g.positionOf(m_data, first);
    const int b = g.positionOf(m_data, second);
    if (a < 0 || b < 0)
        return common::Status::fail(
            QStringLiteral("SPNAlarms: no entries %1 and %2 to exchange").arg(first).arg(second));
    if (a == b)
        return common::Status::ok();
    std::swap(m_data.spnAlarms[std::size_t(a)], m_data.spnAlarms[std::size_t(b)]);
    // The first swap moved whole records, numbers included; this one puts the numbers back.
    // Exchanging 2 and 5 thus leaves both numbers at their positions and trades only the rest of
    // their contents.
    std::swap(m_data.spnAlarms[std::size_t(a)].number, m_data.spnAlarms[std::size_t(b)].number);
    m_changed = true;
    return common::Status::ok();
}

QString Setup::version()
{
    return common::program::version();
}

QString Setup::fileVersion()
{
    const QString v = version();
    const qsizetype last = v.lastIndexOf(u'.');
    // Drops the last part, so "1.2.3" becomes "1.2"; a version without a dot is returned whole.
    return last < 0 ? v : v.left(last);
}

QString Setup::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName();
}

void Setup::recordTransfer(const QString &firmware, bool transmitted, const QDateTime &when)
{
    MainSettingsData &main = m_data.main;
    main.LastFirmwareVersion = firmware;
    main.LastTransferReceived = transmitted;
    main.LastTransferTime = when;
    // Set without comparing old and new values, so every recorded transfer marks the setup as
    // changed.
    m_changed = true;
}

} // namespace setup
