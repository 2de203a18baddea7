// Reading the project file. pugixml parses a copy of the bytes in place; the
// members are then read from that copy: a member is found by its place
// in the member table (the file lists them in that order), numbers are
// parsed from the element's text without a QString, and the bytes are
// checked for UTF-8 once instead of text by text.
#include "ProjectFile.h"

#include "FirmwareVersion.h"
#include "MemberTable.h"
#include "ProjectFileBytes.h"
#include "ProjectFileValues.h"
#include "common/VersionCompare.h"
#include "common/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace setup::projectfile {

namespace {

// Equal names. Most names compared are equal or differ early, and a loop
// here costs less than a call into the C library for each of them.
bool sameName(const char *a, const char *b)
{
    for (; *a == *b; ++a, ++b) {
        if (*a == 0)
            return true;
    }
    return false;
}

// The value of the attribute of that name, null when there is none: the
// attributes are few, and most elements have none at all.
const char *attributeValue(pugi::xml_node node, const char *name)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char *n = a.name();
        if (sameName(n, name))
            return a.value();
    }
    return nullptr;
}

// The copy the parser works on ends in this many NULs, so that a name in it
// can be compared a block of that size at a time without reading past it.
constexpr std::size_t kNamePadding = 32;

// A member's name padded with NULs to a whole block: an element's name is
// compared with it, and its NUL, in a step or two instead of byte by byte.
struct BlockName {
    alignas(16) std::array<char, kNamePadding> bytes{};
    unsigned length = kNamePadding; // a longer name is compared byte by byte
    const char *full = "";
};

BlockName blockName(const char *name)
{
    BlockName b;
    b.full = name;
    const std::size_t length = std::strlen(name);
    if (length < kNamePadding) {
        std::memcpy(b.bytes.data(), name, length);
        b.length = unsigned(length);
    }
    return b;
}

// Equal names; text must have kNamePadding bytes to read (it lies in the
// padded copy), and only the name's bytes and its NUL count.
bool sameName(const char *text, const BlockName &name)
{
#if defined(__SSE2__)
    if (name.length < kNamePadding) {
        const auto block = [&](std::size_t at) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
            const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i *>(name.bytes.data() + at));
            return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
        };
        std::uint32_t equal = block(0);
        if (name.length >= 16)
            equal |= block(16) << 16;
        // One bit for each byte of the name and one for its NUL; 2 << 31 wraps to 0.
        const std::uint32_t needed = (std::uint32_t(2) << name.length) - 1;
        return (equal & needed) == needed;
    }
#endif
    return sameName(text, name.full);
}

// Where a member's field lies in its record, where its indexes start in
// the list of those an item has had, and the range of a whole number. Found
// once for each member (its field through its accessor), so that reading a
// member needs no call through it.
struct MemberPlace {
    std::ptrdiff_t offset = 0; // of the field (its first index) from the start of the record
    std::ptrdiff_t stride = 0; // from one index to the next
    std::size_t firstSlot = 0;
    qint64 lowest = 0; // the range of a whole number
    qint64 highest = 0;
    BlockName name;
};

struct GroupPlaces {
    std::vector<MemberPlace> members; // in the order of the group's member list
    std::size_t slotCount = 0;        // the indexes of all its members
};

const GroupPlaces &groupPlaces(std::size_t group)
{
    static const std::array<GroupPlaces, kGroupCount> places = [] {
        std::array<GroupPlaces, kGroupCount> all;
        SetupData scratch;
        for (std::size_t gi = 0; gi < allGroups().size(); ++gi) {
            const GroupDesc &g = allGroups()[gi];
            if (g.count(scratch) == 0)
                g.append(scratch, 1);
            auto *record = static_cast<char *>(g.mutableRecord(scratch, 0));
            for (const MemberDesc &m : g.members) {
                auto *first = static_cast<char *>(m.field(record, 0));
                const std::ptrdiff_t stride =
                    m.count > 1 ? static_cast<char *>(m.field(record, 1)) - first : 0;
                MemberPlace place{first - record, stride, all[gi].slotCount, 0, 0, blockName(m.name)};
                if (m.kind == Kind::Byte || m.kind == Kind::Integer || m.kind == Kind::Long) {
                    place.lowest = minimumOf(m);
                    place.highest = maximumOf(m);
                }
                all[gi].members.push_back(place);
                all[gi].slotCount += std::size_t(m.count);
            }
        }
        return all;
    }();
    return places[group];
}

