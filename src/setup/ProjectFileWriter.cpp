// Writing the project file. The bytes are written straight from the member
// table in the layout pugixml gives a document (two blanks per level, an
// empty element as "<Name />", a text inline), without a document tree in
// between: building the tree and converting every value to a QString first
// took four times as long as writing the bytes.
#include "ProjectFile.h"

#include "MemberTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace setup::projectfile {

namespace {

// Texts holding control characters other than TAB, CR and LF are kept as
// the hexadecimal digits of their UTF-8 bytes, so the file stays well-formed.
bool needsHex(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n')
            return true;
    }
    return false;
}

// The bytes of the file, written into one buffer: appending to a
// QByteArray piece by piece cost more than all the rest of a save.
class XmlOut {
public:
    explicit XmlOut(qsizetype expected) : m_out(expected, Qt::Uninitialized), m_at(m_out.data()) {}

    void raw(std::string_view s)
    {
        char *at = room(qsizetype(s.size()));
        copy(at, s.data(), s.size());
        m_at = at + s.size();
    }
    void raw(char c)
    {
        char *at = room(1);
        *at = c;
        m_at = at + 1;
    }

    void indent(int depth)
    {
        static constexpr std::string_view kBlanks = "                ";
        raw(kBlanks.substr(0, std::size_t(2 * depth)));
    }

    // A text without a control character other than TAB, CR and LF, in
    // UTF-8 and escaped as escaped() does, written straight from its UTF-16
    // form. False (and nothing written) for a text holding a surrogate,
    // which the caller converts first.
    bool text(QStringView s)
    {
        for (const QChar c : s) {
            if (c.isSurrogate())
                return false;
        }
        // Each UTF-16 unit takes at most three bytes, or five as "&amp;".
        char *at = room(5 * s.size());
        for (const QChar qc : s) {
            const char16_t c = qc.unicode();
            if (c < 0x80) {
                switch (c) {
                case '&':
                    at = put(at, "&amp;");
                    break;
                case '<':
                    at = put(at, "&lt;");
                    break;
                case '>':
                    at = put(at, "&gt;");
                    break;
                default:
                    *at++ = char(c);
                }
            } else if (c < 0x800) {
                *at++ = char(0xC0 | (c >> 6));
                *at++ = char(0x80 | (c & 0x3F));
            } else {
                *at++ = char(0xE0 | (c >> 12));
                *at++ = char(0x80 | ((c >> 6) & 0x3F));
                *at++ = char(0x80 | (c & 0x3F));
            }
        }
        m_at = at;
        return true;
    }

    // Text of an element or an attribute, escaped as pugixml escapes it:
    // markup characters and control characters become references (a text
    // keeps TAB, CR and LF and escapes ">", an attribute escapes its quote).
    void escaped(std::string_view s, bool attribute)
    {
        std::size_t plain = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            const bool special = c == '&' || c == '<' || (attribute ? c == '"' : c == '>') ||
                                 (c < 0x20 && (attribute || (c != '\t' && c != '\r' && c != '\n')));
            if (!special)
                continue;
            raw(s.substr(plain, i - plain));
            plain = i + 1;
            switch (c) {
            case '&':
                raw("&amp;");
                break;
            case '<':
                raw("&lt;");
                break;
            case '>':
                raw("&gt;");
                break;
            case '"':
                raw("&quot;");
                break;
            default: {
                const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                raw(std::string_view(reference, sizeof reference));
            }
            }
        }
        raw(s.substr(plain));
    }

    // The bytes as pairs of lower-case hexadecimal digits, which need no
    // escaping.
    void hex(const QByteArray &bytes)
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        char *at = room(2 * bytes.size());
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            *at++ = kDigits[b >> 4];
            *at++ = kDigits[b & 0xF];
        }
        m_at = at;
    }

    void attribute(std::string_view name, std::string_view value)
    {
        raw(' ');
        raw(name);
        raw("=\"");
        escaped(value, true);
        raw('"');
    }

    // An attribute whose value is a number: nothing in it to escape.
    void number(std::string_view name, std::string_view digits)
    {
        raw(' ');
        raw(name);
        raw("=\"");
        raw(digits);
        raw('"');
    }

    // "<Name" at its depth; the caller adds attributes and ends the tag.
    void open(int depth, std::string_view name)
    {
        indent(depth);
        raw('<');
        raw(name);
    }
    void endEmpty() { raw(" />\n"); }
    void endStartTag() { raw(">\n"); }
    void close(int depth, std::string_view name)
    {
        indent(depth);
        raw("</");
        raw(name);
        raw(">\n");
    }

    QByteArray take()
    {
        m_out.truncate(m_at - m_out.constData());
        return std::move(m_out);
    }

