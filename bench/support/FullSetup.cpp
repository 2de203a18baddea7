/*
 * Builds a setup by walking the member table and giving each read-write member a non-blank value
 * that suits its kind. The relays are added first, because the group counts and numbers are then
 * asked of the setup's current data. One running seed goes through all groups, so neighbouring
 * members of a kind mostly differ and the result is the same on each run.
 */
#include "FullSetup.h"

#include "setup/MemberTable.h"

namespace benchsupport {

using namespace setup;

namespace {

// A valid value other than blank for every member.
Value fullValue(const MemberDesc &m, int seed)
{
    switch (m.kind) {
    case Kind::Bool:
        return Value(true);
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        // The seed gives 1 to 200 and then starts over: 199 gives 200, 200 gives 1. A smaller
        // maximum of the member caps it.
        return Value(std::min<qint64>(maximumOf(m), 1 + seed % 200));
    case Kind::Single:
    case Kind::Double:
        return Value(1.5 + seed);
    case Kind::String: {
        const QString text = QStringLiteral("Text %1 with some length ÄÖÜ").arg(seed);
        if (m.enc == Enc::Lines)
            return Value(QStringLiteral("Header\r\nLine one\r\nLine two\r\nLine three"));
        // Only text stored in the image is cut to the member's length.
        return Value(m.inImage() ? text.left(m.length) : text);
    }
    case Kind::Date:
        return Value(QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    case Kind::Signal: {
        SignalRecord r;
        r.Timeout = 10;
        r.Position = 0x21;
        r.IdLow = seed;
        r.IdHigh = 0x18FE;
        r.Resolution = 0.125f;
        r.Offset = -40.0f;
        return Value(r);
    }
    }
    return Value(false);
}

} // namespace

Setup fullSetup()
{
    Setup s;
    for (int n = 1; n <= 4; ++n) {
        s.speedRelays().add(n, QStringLiteral("Speed Relay %1").arg(n));
        s.terminalCardRelays().add(n, QString(), QStringLiteral("K%1").arg(n));
    }
    int seed = 0;
    for (const GroupDesc &g : allGroups()) {
        for (int p = 0; p < g.count(s.data()); ++p) {
            const int number = g.numberAt(s.data(), p);
            for (std::size_t mi = 0; mi < g.members.size(); ++mi) {
                const MemberDesc &m = g.members[mi];
                for (int i = 0; i < m.count; ++i) {
                    // The seed advances only for members that are written, so the first one gets
                    // 1.
                    if (m.access == Access::ReadWrite)
                        s.setMember(g.id, number, int(mi), i, fullValue(m, ++seed));
                }
            }
        }
    }
    return s;
}

} // namespace benchsupport
