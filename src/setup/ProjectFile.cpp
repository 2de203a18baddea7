#include "ProjectFile.h"

#include "FirmwareVersion.h"
#include "MemberTable.h"
#include "common/XmlDocument.h"

#include <pugixml.hpp>

#include <QStringDecoder>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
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

QByteArray utf8(const QString &s)
{
    return s.toUtf8();
}

QString numberText(double v, int digits)
{
    return QString::number(v, 'g', digits);
}

QString scalarText(const MemberDesc &m, const Value &v)
{
    switch (m.kind) {
    case Kind::Bool:
        return std::get<bool>(v) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return QString::number(std::get<qint64>(v));
    case Kind::Single:
        return numberText(std::get<double>(v), 9);
    case Kind::Double:
        return numberText(std::get<double>(v), 17);
    case Kind::String:
        return std::get<QString>(v);
    case Kind::Date: {
        const QDateTime &t = std::get<QDateTime>(v);
        return t.isNull() ? QString() : t.toUTC().toString(Qt::ISODateWithMs);
    }
    case Kind::Signal:
        return QString();
    }
    return QString();
}

void writeSignal(pugi::xml_node node, const SignalRecord &r)
{
    node.append_attribute("Timeout") = unsigned(r.Timeout);
    node.append_attribute("Position") = unsigned(r.Position);
    node.append_attribute("IdLow") = r.IdLow;
    node.append_attribute("IdHigh") = r.IdHigh;
    node.append_attribute("Shr") = unsigned(r.Shr);
    node.append_attribute("Sub") = unsigned(r.Sub);
    node.append_attribute("Resolution") = utf8(numberText(r.Resolution, 9)).constData();
    node.append_attribute("Offset") = utf8(numberText(r.Offset, 9)).constData();
}

void writeMembers(pugi::xml_node parent, const GroupDesc &g, const void *record)
{
    for (const MemberDesc &m : g.members) {
        for (int i = 0; i < m.count; ++i) {
            pugi::xml_node node = parent.append_child(m.name);
            if (m.count > 1)
                node.append_attribute("index") = i;
            const Value v = m.get(record, i);
            if (m.kind == Kind::Signal) {
                writeSignal(node, std::get<SignalRecord>(v));
                continue;
            }
            const QString text = scalarText(m, v);
            if (text.isEmpty())
                continue;
            if (m.kind == Kind::String && needsHex(text)) {
                node.append_attribute("encoding") = "hex";
                node.text().set(utf8(text).toHex().constData());
            } else {
                node.text().set(utf8(text).constData());
            }
        }
    }
}

// ---- reading ----

// Text of the file, refused when it is not valid UTF-8: a broken byte or a
// lone surrogate (also one written as a character reference) would
// otherwise turn into U+FFFD unnoticed.
bool decodeStrictly(const char *utf8, qsizetype size, QString &out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(QByteArrayView(utf8, size));
    return !decoder.hasError();
}

struct Reader {
    const QByteArray &bytes;
    bool passOverUnknown;
    QString error;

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

    static bool readWhole(const QString &text, qint64 &out)
    {
        bool ok = false;
        out = text.trimmed().toLongLong(&ok);
        return ok;
    }

