/*
 * Fills a setup with repeatable sample values, rebuilds it through the public interface and
 * compares two sets of data member by member. populatedData walks the member descriptions and
 * stores what sampleValue derives from a seed; setupFromData replays such data with the Add calls
 * and setMember. forEachMember pairs items by number rather than position, and show turns a value
 * into text for messages. Nothing is random, so the same member, item number and index give the
 * same value on each run.
 */
#include "Samples.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace setup;

namespace samples {

namespace {

// An FNV-1a hash over the group, collection and member names, with the number and index mixed in
// at the end. For one member, two seeds coincide only if the indexes lie a multiple of 7919 apart,
// as 7919 and 131 share no factor. Values derived from different seeds can still be equal, because
// they use a remainder of the seed.
quint32 seedOf(const GroupDesc &g, int number, const MemberDesc &m, int index)
{
    quint32 h = 2166136261u;
    for (const char *p : {g.name, g.collection ? g.collection : "", m.name}) {
        for (; *p; ++p)
            h = (h ^ quint8(*p)) * 16777619u;
    }
    return h ^ quint32(number * 7919 + index * 131);
}

QString sampleText(const MemberDesc &m, quint32 seed)
{
    // Letters of the unit's code page beyond ASCII, and the seed, cut to fit.
    QString s = QStringLiteral("Té£%1 ÄÖÜ xyz").arg(seed % 100000);
    // Tested before the general cut below, since these members get their own characters, all
    // within Latin-1. Seed 1234567 ends in the digits 567.
    if (m.enc == Enc::Latin1)
        return (QString(QChar(0x1D)) + QStringLiteral("Q") + QChar(0xC5) + QString::number(seed % 1000))
            .left(m.length);
    // Not cut to m.length: the text has at most 57 characters. Its empty third line and the final
    // line of one blank reveal code that trims or merges lines.
    if (m.enc == Enc::Lines)
        return QStringLiteral("Engine %1 header\r\nFirst line\r\n\r\nFourth is empty above\r\n ")
            .arg(seed % 1000);
    // The seed follows the first three letters so that a short member still shows part of it:
    // length 5 and seed 12345 give "Té£12". Text outside the image is not cut.
    if (m.inImage())
        return s.left(m.length);
    // Odd seeds also carry a control character (kept as hexadecimal in the file).
    return QStringLiteral("File only %1\r\nsecond line \t tab, %2 日本 ")
        .arg(seed)
        .arg(seed % 2 ? QStringLiteral("\x01 control,") : QStringLiteral("<&> marks,"));
}

} // namespace

Value sampleValue(const GroupDesc &g, int number, const MemberDesc &m, int index)
{
    const quint32 seed = seedOf(g, number, m, index);
    switch (m.kind) {
    case Kind::Bool:
        return Value(true);
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long: {
        const qint64 lo = minimumOf(m), hi = maximumOf(m);
        // Starts one above the minimum, so with limits 0 and 255 a seed of 1000 gives 0 + 1 + 235
        // = 236. The maximum must lie above the minimum, or the remainder would divide by zero.
        qint64 v = lo + 1 + qint64(seed % quint64(std::min<qint64>(hi - lo, 1000000)));
        if (lo < 0 && (seed & 1))
            v = -v; // negative values where the member holds them
        if (v == 0)
            v = 1;
        // Changing the sign can leave limits that are not symmetrical: with -10 and 50, seed 59
        // gives 50, then -50, and the clamp returns -10.
        return Value(std::clamp(v, lo, hi));
    }
    case Kind::Single:
        // Multiples of 1/8 from 1.25 to 626.125, which a float holds exactly, so the cast loses
        // nothing.
        return Value(double(float(1.25 + (seed % 5000) / 8.0)));
    case Kind::Double:
        return Value(0.004999999888241291 + seed % 100);
    case Kind::String:
        return Value(sampleText(m, seed));
    case Kind::Date:
        // An instant written in UTC, held in local time as a loaded file holds
        // it: the fixtures say "07:08:09Z" in every time zone.
        return Value(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, int(seed % 1000)), Qt::UTC).toLocalTime());
    case Kind::Signal: {
        SignalRecord r;
        r.Timeout = quint8(1 + seed % 200);
        r.Position = quint8(0x21 + seed % 7);
        r.IdLow = qint32(seed & 0xFFFF);
        // Lies between -32767 and -1, so the sign of the high part is exercised each time.
        r.IdHigh = -qint32(seed % 0x7FFF) - 1;
        r.Shr = 3;
        r.Sub = quint8(5 + seed % 9);
        r.Resolution = 0.125f;
        r.Offset = -40.5f;
        return Value(r);
    }
    }
    return Value(false);
}

SetupData populatedData()
{
    SetupData d = blankSetupData();
    for (const GroupDesc &g : allGroups()) {
        if (g.isCollection() && !g.fixedEntries) {
            // Makes position and number differ, so that code confusing the two is noticed.
            for (int n = g.capacity; n >= 1; --n) // a collection order other than the numbers'
                g.append(d, n);
        }
        for (int p = 0; p < g.count(d); ++p) {
            for (const MemberDesc &m : g.members) {
                // Read-only members are filled here too, straight in the record; addItem later
                // takes its arguments from them. The seed uses the item's number, so a value does
                // not depend on its position.
                for (int i = 0; i < m.count; ++i)
                    m.set(g.mutableRecord(d, p), i, sampleValue(g, g.numberAt(d, p), m, i));
            }
        }
    }
    return d;
}