private:
    template <std::size_t N> static char *put(char *at, const char (&s)[N])
    {
        std::memcpy(at, s, N - 1);
        return at + N - 1;
    }

    // Most pieces are names and numbers of a few bytes: copied with a few
    // moves of fixed size (overlapping where the size is not theirs)
    // instead of a call into the C library for each.
    static void copy(char *to, const char *from, std::size_t size)
    {
        if (size >= 8 && size <= 16) {
            move<8>(to, from);
            move<8>(to + size - 8, from + size - 8);
        } else if (size > 16 && size <= 32) {
            move<16>(to, from);
            move<16>(to + size - 16, from + size - 16);
        } else if (size >= 4 && size < 8) {
            move<4>(to, from);
            move<4>(to + size - 4, from + size - 4);
        } else if (size < 4) {
            for (std::size_t i = 0; i < size; ++i)
                to[i] = from[i];
        } else {
            std::memcpy(to, from, size);
        }
    }
    template <std::size_t N> static void move(char *to, const char *from)
    {
        std::array<char, N> bytes;
        std::memcpy(bytes.data(), from, N);
        std::memcpy(to, bytes.data(), N);
    }

    // Where `size` more bytes go; the buffer grows when they would not fit.
    char *room(qsizetype size)
    {
        const qsizetype used = m_at - m_out.constData();
        if (used + size > m_out.size()) {
            m_out.resize(std::max(2 * m_out.size(), used + size));
            m_at = m_out.data() + used;
        }
        return m_at;
    }

    QByteArray m_out;
    char *m_at;
};

// A number as QString::number writes it: whole numbers in full, reals in
// the shortest of plain and exponent form with the given significant digits
// ('g'), an exponent of at least two digits.
class NumberText {
public:
    explicit NumberText(qint64 n) { m_end = std::to_chars(m_digits.begin(), m_digits.end(), n).ptr; }
    NumberText(double v, int significant)
    {
        m_end =
            std::to_chars(m_digits.begin(), m_digits.end(), v, std::chars_format::general, significant).ptr;
    }
    std::string_view view() const
    {
        return std::string_view(m_digits.data(), std::size_t(m_end - m_digits.data()));
    }

private:
    std::array<char, 40> m_digits{};
    char *m_end = nullptr;
};

void writeSignal(XmlOut &out, const SignalRecord &r)
{
    out.number("Timeout", NumberText(qint64(r.Timeout)).view());
    out.number("Position", NumberText(qint64(r.Position)).view());
    out.number("IdLow", NumberText(qint64(r.IdLow)).view());
    out.number("IdHigh", NumberText(qint64(r.IdHigh)).view());
    out.number("Shr", NumberText(qint64(r.Shr)).view());
    out.number("Sub", NumberText(qint64(r.Sub)).view());
    out.number("Resolution", NumberText(double(r.Resolution), 9).view());
    out.number("Offset", NumberText(double(r.Offset), 9).view());
}

void closeText(XmlOut &out, std::string_view name)
{
    out.raw("</");
    out.raw(name);
    out.raw(">\n");
}

// The element's text closes the element on the same line.
void writeText(XmlOut &out, std::string_view name, std::string_view text)
{
    out.raw('>');
    out.escaped(text, false);
    closeText(out, name);
}

// Numbers and truth values need no escaping.
void writePlain(XmlOut &out, std::string_view name, std::string_view text)
{
    out.raw('>');
    out.raw(text);
    closeText(out, name);
}