// Finds the member an element names. The file lists the members in the
// order of the table, an indexed one once per index, so the member read
// last and the one after it are tried first; an older or newer file may
// leave members out, and then the whole list is searched.
class MemberCursor {
public:
    MemberCursor(const GroupDesc &g, const GroupPlaces &places)
        : m_members(g.members), m_places(places.members)
    {
    }

    // name: an element's, in the parser's padded copy.
    const MemberDesc *find(const char *name)
    {
        // An indexed member stays until its last index; else the next one follows.
        const std::size_t count = m_members.size();
        std::size_t expected = m_next;
        if (m_next > 0 && m_seen < m_members[m_next - 1].count)
            expected = m_next - 1;
        if (expected < count && sameName(name, m_places[expected].name))
            return take(expected);
        for (std::size_t i = 0; i < count; ++i) {
            if (i != expected && sameName(name, m_places[i].name))
                return take(i);
        }
        return nullptr;
    }

    // The place in the member list of the member found last.
    std::size_t current() const { return m_next - 1; }

private:
    const MemberDesc *take(std::size_t i)
    {
        m_seen = i + 1 == m_next ? m_seen + 1 : 1;
        m_next = i + 1;
        return &m_members[i];
    }

    std::span<const MemberDesc> m_members;
    const std::vector<MemberPlace> &m_places; // the same members' places
    std::size_t m_next = 0;                   // the member after the one read last
    int m_seen = 0;                           // elements of the member read last, in a row
};

// What reading a member needs of its element, taken in one look at its
// attributes and children instead of a search for each.
struct Element {
    // Every question to pugixml is a call into the library: an attribute's
    // empty name and a node's null type stand for "no more" without one more.
    // A single signal record is read from its own attributes, whatever the
    // element holds: nothing else of it is needed.
    Element(pugi::xml_node n, const MemberDesc &m) : node(n)
    {
        if (m.kind == Kind::Signal && m.count == 1)
            return;
        for (pugi::xml_attribute a = node.first_attribute();; a = a.next_attribute()) {
            const char *name = a.name();
            if (*name == 0)
                break;
            if (!index && sameName(name, "index"))
                index = a.value();
            else if (!encoding && sameName(name, "encoding"))
                encoding = a.value();
        }
        // Only a text has a value here (the file is read without comments
        // and processing instructions), so a value that is not empty spares
        // asking for the first child's type.
        const pugi::xml_node first = node.first_child();
        const char *value = first.value();
        if (*value == 0) {
            const pugi::xml_node_type type = first.type();
            if (type == pugi::node_null)
                return;
            if (type != pugi::node_pcdata && type != pugi::node_cdata) {
                plainText = false;
                return;
            }
        }
        plainText = first.next_sibling().type() == pugi::node_null;
        if (plainText)
            text = value;
    }

    pugi::xml_node node;
    const char *index = nullptr; // the first attribute of that name, null when there is none
    const char *encoding = nullptr;
    bool plainText = true; // nothing but one text inside
    const char *text = ""; // that text, when it is plain
};

struct Reader {
    explicit Reader(const QByteArray &file) : bytes(file) {}

    const QByteArray &bytes;
    bool passOverUnknown = false;
    // Texts are checked for broken characters one by one only when the
    // check of the whole file found a reference that could make one.
    bool checkEachText = true;
    QString error;
    // Which member indexes the item being read has had.
    std::vector<unsigned char> slotSeen;
    // The text read last is known to hold no NUL and no broken character.
    bool textSound = false;

    int lineOf(ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return int(bytes.left(qsizetype(offset)).count('\n')) + 1;
    }

    bool fail(pugi::xml_node node, const QString &why)
    {
        error = QStringLiteral("line %1: %2").arg(lineOf(node.offset_debug())).arg(why);
        return false;
    }

    bool brokenText(pugi::xml_node node, const MemberDesc &m)
    {
        return fail(node, QStringLiteral("%1 holds a broken character").arg(QLatin1String(m.name)));
    }

    // A plain text of a file without a doubtful reference is the file's own
    // checked bytes: its digits are read straight from the parser's buffer,
    // and its text needs no second look for a NUL or a broken character.
    bool straight(const Element &e) const { return !e.encoding && !checkEachText; }

