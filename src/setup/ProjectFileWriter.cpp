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
        std::memcpy(at, s.data(), s.size());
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

    void attribute(std::string_view name, std::string_view value)
    {
        raw(' ');
        raw(name);
        raw("=\"");
        escaped(value, true);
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
    out.attribute("Timeout", NumberText(qint64(r.Timeout)).view());
    out.attribute("Position", NumberText(qint64(r.Position)).view());
    out.attribute("IdLow", NumberText(qint64(r.IdLow)).view());
    out.attribute("IdHigh", NumberText(qint64(r.IdHigh)).view());
    out.attribute("Shr", NumberText(qint64(r.Shr)).view());
    out.attribute("Sub", NumberText(qint64(r.Sub)).view());
    out.attribute("Resolution", NumberText(double(r.Resolution), 9).view());
    out.attribute("Offset", NumberText(double(r.Offset), 9).view());
}

// The element's text closes the element on the same line.
void writeText(XmlOut &out, std::string_view name, std::string_view text)
{
    out.raw('>');
    out.escaped(text, false);
    out.raw("</");
    out.raw(name);
    out.raw(">\n");
}

void writeValue(XmlOut &out, const MemberDesc &m, std::string_view name, const Value &v)
{
    switch (m.kind) {
    case Kind::Bool:
        writeText(out, name, std::get<bool>(v) ? "true" : "false");
        return;
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        writeText(out, name, NumberText(std::get<qint64>(v)).view());
        return;
    case Kind::Single:
        writeText(out, name, NumberText(std::get<double>(v), 9).view());
        return;
    case Kind::Double:
        writeText(out, name, NumberText(std::get<double>(v), 17).view());
        return;
    case Kind::String: {
        const QString &text = std::get<QString>(v);
        if (text.isEmpty())
            break;
        const QByteArray bytes = text.toUtf8();
        if (needsHex(text)) {
            out.attribute("encoding", "hex");
            writeText(out, name, bytes.toHex().toStdString());
        } else {
            writeText(out, name, std::string_view(bytes.constData(), std::size_t(bytes.size())));
        }
        return;
    }
    case Kind::Date: {
        const QDateTime &t = std::get<QDateTime>(v);
        if (t.isNull())
            break;
        writeText(out, name, t.toUTC().toString(Qt::ISODateWithMs).toStdString());
        return;
    }
    case Kind::Signal:
        writeSignal(out, std::get<SignalRecord>(v));
        break;
    }
    out.endEmpty();
}

void writeMembers(XmlOut &out, int depth, const GroupDesc &g, const void *record)
{
    for (const MemberDesc &m : g.members) {
        const std::string_view name(m.name);
        for (int i = 0; i < m.count; ++i) {
            out.open(depth, name);
            if (m.count > 1)
                out.attribute("index", NumberText(qint64(i)).view());
            writeValue(out, m, name, m.get(record, i));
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
            out.attribute("number", NumberText(qint64(g.numberAt(data, p))).view());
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
