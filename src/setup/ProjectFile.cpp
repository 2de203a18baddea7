// Reading the project file. pugixml parses the bytes in place; the members
// are then read from the parser's own buffer: a member is found by its place
// in the member table (the file lists them in that order), numbers are
// parsed from the element's text without a QString, and the bytes are
// checked for UTF-8 once instead of text by text.
#include "ProjectFile.h"

#include "FirmwareVersion.h"
#include "MemberTable.h"
#include "ProjectFileBytes.h"
#include "common/VersionCompare.h"
#include "common/XmlDocument.h"

#include <pugixml.hpp>

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace setup::projectfile {

namespace {

// Text of the file, refused when it is not valid UTF-8: a broken byte or a
// lone surrogate (also one written as a character reference) would
// otherwise turn into U+FFFD unnoticed.
bool decodeStrictly(const char *utf8, qsizetype size, QString &out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(QByteArrayView(utf8, size));
    return !decoder.hasError();
}

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without the ASCII blanks around it, in one pass.
std::string_view trimmedAscii(const char *text)
{
    while (isAsciiBlank(*text))
        ++text;
    const char *end = text;
    for (const char *p = text; *p; ++p) {
        if (!isAsciiBlank(*p))
            end = p + 1;
    }
    return std::string_view(text, std::size_t(end - text));
}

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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The numbers this program writes, read straight from the text: a whole
// number as "-12", a real as "-1.25e-05". Any other form (a plus sign, other
// blanks around it) goes the slower way through QString, which decides.
bool wholeFast(const char *p, qint64 &out)
{
    while (isAsciiBlank(*p))
        ++p;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    // Eighteen digits cannot overflow; a longer number goes the slower way.
    const char *digits = p;
    quint64 n = 0;
    while (isDigit(*p) && p - digits < 18)
        n = n * 10 + quint64(*p++ - '0');
    if (p == digits || isDigit(*p))
        return false;
    while (isAsciiBlank(*p))
        ++p;
    if (*p != 0)
        return false;
    out = negative ? -qint64(n) : qint64(n);
    return true;
}

bool realFast(std::string_view t, double &out)
{
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == digits)
        return false;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    if (i != t.size())
        return false;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), out);
    return error == std::errc() && end == t.data() + t.size();
}

bool readWhole(const char *text, qint64 &out)
{
    if (wholeFast(text, out))
        return true;
    bool ok = false;
    out = QString::fromUtf8(text).trimmed().toLongLong(&ok);
    return ok;
}

bool readReal(const char *text, double &out)
{
    if (realFast(trimmedAscii(text), out))
        return true;
    bool ok = false;
    out = QString::fromUtf8(text).trimmed().toDouble(&ok);
    return ok;
}

// Finds the member an element names. The file lists the members in the
// order of the table, an indexed one once per index, so the member read
// last and the one after it are tried first; an older or newer file may
// leave members out, and then the whole list is searched.
class MemberCursor {
public:
    explicit MemberCursor(const GroupDesc &g) : m_members(g.members) {}

    const MemberDesc *find(const char *name)
    {
        // An indexed member stays until its last index; else the next one follows.
        const std::size_t count = m_members.size();
        std::size_t expected = m_next;
        if (m_next > 0 && m_seen < m_members[m_next - 1].count)
            expected = m_next - 1;
        if (expected < count && sameName(m_members[expected].name, name))
            return take(expected);
        for (std::size_t i = 0; i < count; ++i) {
            if (i != expected && sameName(m_members[i].name, name))
                return take(i);
        }
        return nullptr;
    }

private:
    const MemberDesc *take(std::size_t i)
    {
        m_seen = i + 1 == m_next ? m_seen + 1 : 1;
        m_next = i + 1;
        return &m_members[i];
    }

    std::span<const MemberDesc> m_members;
    std::size_t m_next = 0; // the member after the one read last
    int m_seen = 0;         // elements of the member read last, in a row
};