    bool readValue(pugi::xml_node node, const MemberDesc &m, Value &out)
    {
        if (m.kind == Kind::Signal)
            return readSignal(node, out);
        if (!common::holdsPlainText(node))
            return fail(node, QStringLiteral("%1 holds more than plain text").arg(QLatin1String(m.name)));
        QString text;
        if (!decodeStrictly(node.child_value(), qsizetype(std::strlen(node.child_value())), text))
            return fail(node, QStringLiteral("%1 holds a broken character").arg(QLatin1String(m.name)));
        if (QLatin1String(node.attribute("encoding").value()) == QLatin1String("hex")) {
            const QByteArray raw = QByteArray::fromHex(text.trimmed().toLatin1());
            if (raw.toHex() != text.trimmed().toLatin1().toLower())
                return fail(node,
                            QStringLiteral("%1 holds broken hexadecimal text").arg(QLatin1String(m.name)));
            if (!decodeStrictly(raw.constData(), raw.size(), text))
                return fail(node, QStringLiteral("%1 holds a broken character").arg(QLatin1String(m.name)));
        }
        switch (m.kind) {
        case Kind::Bool: {
            const QString t = text.trimmed();
            if (t == QLatin1String("true") || t == QLatin1String("1"))
                out = true;
            else if (t == QLatin1String("false") || t == QLatin1String("0"))
                out = false;
            else
                return fail(node,
                            QStringLiteral("%1: \"%2\" is not true or false").arg(QLatin1String(m.name), t));
            return true;
        }
        case Kind::Byte:
        case Kind::Integer:
        case Kind::Long: {
            qint64 n = 0;
            if (!readWhole(text, n))
                return fail(
                    node,
                    QStringLiteral("%1: \"%2\" is not a whole number").arg(QLatin1String(m.name), text));
            out = n;
            return true;
        }
        case Kind::Single:
        case Kind::Double: {
            bool ok = false;
            const double d = text.trimmed().toDouble(&ok);
            if (!ok)
                return fail(node,
                            QStringLiteral("%1: \"%2\" is not a number").arg(QLatin1String(m.name), text));
            out = m.kind == Kind::Single ? double(float(d)) : d;
            return true;
        }
        case Kind::String:
            out = text;
            return true;
        case Kind::Date: {
            if (text.trimmed().isEmpty()) {
                out = QDateTime();
                return true;
            }
            const QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
            if (!t.isValid())
                return fail(
                    node,
                    QStringLiteral("%1: \"%2\" is not a date and time").arg(QLatin1String(m.name), text));
            out = t.toLocalTime();
            return true;
        }
        case Kind::Signal:
            break;
        }
        return false;
    }

    bool readSignal(pugi::xml_node node, Value &out)
    {
        SignalRecord r;
        const auto whole = [&](const char *name, qint64 lo, qint64 hi, qint64 &v) {
            pugi::xml_attribute a = node.attribute(name);
            if (!a)
                return fail(node, QStringLiteral("Signal has no %1").arg(QLatin1String(name)));
            if (!readWhole(QString::fromUtf8(a.value()), v) || v < lo || v > hi)
                return fail(node, QStringLiteral("Signal %1: \"%2\" lies outside %3..%4")
                                      .arg(QLatin1String(name), QString::fromUtf8(a.value()))
                                      .arg(lo)
                                      .arg(hi));
            return true;
        };
        const auto real = [&](const char *name, float &v) {
            pugi::xml_attribute a = node.attribute(name);
            bool ok = false;
            const double d = QString::fromUtf8(a.value()).trimmed().toDouble(&ok);
            if (!a || !ok || !std::isfinite(float(d)))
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
        out = r;
        return true;
    }

    bool readMembers(pugi::xml_node parent, const GroupDesc &g, int number, void *record)
    {
        // A member given twice would have its first value overwritten
        // unnoticed: it is refused as a repeated item is. Each member's
        // indexes have their places in one list.
        std::vector<int> firstSlot(g.members.size() + 1, 0);
        for (size_t i = 0; i < g.members.size(); ++i)
            firstSlot[i + 1] = firstSlot[i] + g.members[i].count;
        std::vector<bool> seen(size_t(firstSlot.back()), false);
        for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            const MemberDesc *m = g.member(QString::fromUtf8(node.name()));
            if (!m) {
                if (passOverUnknown)
                    continue;
                return fail(node, QStringLiteral("%1 has no member %2")
                                      .arg(QLatin1String(g.name), QString::fromUtf8(node.name())));
            }
            int index = 0;
            if (m->count > 1) {
                qint64 i = -1;
                if (!readWhole(QString::fromUtf8(node.attribute("index").value()), i) || i < 0 ||
                    i >= m->count)
                    return fail(node, QStringLiteral("%1 needs an index 0..%2")
                                          .arg(QLatin1String(m->name))
                                          .arg(m->count - 1));
                index = int(i);
            }
            const size_t slot = size_t(firstSlot[size_t(m - g.members.data())] + index);
            if (seen[slot])
                return fail(node, memberLabel(g, number, *m, index) + QStringLiteral(" appears twice"));
            seen[slot] = true;
            Value v;
            if (!readValue(node, *m, v))
                return false;
            const QString why = checkValue(*m, v);
            if (!why.isEmpty())
                return fail(node, memberLabel(g, number, *m, index) + QStringLiteral(": ") + why);
            m->set(record, index, v);
        }
        return true;
    }