    // The element's text; for a text member also in hexadecimal form.
    bool readText(const Element &e, const MemberDesc &m, QString &text)
    {
        const pugi::xml_node node = e.node;
        // Most texts beyond plain ASCII are written in hexadecimal: those
        // written as this program writes them are decoded in one pass, and
        // are sound once decoded.
        textSound = e.encoding && sameName(e.encoding, "hex") && hexAsWritten(e.text, text);
        if (textSound)
            return true;
        textSound = straight(e);
        const qsizetype size = qsizetype(std::strlen(e.text));
        if (checkEachText) {
            if (!decodeStrictly(e.text, size, text))
                return brokenText(node, m);
        } else {
            text = QString::fromUtf8(e.text, size);
        }
        if (!e.encoding || !sameName(e.encoding, "hex"))
            return true;
        const QByteArray digits = text.trimmed().toLatin1();
        const QByteArray decoded = QByteArray::fromHex(digits);
        if (decoded.toHex() != digits.toLower())
            return fail(node, QStringLiteral("%1 holds broken hexadecimal text").arg(QLatin1String(m.name)));
        if (!decodeStrictly(decoded.constData(), decoded.size(), text))
            return brokenText(node, m);
        return true;
    }

    // A number or truth value that does not read: named by its text, or as
    // broken when the text holds a broken character.
    bool notA(const Element &e, const MemberDesc &m, const char *what)
    {
        QString text;
        if (!readText(e, m, text))
            return false;
        const QString shown = m.kind == Kind::Bool ? text.trimmed() : text;
        return fail(
            e.node,
            QStringLiteral("%1: \"%2\" is not %3").arg(QLatin1String(m.name), shown, QLatin1String(what)));
    }

    bool readTruth(const Element &e, const MemberDesc &m, bool &out)
    {
        if (straight(e)) {
            const std::string_view t = trimmedAscii(e.text);
            if (t.size() == 4 && std::memcmp(t.data(), "true", 4) == 0) {
                out = true;
                return true;
            }
            if ((t.size() == 5 && std::memcmp(t.data(), "false", 5) == 0) ||
                (t.size() == 1 && (t[0] == '0' || t[0] == '1'))) {
                out = t[0] == '1';
                return true;
            }
        }
        QString text;
        if (!readText(e, m, text))
            return false;
        const QString t = text.trimmed();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            out = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            out = false;
        else
            return notA(e, m, "true or false");
        return true;
    }

    bool readWholeNumber(const Element &e, const MemberDesc &m, qint64 &out)
    {
        if (straight(e) && readWhole(e.text, out))
            return true;
        QString text;
        if (!readText(e, m, text))
            return false;
        bool ok = false;
        out = text.trimmed().toLongLong(&ok);
        return ok || notA(e, m, "a whole number");
    }

    // A Single's number comes rounded to what it keeps.
    bool readRealNumber(const Element &e, const MemberDesc &m, double &out)
    {
        double d = 0;
        bool ok = straight(e) && readReal(e.text, d);
        if (!ok) {
            QString text;
            if (!readText(e, m, text))
                return false;
            d = text.trimmed().toDouble(&ok);
            if (!ok)
                return notA(e, m, "a number");
        }
        out = m.kind == Kind::Single ? double(float(d)) : d;
        return true;
    }

    bool readDate(const Element &e, const MemberDesc &m, QDateTime &out)
    {
        if (straight(e) && dateAsWritten(trimmedAscii(e.text), out))
            return true;
        QString text;
        if (!readText(e, m, text))
            return false;
        if (text.trimmed().isEmpty()) {
            out = QDateTime();
            return true;
        }
        out = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        return out.isValid() || notA(e, m, "a date and time");
    }