// What reading a member needs of its element, taken in one look at its
// attributes and children instead of a search for each.
struct Element {
    // Every question to pugixml is a call into the library: an attribute's
    // empty name and a node's null type stand for "no more" without one more.
    explicit Element(pugi::xml_node n) : node(n)
    {
        for (pugi::xml_attribute a = node.first_attribute();; a = a.next_attribute()) {
            const char *name = a.name();
            if (*name == 0)
                break;
            if (!index && sameName(name, "index"))
                index = a.value();
            else if (!encoding && sameName(name, "encoding"))
                encoding = a.value();
        }
        const pugi::xml_node first = node.first_child();
        const pugi::xml_node_type type = first.type();
        if (type == pugi::node_null)
            return;
        plainText = (type == pugi::node_pcdata || type == pugi::node_cdata) &&
                    first.next_sibling().type() == pugi::node_null;
        if (plainText)
            text = first.value();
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
    // Where each member's indexes start, per group (taken on first use),
    // and which of them the item being read has had.
    std::array<std::vector<int>, kGroupCount> firstSlots;
    std::vector<unsigned char> slotSeen;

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
            const bool yes = t == "true" || t == "1";
            if (yes || t == "false" || t == "0") {
                out = yes;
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
        QString text;
        if (!readText(e, m, text))
            return false;
        if (text.trimmed().isEmpty()) {
            out = QDateTime();
            return true;
        }
        const QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        if (!t.isValid())
            return notA(e, m, "a date and time");
        out = t.toLocalTime();
        return true;
    }

    // Reads the element into the member's field at that index. A value the
    // member cannot hold is refused with checkValue's reason; numbers and
    // truth values go straight into their fields, without a Value.
    bool readMember(const Element &e, const GroupDesc &g, int number, const MemberDesc &m, int index,
                    void *record)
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
            return readTruth(e, m, fieldOf<bool>(m, record, index));
        case Kind::Byte:
        case Kind::Integer:
        case Kind::Long: {
            qint64 n = 0;
            if (!readWholeNumber(e, m, n))
                return false;
            if (!inRange(m, n))
                return fits(Value(n));
            if (m.kind == Kind::Byte)
                fieldOf<Storage<Kind::Byte>::type>(m, record, index) = Storage<Kind::Byte>::type(n);
            else if (m.kind == Kind::Integer)
                fieldOf<Storage<Kind::Integer>::type>(m, record, index) = Storage<Kind::Integer>::type(n);
            else
                fieldOf<Storage<Kind::Long>::type>(m, record, index) = Storage<Kind::Long>::type(n);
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
                fieldOf<Storage<Kind::Single>::type>(m, record, index) = Storage<Kind::Single>::type(d);
            else
                fieldOf<Storage<Kind::Double>::type>(m, record, index) = d;
            return true;
        }
        case Kind::String: {
            QString text;
            if (!readText(e, m, text))
                return false;
            Value v(std::move(text));
            if (!fits(v))
                return false;
            fieldOf<QString>(m, record, index) = std::move(std::get<QString>(v));
            return true;
        }
        case Kind::Date: {
            QDateTime t;
            if (!readDate(e, m, t) || !fits(Value(t)))
                return false;
            fieldOf<QDateTime>(m, record, index) = t;
            return true;
        }
        case Kind::Signal: {
            SignalRecord r;
            if (!readSignal(e.node, r) || !fits(Value(r)))
                return false;
            fieldOf<SignalRecord>(m, record, index) = r;
            return true;
        }
        }
        return false;
    }

    bool readSignal(pugi::xml_node node, SignalRecord &r)
    {
        // The attributes stand in the order they are written in, as a rule.
        pugi::xml_attribute next = node.first_attribute();
        const auto attribute = [&](const char *name) {
            pugi::xml_attribute a = sameName(next.name(), name) ? next : node.attribute(name);
            next = a.next_attribute();
            return a;
        };
        const auto whole = [&](const char *name, qint64 lo, qint64 hi, qint64 &v) {
            pugi::xml_attribute a = attribute(name);
            if (!a)
                return fail(node, QStringLiteral("Signal has no %1").arg(QLatin1String(name)));
            if (!readWhole(a.value(), v) || v < lo || v > hi)
                return fail(node, QStringLiteral("Signal %1: \"%2\" lies outside %3..%4")
                                      .arg(QLatin1String(name), QString::fromUtf8(a.value()))
                                      .arg(lo)
                                      .arg(hi));
            return true;
        };
        const auto real = [&](const char *name, float &v) {
            pugi::xml_attribute a = attribute(name);
            double d = 0;
            if (!a || !readReal(a.value(), d) || !std::isfinite(float(d)))
                return fail(node, QStringLiteral("Signal %1: \"%2\" is not a number")
                                      .arg(QLatin1String(name), QString::fromUtf8(a.value())));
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
        MemberCursor members(g);
        // A member given twice would have its first value overwritten
        // unnoticed: it is refused as a repeated item is. Each member's
        // indexes have their places in one list (kept from item to item).
        std::vector<int> &firstSlot = firstSlots[size_t(&g - allGroups().data())];
        if (firstSlot.empty()) {
            firstSlot.assign(g.members.size() + 1, 0);
            for (size_t i = 0; i < g.members.size(); ++i)
                firstSlot[i + 1] = firstSlot[i] + g.members[i].count;
        }
        slotSeen.assign(size_t(firstSlot.back()), 0);
        for (pugi::xml_node node = parent.first_child();; node = node.next_sibling()) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_null)
                break;
            if (type != pugi::node_element)
                continue;
            const MemberDesc *m = members.find(node.name());
            if (!m) {
                if (passOverUnknown)
                    continue;
                return fail(node, QStringLiteral("%1 has no member %2")
                                      .arg(QLatin1String(g.name), QString::fromUtf8(node.name())));
            }
            const Element e(node);
            int index = 0;
            if (m->count > 1) {
                qint64 i = -1;
                if (!readWhole(e.index ? e.index : "", i) || i < 0 || i >= m->count)
                    return fail(node, QStringLiteral("%1 needs an index 0..%2")
                                          .arg(QLatin1String(m->name))
                                          .arg(m->count - 1));
                index = int(i);
            }
            const size_t slot = size_t(firstSlot[size_t(m - g.members.data())] + index);
            if (slotSeen[slot])
                return fail(node, memberLabel(g, number, *m, index) + QStringLiteral(" appears twice"));
            slotSeen[slot] = 1;
            if (!readMember(e, g, number, *m, index, record))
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
            // Items stand in the order of the setup, as a rule: the next one first.
            int position = expected + 1;
            if (position >= g.count(out) || g.numberAt(out, position) != int(number))
                position = g.positionOf(out, int(number));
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
    pugi::xml_document doc;
    // parse_fragment keeps what stands after the root element, so that it is
    // refused rather than passed over.
    const unsigned flags =
        (pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment) & ~pugi::parse_eol;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), flags, pugi::encoding_utf8);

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
    if (!isVersionText(result.version) || result.version == QLatin1String("N/A")) {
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
    if (versionMajor(result.version) > versionMajor(readerVersion)) {
        result.status = common::Status::fail(
            QStringLiteral(
                "The project file was written by the newer version %1; this program reads files up to %2.x.")
                .arg(result.version)
                .arg(versionMajor(readerVersion)));
        return result;
    }
    if (!common::hasSingleRoot(doc))
        return damaged(
            QStringLiteral("something follows the end of its %1 element").arg(QLatin1String(kFormatTag)));
    if (!check.utf8)
        return damaged(QStringLiteral("it is not valid UTF-8 text"));
    if (!root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
        return damaged(QStringLiteral("it holds no setup"));
    reader.passOverUnknown = common::compareVersion(result.version, readerVersion) > 0;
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
