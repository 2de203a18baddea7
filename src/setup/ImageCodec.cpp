/*
 * Converts setup data to the unit's word image and back, working on a byte buffer in which the
 * high byte of a word comes first. Both directions follow the placements of layout() and find the
 * item for a slot through positionOfSlot, while encodeValue and decodeValue mirror each other
 * encoding by encoding, so a change to one needs the same change in the other. decode checks the
 * image length, rebuilds the collections without fixed entries from their number bytes, then reads
 * the members. The next-service values come last in both directions because they depend on the
 * Enabled flags.
 */
#include "ImageCodec.h"

#include "FirmwareTable.h"
#include "ImageLayout.h"
#include "ServiceRecord.h"
#include "UnitText.h"
#include "common/Windows1252.h"

#include <cstring>
#include <set>

namespace setup::image {

namespace {

// ---- bytes, high byte first ----

void putUnsigned(QByteArray &b, int at, quint64 v, int width)
{
    // Runs from the last byte backwards so that the low byte gets the highest offset: 0x1234 with
    // width 2 puts 0x12 at `at` and 0x34 at `at + 1`. Bits beyond the width are dropped.
    for (int i = width - 1; i >= 0; --i) {
        b[at + i] = char(v & 0xFF);
        v >>= 8;
    }
}

quint64 getUnsigned(const QByteArray &b, int at, int width)
{
    quint64 v = 0;
    // The cast to unsigned char is needed where char is signed: a byte 0xFF would otherwise widen
    // to -1 and set all the higher bits.
    for (int i = 0; i < width; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

void putFloat(QByteArray &b, int at, float f)
{
    quint32 bits = 0;
    // Copies the bit pattern and not the number: 1.0f becomes 0x3F800000 and is stored as 3F 80 00
    // 00.
    std::memcpy(&bits, &f, 4);
    putUnsigned(b, at, bits, 4);
}

float getFloat(const QByteArray &b, int at)
{
    const auto bits = quint32(getUnsigned(b, at, 4));
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
}

void putText(QByteArray &b, int at, const QByteArray &text, int width)
{
    // Writes the full width: a longer text is cut, a shorter one is filled up with NULs, and a
    // text of exactly this width gets no terminator.
    for (int i = 0; i < width; ++i)
        b[at + i] = i < text.size() ? text[i] : '\0';
}

QByteArray getBytes(const QByteArray &b, int at, int width)
{
    return b.mid(at, width);
}

// ---- members ----

void encodeValue(QByteArray &b, int at, const MemberDesc &m, const Value &v)
{
    // The value must hold the type its encoding reads, or std::get throws. Ranges are not tested
    // here; a number too large for its field loses its high bits.
    switch (m.enc) {
    case Enc::Bool8:
        b[at] = std::get<bool>(v) ? 1 : 0;
        break;
    case Enc::U8:
        putUnsigned(b, at, quint64(std::get<qint64>(v)), 1);
        break;
    case Enc::I16:
    case Enc::U16:
        // Signed and unsigned words share this step, since the two's complement bits are what is
        // stored: -2 becomes 0xFFFE.
        putUnsigned(b, at, quint64(std::get<qint64>(v)) & 0xFFFF, 2);
        break;
    case Enc::I32:
    case Enc::Hours:
        putUnsigned(b, at, quint64(std::get<qint64>(v)) & 0xFFFFFFFF, 4);
        break;
    case Enc::F32:
        putFloat(b, at, float(std::get<double>(v)));
        break;
    case Enc::F64: {
        const double d = std::get<double>(v);
        quint64 bits = 0;
        std::memcpy(&bits, &d, 8);
        putUnsigned(b, at, bits, 8);
        break;
    }
    case Enc::Text:
        putText(b, at, unittext::encode(std::get<QString>(v)), m.length);
        break;
    case Enc::Latin1:
        putText(b, at, common::toWindows1252(std::get<QString>(v)), m.length);
        break;
    case Enc::Lines: {
        const QStringList lines = std::get<QString>(v).split(QStringLiteral("\r\n"));
        // The header line is not counted: three lines store 2, and an empty text, which splits
        // into one empty line, stores 0.
        b[at] = char(lines.size() - 1);
        for (int i = 0; i < 9; ++i)
            putText(b, at + 1 + i * m.length, i < lines.size() ? unittext::encode(lines[i]) : QByteArray(),
                    m.length);
        break;
    }
    case Enc::Signal: {
        const SignalRecord r = std::get<SignalRecord>(v);
        // Bytes 2, 3, 14 and 15 of the record are not written and keep what the buffer holds,
        // which is zero when encode calls.
        putUnsigned(b, at, r.Timeout, 1);
        putUnsigned(b, at + 1, r.Position, 1);
        putUnsigned(b, at + 4, quint32(r.IdLow), 4);
        putUnsigned(b, at + 8, quint32(r.IdHigh), 4);
        putUnsigned(b, at + 12, r.Shr, 1);
        putUnsigned(b, at + 13, r.Sub, 1);
        putFloat(b, at + 16, r.Resolution);
        putFloat(b, at + 20, r.Offset);
        break;
    }
    case Enc::None:
        break;
    }
}

Value decodeValue(const QByteArray &b, int at, const MemberDesc &m)
{
    switch (m.enc) {
    case Enc::Bool8:
        return Value(b[at] != 0);
    case Enc::U8:
        return Value(qint64(getUnsigned(b, at, 1)));
    case Enc::I16:
        // The cast through qint16 brings the sign back: 0xFFFE reads as 65534 and becomes -2. The
        // U16 case leaves it out on purpose of its range.
        return Value(qint64(qint16(getUnsigned(b, at, 2))));
    case Enc::U16:
        return Value(qint64(getUnsigned(b, at, 2)));
    case Enc::I32:
    case Enc::Hours:
        return Value(qint64(qint32(quint32(getUnsigned(b, at, 4)))));
    case Enc::F32:
        return Value(double(getFloat(b, at)));
    case Enc::F64: {
        const quint64 bits = getUnsigned(b, at, 8);
        double d = 0;
        std::memcpy(&d, &bits, 8);
        return Value(d);
    }
    case Enc::Text:
        return Value(unittext::decode(getBytes(b, at, m.length)));
    case Enc::Latin1: {
        const QByteArray raw = getBytes(b, at, m.length);
        // A text that fills the whole field has no NUL, so then all of its bytes count.
        const qsizetype nul = raw.indexOf('\0');
        return Value(common::fromWindows1252(nul < 0 ? raw : raw.left(nul)));
    }
    case Enc::Lines: {
        const int count = static_cast<unsigned char>(b[at]);
        QStringList lines;
        for (int i = 0; i <= std::min(count, 8); ++i)
            lines << unittext::decode(getBytes(b, at + 1 + i * m.length, m.length));
        // With a count byte of 11, nine lines are read and three line ends added, which makes 12
        // lines; checkLines then refuses the text instead of letting a bad count pass as a full
        // window.
        QString text = lines.join(QStringLiteral("\r\n"));
        // A count the window cannot hold makes the text too long for the member.
        if (count > 8)
            text += QStringLiteral("\r\n").repeated(count - 8);
        return Value(text);
    }
    case Enc::Signal: {
        SignalRecord r;
        r.Timeout = quint8(getUnsigned(b, at, 1));
        r.Position = quint8(getUnsigned(b, at + 1, 1));
        r.IdLow = qint32(quint32(getUnsigned(b, at + 4, 4)));
        r.IdHigh = qint32(quint32(getUnsigned(b, at + 8, 4)));
        r.Shr = quint8(getUnsigned(b, at + 12, 1));
        r.Sub = quint8(getUnsigned(b, at + 13, 1));
        r.Resolution = getFloat(b, at + 16);
        r.Offset = getFloat(b, at + 20);
        return Value(r);
    }
    case Enc::None:
        break;
    }
    return blankValue(m.kind);
}

// The item behind slot k of a collection region: fixed collections keep item
// k + 1 in slot k, the others their k-th item. -1 for an empty slot.
int positionOfSlot(const GroupDesc &g, const SetupData &d, int k)
{
    if (!g.isCollection())
        return 0;
    if (g.fixedEntries) {
        // Fixed entries stay in number order; look further only if they are not.
        if (k < g.count(d) && g.numberAt(d, k) == k + 1)
            return k;
        return g.positionOf(d, k + 1);
    }
    return k < g.count(d) ? k : -1;
}

bool holds(const QString &target, Area a)
{
    return target.isEmpty() || firmware::holds(a, target);
}

QByteArray toBytes(const SetupImage &words, int byteCount)
{
    // The buffer has a fixed length, so words that a shorter image lacks read as zero and surplus
    // words are ignored.
    QByteArray b(byteCount, '\0');
    for (int w = 0; w * 2 < byteCount && w < int(words.size()); ++w) {
        b[2 * w] = char(words[std::size_t(w)] >> 8);
        b[2 * w + 1] = char(words[std::size_t(w)] & 0xFF);
    }
    return b;
}

const GroupDesc &serviceGroup()
{
    return groupDesc(Group::Service);
}

} // namespace

SetupImage encode(const SetupData &data, const QString &target)
{
    // The zero fill matters: a slot without an item keeps the number 0, which decode takes as
    // empty.
    QByteArray b(kWholeImageWords * 2, '\0');
    const Layout &l = layout();
    // Number bytes are written from the regions because placements list members only. Groups that
    // are no collection are skipped, as their records have no number byte and byte 0 belongs to a
    // member.
    for (const Region &r : l.regions) {
        if (!holds(target, r.area) || !r.group->isCollection())
            continue;
        for (int k = 0; k < r.records; ++k) {
            const int p = positionOfSlot(*r.group, data, k);
            if (p >= 0)
                b[r.start + k * r.stride] = char(r.group->numberAt(data, p));
        }
    }
    for (const Placement &pl : l.placements) {
        if (!holds(target, pl.area))
            continue;
        // With offset 101 and stride 24, slot 2 is written at byte 149. Fixed places have one
        // record, so their stride of 0 is harmless.
        for (int k = 0; k < pl.records; ++k) {
            const int p = positionOfSlot(*pl.group, data, k);
            if (p < 0)
                continue;
            encodeValue(b, pl.offset + k * pl.stride, *pl.member,
                        pl.member->get(pl.group->record(data, p), pl.index));
        }
    }
    // The unit's working next-service value: 0 switches an interval off.
    const ServiceSettingsData &service = data.service;
    for (int i = 0; i < kServiceRecords; ++i) {
        // A disabled interval writes 0 here, while its hours stay in the data.
        const qint64 next = service.Enabled[std::size_t(i)] ? service.NextServiceAt[std::size_t(i)] : 0;
        putNextServiceHours(b, serviceImageByte(i, kServiceNextByte), next);
    }
    SetupImage words(kWholeImageWords);
    for (int w = 0; w < kWholeImageWords; ++w)
        words[std::size_t(w)] =
            quint16((static_cast<unsigned char>(b[2 * w]) << 8) | static_cast<unsigned char>(b[2 * w + 1]));
    return words;
}

common::Status decode(const SetupImage &words, const QString &firmware, SetupData &data)
{
    // Tested before anything is changed, so an image that is too short leaves `data` as it was.
    const int needed = wordsNeeded(firmware);
    if (int(words.size()) < needed)
        return common::Status::fail(QStringLiteral("The image holds %1 words; firmware %2 needs %3.")
                                        .arg(words.size())
                                        .arg(firmware)
                                        .arg(needed));
    const QByteArray b = toBytes(words, kWholeImageWords * 2);
    const Layout &l = layout();
    // A receive does not read back what only a transmit writes.
    const auto decoded = [&](Area a) { return a != Area::Fw652 && firmware::holds(a, firmware); };

    // Collections without fixed entries are rebuilt from the numbers of their records.
    for (const Region &r : l.regions) {
        // A group with members in several decoded areas has a region in each and comes through
        // here once per region. A later pass finds the items of the earlier one by number and
        // carries their values on.
        const GroupDesc &g = *r.group;
        if (!decoded(r.area) || !g.isCollection() || g.fixedEntries)
            continue;
        // The new list grows apart from `data`, because the old items must stay readable until
        // their values are copied.
        SetupData rebuilt;
        std::set<int> seen;
        for (int k = 0; k < r.records; ++k) {
            const int number = static_cast<unsigned char>(b[r.start + k * r.stride]);
            if (number == 0)
                continue;
            if (number > g.capacity || !seen.insert(number).second)
                return common::Status::fail(
                    QStringLiteral("%1: slot %2 (byte %3) names entry %4, which is out of place.")
                        .arg(QLatin1String(g.collection))
                        .arg(k + 1)
                        .arg(r.start + k * r.stride)
                        .arg(number));
            const int p = g.append(rebuilt, number);
            // Old values are matched by number, not by slot. Without this copy, members that the
            // image does not deliver would fall back to those of a fresh item.
            const int old = g.positionOf(data, number);
            if (old >= 0) {
                for (const MemberDesc &m : g.members) {
                    for (int i = 0; i < m.count; ++i)
                        m.set(g.mutableRecord(rebuilt, p), i, m.get(g.record(data, old), i));
                }
            }
        }
        g.clearItems(data);
        for (int p = 0; p < g.count(rebuilt); ++p) {
            const int q = g.append(data, g.numberAt(rebuilt, p));
            for (const MemberDesc &m : g.members) {
                for (int i = 0; i < m.count; ++i)
                    m.set(g.mutableRecord(data, q), i, m.get(g.record(rebuilt, p), i));
            }
        }
    }

    for (const Placement &pl : l.placements) {
        if (!decoded(pl.area))
            continue;
        const GroupDesc &g = *pl.group;
        for (int k = 0; k < pl.records; ++k) {
            const int p = positionOfSlot(g, data, k);
            if (p < 0)
                continue;
            const int at = pl.offset + k * pl.stride;
            const Value v = decodeValue(b, at, *pl.member);
            // The check comes before the setter, so a refused value is not stored.
            const QString why = checkValue(*pl.member, v);
            if (!why.isEmpty())
                return common::Status::fail(
                    QStringLiteral("%1 (image byte %2): %3")
                        .arg(memberLabel(g, g.numberAt(data, p), *pl.member, pl.index))
                        .arg(at)
                        .arg(why));
            pl.member->set(g.mutableRecord(data, p), pl.index, v);
        }
    }

    // An enabled interval runs on the unit's own next-service value.
    ServiceSettingsData &service = data.service;
    const MemberDesc *next = serviceGroup().member(QStringLiteral("NextServiceAt"));
    for (int i = 0; i < kServiceRecords; ++i) {
        // The unit holds 0 for a disabled interval; reading it would overwrite the hours kept in
        // the data.
        if (!service.Enabled[std::size_t(i)])
            continue;
        const int at = serviceImageByte(i, kServiceNextByte);
        const qint64 hours = nextServiceHours(b, at);
        const QString why = checkValue(*next, Value(hours));
        if (!why.isEmpty())
            return common::Status::fail(
                QStringLiteral("ServiceSettings.NextServiceAt(%1) (image byte %2): %3")
                    .arg(i)
                    .arg(at)
                    .arg(why));
        service.NextServiceAt[std::size_t(i)] = qint32(hours);
    }
    return common::Status::ok();
}

} // namespace setup::image