    // Reads the element into the member's field at that index. A value the
    // member cannot hold is refused with checkValue's reason; numbers and
    // truth values go straight into their fields, without a Value.
    bool readMember(const Element &e, const GroupDesc &g, int number, const MemberDesc &m, int index,
                    const MemberPlace &place, void *field)
    {
        if (m.kind != Kind::Signal && !e.plainText)
            return fail(e.node, QStringLiteral("%1 holds more than plain text").arg(QLatin1String(m.name)));
        const auto fits = [&](const Value &v) {
            const QString why = checkValue(m, v, straight(e) ? TextSource::Sound : TextSource::Unchecked);
            return why.isEmpty() ||
                   fail(e.node, memberLabel(g, number, m, index) + QStringLiteral(": ") + why);
        };
        switch (m.kind) {
        case Kind::Bool:
            return readTruth(e, m, *static_cast<bool *>(field));
        case Kind::Byte:
        case Kind::Integer:
        case Kind::Long: {
            qint64 n = 0;
            if (!readWholeNumber(e, m, n))
                return false;
            if (n < place.lowest || n > place.highest)
                return fits(Value(n));
            if (m.kind == Kind::Byte)
                *static_cast<Storage<Kind::Byte>::type *>(field) = Storage<Kind::Byte>::type(n);
            else if (m.kind == Kind::Integer)
                *static_cast<Storage<Kind::Integer>::type *>(field) = Storage<Kind::Integer>::type(n);
            else
                *static_cast<Storage<Kind::Long>::type *>(field) = Storage<Kind::Long>::type(n);
            return true;
        }
        case Kind::Single:
        case Kind::Double: {
            double d = 0;
            if (!readRealNumber(e, m, d))
                return false;
            if (!holdsReal(m, d))
                return fits(Value(d));
            if (m.kind == Kind::Single)
                *static_cast<Storage<Kind::Single>::type *>(field) = Storage<Kind::Single>::type(d);
            else
                *static_cast<Storage<Kind::Double>::type *>(field) = d;
            return true;
        }
        case Kind::String: {
            // Read straight into the field: a text refused leaves the whole load refused.
            QString &text = *static_cast<QString *>(field);
            if (!readText(e, m, text))
                return false;
            const QString why = checkText(m, text, textSound ? TextSource::Sound : TextSource::Unchecked);
            return why.isEmpty() ||
                   fail(e.node, memberLabel(g, number, m, index) + QStringLiteral(": ") + why);
        }
        case Kind::Date: {
            QDateTime t;
            if (!readDate(e, m, t) || !fits(Value(t)))
                return false;
            *static_cast<QDateTime *>(field) = t;
            return true;
        }
        case Kind::Signal: {
            SignalRecord r;
            if (!readSignal(e.node, r) || !fits(Value(r)))
                return false;
            *static_cast<SignalRecord *>(field) = r;
            return true;
        }
        }
        return false;
    }

    bool readSignal(pugi::xml_node node, SignalRecord &r)
    {
        // The attributes stand in the order they are written in, as a rule.
        pugi::xml_attribute next = node.first_attribute();
        // The value of the attribute, null when there is none.
        const auto attribute = [&](const char *name) -> const char * {
            pugi::xml_attribute a = sameName(next.name(), name) ? next : node.attribute(name);
            next = a.next_attribute();
            const char *value = a.value();
            return *value != 0 || a ? value : nullptr;
        };
        const auto whole = [&](const char *name, qint64 lo, qint64 hi, qint64 &v) {
            const char *value = attribute(name);
            if (!value)
                return fail(node, QStringLiteral("Signal has no %1").arg(QLatin1String(name)));
            if (!readWhole(value, v) || v < lo || v > hi)
                return fail(node, QStringLiteral("Signal %1: \"%2\" lies outside %3..%4")
                                      .arg(QLatin1String(name), QString::fromUtf8(value))
                                      .arg(lo)
                                      .arg(hi));
            return true;
        };
        const auto real = [&](const char *name, float &v) {
            const char *value = attribute(name);
            double d = 0;
            if (!value || !readReal(value, d) || !std::isfinite(float(d)))
                return fail(node, QStringLiteral("Signal %1: \"%2\" is not a number")
                                      .arg(QLatin1String(name), QString::fromUtf8(value ? value : "")));
            v = float(d);
            return true;
        };
        qint64 timeout = 0, position = 0, idLow = 0, idHigh = 0, shr = 0, sub = 0;
        if (!whole("Timeout", 0, 255, timeout) || !whole("Position", 0, 255, position) ||
            !whole("IdLow", INT32_MIN, INT32_MAX, idLow) || !whole("IdHigh", INT32_MIN, INT32_MAX, idHigh) ||
            !whole("Shr", 0, 255, shr) || !whole("Sub", 0, 255, sub) || !real("Resolution", r.Resolution) ||
            !real("Offset", r.Offset))
            return false;
        r.Timeout = quint8(timeout);
        r.Position = quint8(position);
        r.IdLow = qint32(idLow);
        r.IdHigh = qint32(idHigh);
        r.Shr = quint8(shr);
        r.Sub = quint8(sub);
        return true;
    }