void writeString(XmlOut &out, std::string_view name, const QString &text)
{
    if (needsHex(text)) {
        out.attribute("encoding", "hex");
        out.raw('>');
        out.hex(text.toUtf8());
        closeText(out, name);
        return;
    }
    out.raw('>');
    if (!out.text(text)) {
        const QByteArray bytes = text.toUtf8();
        out.escaped(std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
    }
    closeText(out, name);
}

// The value at that index of the member, read from its field.
void writeValue(XmlOut &out, const MemberDesc &m, std::string_view name, const void *record, int index)
{
    switch (m.kind) {
    case Kind::Bool:
        writePlain(out, name, fieldOf<bool>(m, record, index) ? "true" : "false");
        return;
    case Kind::Byte:
        writePlain(out, name,
                   NumberText(qint64(fieldOf<Storage<Kind::Byte>::type>(m, record, index))).view());
        return;
    case Kind::Integer:
        writePlain(out, name,
                   NumberText(qint64(fieldOf<Storage<Kind::Integer>::type>(m, record, index))).view());
        return;
    case Kind::Long:
        writePlain(out, name,
                   NumberText(qint64(fieldOf<Storage<Kind::Long>::type>(m, record, index))).view());
        return;
    case Kind::Single:
        writePlain(out, name,
                   NumberText(double(fieldOf<Storage<Kind::Single>::type>(m, record, index)), 9).view());
        return;
    case Kind::Double:
        writePlain(out, name, NumberText(fieldOf<Storage<Kind::Double>::type>(m, record, index), 17).view());
        return;
    case Kind::String: {
        const QString &text = fieldOf<QString>(m, record, index);
        if (text.isEmpty())
            break;
        writeString(out, name, text);
        return;
    }
    case Kind::Date: {
        const QDateTime &t = fieldOf<QDateTime>(m, record, index);
        if (t.isNull())
            break;
        writeText(out, name, t.toUTC().toString(Qt::ISODateWithMs).toStdString());
        return;
    }
    case Kind::Signal:
        writeSignal(out, fieldOf<SignalRecord>(m, record, index));
        break;
    }
    out.endEmpty();
}

// The members' names with their lengths, taken once.
const std::vector<std::vector<std::string_view>> &memberNames()
{
    static const std::vector<std::vector<std::string_view>> names = [] {
        std::vector<std::vector<std::string_view>> all;
        for (const GroupDesc &g : allGroups()) {
            std::vector<std::string_view> group;
            for (const MemberDesc &m : g.members)
                group.emplace_back(m.name);
            all.push_back(std::move(group));
        }
        return all;
    }();
    return names;
}

void writeMembers(XmlOut &out, int depth, const GroupDesc &g, const void *record)
{
    const std::vector<std::string_view> &names = memberNames()[std::size_t(&g - allGroups().data())];
    for (std::size_t k = 0; k < g.members.size(); ++k) {
        const MemberDesc &m = g.members[k];
        const std::string_view name = names[k];
        for (int i = 0; i < m.count; ++i) {
            out.open(depth, name);
            if (m.count > 1)
                out.number("index", NumberText(qint64(i)).view());
            writeValue(out, m, name, record, i);
        }
    }
}

} // namespace

QByteArray write(const SetupData &data, const QString &fileVersion)
{
    // A file of a full setup is about 70 KB; one allocation holds it.
    XmlOut out(96 * 1024);
    out.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.open(0, kFormatTag);
    out.attribute("version", fileVersion.toStdString());
    out.endStartTag();
    for (const GroupDesc &g : allGroups()) {
        if (!g.isCollection()) {
            out.open(1, g.name);
            out.endStartTag();
            writeMembers(out, 2, g, g.record(data, 0));
            out.close(1, g.name);
            continue;
        }
        const int items = g.count(data);
        out.open(1, g.collection);
        if (items == 0) {
            out.endEmpty();
            continue;
        }
        out.endStartTag();
        for (int p = 0; p < items; ++p) {
            out.open(2, g.name);
            out.number("number", NumberText(qint64(g.numberAt(data, p))).view());
            out.endStartTag();
            writeMembers(out, 3, g, g.record(data, p));
            out.close(2, g.name);
        }
        out.close(1, g.collection);
    }
    out.close(0, kFormatTag);
    return out.take();
}

} // namespace setup::projectfile