    bool readCollection(pugi::xml_node parent, const GroupDesc &g, SetupData &out)
    {
        if (!g.fixedEntries)
            g.clearItems(out);
        std::set<int> seen;
        for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            if (QString::fromUtf8(node.name()) != QLatin1String(g.name)) {
                if (passOverUnknown)
                    continue;
                return fail(node, QStringLiteral("%1 holds an unknown element %2")
                                      .arg(QLatin1String(g.collection), QString::fromUtf8(node.name())));
            }
            qint64 number = 0;
            if (!readWhole(QString::fromUtf8(node.attribute("number").value()), number) || number < 1 ||
                number > g.capacity)
                return fail(
                    node,
                    QStringLiteral("%1 needs a number 1..%2").arg(QLatin1String(g.name)).arg(g.capacity));
            if (!seen.insert(int(number)).second)
                return fail(node,
                            QStringLiteral("%1 %2 appears twice").arg(QLatin1String(g.name)).arg(number));
            int position = g.positionOf(out, int(number));
            if (position < 0)
                position = g.append(out, int(number));
            if (!readMembers(node, g, int(number), g.mutableRecord(out, position)))
                return false;
        }
        return true;
    }
};

const GroupDesc *groupOfElement(const QString &name)
{
    for (const GroupDesc &g : allGroups()) {
        if (name == QLatin1String(g.isCollection() ? g.collection : g.name))
            return &g;
    }
    return nullptr;
}

// Collects pugixml's output into a byte array.
struct ByteWriter : pugi::xml_writer {
    QByteArray out;
    void write(const void *data, size_t size) override
    {
        out.append(static_cast<const char *>(data), qsizetype(size));
    }
};

} // namespace

QByteArray write(const SetupData &data, const QString &fileVersion)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child(kFormatTag);
    root.append_attribute("version") = utf8(fileVersion).constData();
    for (const GroupDesc &g : allGroups()) {
        if (!g.isCollection()) {
            writeMembers(root.append_child(g.name), g, g.record(data, 0));
            continue;
        }
        pugi::xml_node list = root.append_child(g.collection);
        for (int p = 0; p < g.count(data); ++p) {
            pugi::xml_node item = list.append_child(g.name);
            item.append_attribute("number") = g.numberAt(data, p);
            writeMembers(item, g, g.record(data, p));
        }
    }
    ByteWriter writer;
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.out;
}

ReadResult read(const QByteArray &bytes, const QString &readerVersion, SetupData &out)
{
    ReadResult result;
    if (bytes.trimmed().isEmpty()) {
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
    Reader reader{bytes, false, QString()};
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
    // pugixml ends a text at a NUL, so it is looked for before the parser's own verdict.
    if (common::holdsNul(bytes))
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
    QString whole;
    if (!decodeStrictly(bytes.constData(), bytes.size(), whole))
        return damaged(QStringLiteral("it is not valid UTF-8 text"));
    if (!root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
        return damaged(QStringLiteral("it holds no setup"));
    reader.passOverUnknown = common::compareVersion(result.version, readerVersion) > 0;

    std::set<const GroupDesc *> groupsRead;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const GroupDesc *g = groupOfElement(QString::fromUtf8(node.name()));
        bool ok = true;
        if (g && !groupsRead.insert(g).second)
            ok = reader.fail(node, QStringLiteral("%1 appears twice").arg(QString::fromUtf8(node.name())));
        else if (!g)
            ok = reader.passOverUnknown ||
                 reader.fail(node, QStringLiteral("unknown element %1").arg(QString::fromUtf8(node.name())));
        else if (g->isCollection())
            ok = reader.readCollection(node, *g, out);
        else
            ok = reader.readMembers(node, *g, 0, g->mutableRecord(out, 0));
        if (!ok) {
            result.status =
                common::Status::fail(QStringLiteral("The project file is damaged, %1.").arg(reader.error));
            return result;
        }
    }
    return result;
}

} // namespace setup::projectfile