    bool readMembers(pugi::xml_node parent, const GroupDesc &g, int number, void *record)
    {
        // A member given twice would have its first value overwritten
        // unnoticed: it is refused as a repeated item is. Each member's
        // indexes have their places in one list.
        const GroupPlaces &places = groupPlaces(std::size_t(&g - allGroups().data()));
        MemberCursor members(g, places);
        slotSeen.assign(places.slotCount, 0);
        for (pugi::xml_node node = parent.first_child();; node = node.next_sibling()) {
            // Only an element has a name here (the file is read without
            // comments and processing instructions): a text between the
            // members is passed over, and the null node ends the list.
            const char *name = node.name();
            if (*name == 0) {
                if (node.type() == pugi::node_null)
                    break;
                continue;
            }
            const MemberDesc *m = members.find(name);
            if (!m) {
                if (passOverUnknown)
                    continue;
                return fail(node, QStringLiteral("%1 has no member %2")
                                      .arg(QLatin1String(g.name), QString::fromUtf8(name)));
            }
            const Element e(node, *m);
            int index = 0;
            if (m->count > 1) {
                qint64 i = -1;
                if (!readWhole(e.index ? e.index : "", i) || i < 0 || i >= m->count)
                    return fail(node, QStringLiteral("%1 needs an index 0..%2")
                                          .arg(QLatin1String(m->name))
                                          .arg(m->count - 1));
                index = int(i);
            }
            const MemberPlace &place = places.members[members.current()];
            const std::size_t slot = place.firstSlot + std::size_t(index);
            if (slotSeen[slot])
                return fail(node, memberLabel(g, number, *m, index) + QStringLiteral(" appears twice"));
            slotSeen[slot] = 1;
            void *field = static_cast<char *>(record) + place.offset + index * place.stride;
            if (!readMember(e, g, number, *m, index, place, field))
                return false;
        }
        return true;
    }

    bool readCollection(pugi::xml_node parent, const GroupDesc &g, SetupData &out)
    {
        if (!g.fixedEntries)
            g.clearItems(out);
        std::vector<bool> seen(std::size_t(g.capacity) + 1);
        int expected = -1;
        for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            if (!sameName(node.name(), g.name)) {
                if (passOverUnknown)
                    continue;
                return fail(node, QStringLiteral("%1 holds an unknown element %2")
                                      .arg(QLatin1String(g.collection), QString::fromUtf8(node.name())));
            }
            qint64 number = 0;
            const char *numberText = attributeValue(node, "number");
            if (!readWhole(numberText ? numberText : "", number) || number < 1 || number > g.capacity)
                return fail(
                    node,
                    QStringLiteral("%1 needs a number 1..%2").arg(QLatin1String(g.name)).arg(g.capacity));
            if (seen[std::size_t(number)])
                return fail(node,
                            QStringLiteral("%1 %2 appears twice").arg(QLatin1String(g.name)).arg(number));
            seen[std::size_t(number)] = true;
            // A list emptied above holds only the items read so far, none of
            // them this one. In a list of fixed entries items stand in the
            // order of the setup, as a rule: the next one first.
            int position = -1;
            if (g.fixedEntries) {
                position = expected + 1;
                if (position >= g.count(out) || g.numberAt(out, position) != int(number))
                    position = g.positionOf(out, int(number));
            }
            if (position < 0)
                position = g.append(out, int(number));
            expected = position;
            if (!readMembers(node, g, int(number), g.mutableRecord(out, position)))
                return false;
        }
        return true;
    }
};

const GroupDesc *groupOfElement(const char *name)
{
    for (const GroupDesc &g : allGroups()) {
        if (sameName(name, g.isCollection() ? g.collection : g.name))
            return &g;
    }
    return nullptr;
}

} // namespace