namespace {

// The member is an index into g.members, so the member enums must keep the order of that table.
// Reads the first element only.
Value memberOf(const SetupData &d, Group gid, int position, int member)
{
    const GroupDesc &g = groupDesc(gid);
    return g.members[std::size_t(member)].get(g.record(d, position), 0);
}

QString textOf(const SetupData &d, Group gid, int position, int member)
{
    // Throws std::bad_variant_access if the member does not hold text.
    return std::get<QString>(memberOf(d, gid, position, member));
}

// Makes the item through its collection's Add, with its read-only members.
bool addItem(Setup &s, const SetupData &d, Group gid, int position)
{
    const GroupDesc &g = groupDesc(gid);
    const int n = g.numberAt(d, position);
    switch (gid) {
    case Group::SwitchInput:
        return bool(s.switchInputs().add(n, textOf(d, gid, position, int(SwitchInputMember::Terminal))));
    case Group::AnalogInput:
        return bool(s.analogInputs().add(n, textOf(d, gid, position, int(AnalogInputMember::Terminal))));
    case Group::AdditionalSwitchInput:
        return bool(s.additionalSwitchInputs().add(
            n,
            int(std::get<qint64>(memberOf(d, gid, position, int(AdditionalSwitchInputMember::Terminal))))));
    case Group::SpeedRelay:
        return bool(s.speedRelays().add(n, textOf(d, gid, position, int(SpeedRelayMember::Name))));
    case Group::RelayCardRelay:
        return bool(s.relayCardRelays().add(n, QString(), textOf(d, gid, position, int(RelayMember::Name))));
    case Group::TerminalCardRelay:
        return bool(
            s.terminalCardRelays().add(n, QString(), textOf(d, gid, position, int(RelayMember::Name))));
    case Group::SPNAlarm:
        return bool(s.spnAlarms().add(n));
    // Groups without a case go straight to setMember. A collection that needs an Add must get a
    // case here, or its items will be missing when their members are set.
    default:
        return true;
    }
}

} // namespace

// A refused Add or setter is reported as a test failure and the loop goes on, so the setup
// returned may then be incomplete.
Setup setupFromData(const SetupData &d)
{
    setup::Setup s;
    for (const GroupDesc &g : allGroups()) {
        for (int p = 0; p < g.count(d); ++p) {
            const int number = g.numberAt(d, p);
            EXPECT_TRUE(addItem(s, d, g.id, p)) << g.name << " " << number;
            for (std::size_t mi = 0; mi < g.members.size(); ++mi) {
                const MemberDesc &m = g.members[mi];
                // Their values can only arrive through the Add call above.
                if (m.access == Access::ReadOnly)
                    continue;
                for (int i = 0; i < m.count; ++i) {
                    // The target is addressed by number, the source by position.
                    const common::Status st = s.setMember(g.id, number, int(mi), i, m.get(g.record(d, p), i));
                    EXPECT_TRUE(st.isOk()) << st.error().toStdString();
                }
            }
        }
    }
    return s;
}

// Items found only in `actual` are not visited; to notice them, call again with the two swapped.
// The values passed to `visit` live only for that call.
void forEachMember(const SetupData &expected, const SetupData &actual,
                   const std::function<void(const GroupDesc &, int, const MemberDesc &, int, const Value &,
                                            const Value &)> &visit)
{
    for (const GroupDesc &g : allGroups()) {
        for (int p = 0; p < g.count(expected); ++p) {
            const int number = g.numberAt(expected, p);
            const int q = g.isCollection() ? g.positionOf(actual, number) : 0;
            for (const MemberDesc &m : g.members) {
                for (int i = 0; i < m.count; ++i) {
                    const Value want = m.get(g.record(expected, p), i);
                    const Value got = q >= 0 ? m.get(g.record(actual, q), i) : blankValue(m.kind);
                    visit(g, number, m, i, want, got);
                }
            }
        }
    }
}

bool defaultBelowLimitsOnPurpose(const GroupDesc &g, const MemberDesc &m)
{
    // Wrapped so that == compares characters; on plain char pointers it would compare addresses.
    const QLatin1String name(m.name);
    return g.id == Group::Standby &&
           (name == QLatin1String("PrelubeStartFixedTime") || name == QLatin1String("PrelubeStartTimeout"));
}

std::string show(const Value &v)
{
    // Doubles get 17 significant digits, enough to tell any two apart, and dates their
    // milliseconds, the only part in which sample dates differ. The last branch takes whatever
    // type is left, which must have the signal's fields to compile.
    return std::visit(
        [](const auto &x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, qint64>)
                return std::to_string(x);
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(x, 'g', 17).toStdString();
            else if constexpr (std::is_same_v<T, QString>)
                return "\"" + x.toStdString() + "\"";
            else if constexpr (std::is_same_v<T, QDateTime>)
                return x.toString(Qt::ISODateWithMs).toStdString();
            else
                return "signal(" + std::to_string(x.Timeout) + "," + std::to_string(x.Position) + "," +
                       std::to_string(x.IdLow) + "," + std::to_string(x.IdHigh) + ")";
        },
        v);
}

} // namespace samples