ReadResult read(const QByteArray &bytes, const QString &readerVersion, SetupData &out)
{
    ReadResult result;
    if (std::all_of(bytes.begin(), bytes.end(), isAsciiBlank)) {
        result.status = common::Status::fail(QStringLiteral("The file is empty."));
        return result;
    }
    // The parser's copy outlives the document, which points into it.
    const std::size_t size = std::size_t(bytes.size());
    const auto copy = std::make_unique_for_overwrite<char[]>(size + kNamePadding);
    std::memcpy(copy.get(), bytes.constData(), size);
    std::memset(copy.get() + size, 0, kNamePadding);
    pugi::xml_document doc;
    // parse_fragment keeps what stands after the root element, so that it is
    // refused rather than passed over.
    const unsigned flags =
        (pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment) & ~pugi::parse_eol;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(copy.get(), size, flags, pugi::encoding_utf8);

    // Even a damaged file tells its kind and version when its root start tag came through.
    const pugi::xml_node root = doc.document_element();
    if (root) {
        result.formatTag = QString::fromUtf8(root.name());
        result.version = QString::fromUtf8(root.attribute("version").value()).trimmed();
    }
    Reader reader{bytes};
    if (!root || result.formatTag != QLatin1String(kFormatTag)) {
        result.status =
            common::Status::fail(parsed ? QStringLiteral("The file is not a project file.")
                                        : QStringLiteral("The file is not a project file (%1 at line %2).")
                                              .arg(QString::fromUtf8(parsed.description()))
                                              .arg(reader.lineOf(parsed.offset)));
        return result;
    }
    const std::optional<PlainVersion> fileVersion = plainVersion(result.version);
    const std::optional<PlainVersion> ownVersion = plainVersion(readerVersion);
    const bool plain = fileVersion && ownVersion;
    if (!plain && (!isVersionText(result.version) || result.version == QLatin1String("N/A"))) {
        result.status = common::Status::fail(
            QStringLiteral("The project file names no valid version (\"%1\").").arg(result.version));
        return result;
    }
    const auto damaged = [&](const QString &why) {
        result.status = common::Status::fail(QStringLiteral("The project file is damaged: %1.").arg(why));
        return result;
    };
    const ByteCheck check = checkBytes(bytes.constData(), bytes.size());
    // pugixml ends a text at a NUL, so it is looked for before the parser's own verdict.
    if (check.nul)
        return damaged(QStringLiteral("it holds a NUL character"));
    if (!parsed) {
        result.status = common::Status::fail(QStringLiteral("The project file is damaged at line %1: %2.")
                                                 .arg(reader.lineOf(parsed.offset))
                                                 .arg(QString::fromUtf8(parsed.description())));
        return result;
    }
    const int readerMajor = plain ? ownVersion->major : versionMajor(readerVersion);
    if ((plain ? fileVersion->major : versionMajor(result.version)) > readerMajor) {
        result.status = common::Status::fail(
            QStringLiteral(
                "The project file was written by the newer version %1; this program reads files up to %2.x.")
                .arg(result.version)
                .arg(readerMajor));
        return result;
    }
    if (!common::hasSingleRoot(doc))
        return damaged(
            QStringLiteral("something follows the end of its %1 element").arg(QLatin1String(kFormatTag)));
    if (!check.utf8)
        return damaged(QStringLiteral("it is not valid UTF-8 text"));
    if (!root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
        return damaged(QStringLiteral("it holds no setup"));
    reader.passOverUnknown = plain ? std::pair(fileVersion->major, fileVersion->minor) >
                                         std::pair(ownVersion->major, ownVersion->minor)
                                   : common::compareVersion(result.version, readerVersion) > 0;
    reader.checkEachText = check.brokenReference;

    std::vector<bool> groupsRead(allGroups().size(), false);
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const GroupDesc *g = groupOfElement(node.name());
        bool ok = true;
        if (!g) {
            ok = reader.passOverUnknown ||
                 reader.fail(node, QStringLiteral("unknown element %1").arg(QString::fromUtf8(node.name())));
        } else if (const size_t at = size_t(g - allGroups().data()); groupsRead[at]) {
            ok = reader.fail(node, QStringLiteral("%1 appears twice").arg(QString::fromUtf8(node.name())));
        } else {
            groupsRead[at] = true;
            ok = g->isCollection() ? reader.readCollection(node, *g, out)
                                   : reader.readMembers(node, *g, 0, g->mutableRecord(out, 0));
        }
        if (!ok) {
            result.status =
                common::Status::fail(QStringLiteral("The project file is damaged, %1.").arg(reader.error));
            return result;
        }
    }
    return result;
}

} // namespace setup::projectfile
