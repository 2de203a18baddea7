/*
 * Holds one parsed pugixml document and answers queries by running XPath over it. init reads the
 * file and hands its bytes to initFromData, which replaces the shared m_document; the const
 * queries only read it. The static fragment queries work on a text of their own instead, typically
 * the markup that getJFieldsFromID or getAlternativeNode returned. Exceptions stop inside the
 * queries: guarded turns them into a fallback text, and the list fills keep what they have added.
 */
#include "Catalogue.h"

#include "DebugTrace.h"
#include "HexNumbers.h"
#include "ProgramInfo.h"
#include "RegularFile.h"
#include "SettingsCipher.h"
#include "SignalMap.h"
#include "XmlDocument.h"

#include <QDir>
#include <QFile>

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace common {

namespace {

using Document = std::unique_ptr<pugi::xml_document>;

// Appended to the reason in a trace text, hence the leading colon.
constexpr QLatin1StringView kDefaultsUsed(": the built-in settings are used.");

// No DOCTYPE, processing instructions or comments are kept, and no entity
// other than the predefined ones and character references is expanded:
// nothing in a catalogue can reach outside the file or grow on reading.
// Text outside the root element is kept (parse_fragment) only so that
// common::hasSingleRoot can refuse it.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_fragment;

// A document that comes back has exactly one root element; a parse error and a wrong root count
// both come back as a failed result with a readable reason.
Result<Document> parseBytes(const char *data, std::size_t size, pugi::xml_encoding encoding)
{
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on its own copy of the bytes, so the document may outlive data.
    const pugi::xml_parse_result parsed = document->load_buffer(data, size, kParseOptions, encoding);
    if (!parsed)
        return Result<Document>::fail(
            QStringLiteral("%1 at byte %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset));
    if (!common::hasSingleRoot(*document))
        return Result<Document>::fail(QStringLiteral("the document must hold exactly one root element"));
    return Result<Document>::ok(std::move(document));
}

// Parses a text (a fragment or a deciphered section); null when it does not parse.
Document parseText(const QString &text)
{
    // Must be a named variable: parseBytes reads through a bare pointer into it.
    const QByteArray utf8 = text.toUtf8();
    // The encoding is fixed rather than detected, because the bytes have just been made as UTF-8.
    Result<Document> parsed = parseBytes(utf8.constData(), std::size_t(utf8.size()), pugi::encoding_utf8);
    return parsed ? std::move(parsed.value()) : nullptr;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Text of a node as the catalogue means it: an attribute's value, or all
// character data below an element, with surrounding blanks removed.
QString nodeText(const pugi::xpath_node &selected)
{
    // An XPath result is either an attribute or a node; for an attribute, node() would be empty.
    if (selected.attribute())
        return QString::fromUtf8(selected.attribute().value()).trimmed();
    const pugi::xml_node root = selected.node();
    // A path ending in text() selects the character data itself, which has no children for the
    // walk below to visit.
    if (root.type() == pugi::node_pcdata || root.type() == pugi::node_cdata)
        return QString::fromUtf8(root.value()).trimmed();
    std::string text;
    // Depth-first walk without recursion: a deep document cannot exhaust the stack.
    pugi::xml_node node = root.first_child();
    // For <a>x<b>y</b>z</a> with root a, the walk visits x, b, y and z and gathers "xyz"; climbing
    // back to a ends it.
    while (node && node != root) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        // Children come before siblings, which keeps the text in document order. The continue lets
        // the child be examined itself before the walk moves on.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs to the nearest ancestor that still has a sibling. Stopping at root matters: its
        // own siblings are outside the selected element.
        while (node && node != root && !node.next_sibling())
            node = node.parent();
        if (node && node != root)
            node = node.next_sibling();
    }
    // Trimmed once at the end, so blanks between the pieces of text stay.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

// Collects what pugixml prints; the output may arrive in several pieces, so write appends.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void *data, std::size_t size) override
    {
        text.append(static_cast<const char *>(data), size);
    }
};

// Markup of one element with its attributes and content.
QString markup(const pugi::xml_node &node)
{
    StringWriter writer;
    // Raw format adds no indentation or line breaks to the markup.
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(writer.text.data(), qsizetype(writer.text.size()));
}

// A path with one inserted value, passed as the XPath variable $v so that no
// value can change what the path means.
struct Query {
    pugi::xpath_variable_set variables;
    // Optional, because it can be compiled only after the constructor has set the variable.
    // Declared after variables, so it is destroyed before the set it refers to.
    std::optional<pugi::xpath_query> query;

    Query(const char *path, const QString &value)
    {
        variables.set("v", utf8(value).c_str());
        // The set must already hold v at this point: pugixml resolves variable names while
        // compiling and rejects an unknown one.
        query.emplace(path, &variables);
    }
    // For paths without an inserted value. A malformed path throws here, so a Query belongs inside
    // guarded or a try block.
    explicit Query(const QString &path) { query.emplace(utf8(path).c_str()); }
};

// The first node that the query selects, or none.
pugi::xpath_node selectOne(const pugi::xml_node &from, const Query &q)
{
    return from.select_node(*q.query);
}

// A whole number as the catalogue writes ids and types; none when the text is
// not a number or out of the 32-bit range. A fraction is rounded half to even.
std::optional<std::int32_t> wholeNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Checked while still a double, since casting an out-of-range double to an integer is
    // undefined. Rounding comes first: 2147483647.4 is accepted as 2147483647, but 2147483647.5
    // rounds up to 2147483648 and is refused.
    if (rounded < double(std::numeric_limits<std::int32_t>::min()) ||
        rounded > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// Runs a query body; any failure (a path the XPath engine rejects, memory)
// gives the fallback.
template <typename Body> QString guarded(const QString &fallback, Body body)
{
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

// Adds one entry per selected element: its "description" text and the given
// attribute as integer item data. Stops at the first element without them.
void fillCoded(const pugi::xml_document *document, ComboSink &combo, const char *path, const char *attribute)
{
    // Lives until the function returns, so it spans the clearing and all additions, whichever
    // return is taken.
    ComboBusyScope busy(combo);
    // Cleared before the document is tested, so that an unloaded catalogue leaves no old entries
    // behind.
    combo.clear();
    if (!document)
        return;
    try {
        // Compiled once and then run relative to each selected element.
        const Query descriptionQuery(QStringLiteral("description"));
        for (const pugi::xpath_node &selected : document->select_nodes(path)) {
            const pugi::xml_node element = selected.node();
            const pugi::xpath_node description = selectOne(element, descriptionQuery);
            const pugi::xml_attribute value = element.attribute(attribute);
            if (!description || !value)
                return;
            // The number passes through wholeNumber, so an attribute of "12.4" becomes item data
            // 12, while "abc" ends the list.
            const std::optional<std::int32_t> data = wholeNumber(QString::fromUtf8(value.value()));
            if (!data)
                return;
            combo.addItem(nodeText(description), QVariant(*data));
        }
    } catch (...) {
        // The entries added so far stay.
    }
}

} // namespace

Catalogue::Catalogue() = default;
// Defined here and not in the header, because the unique_ptr needs the complete xml_document type
// to delete it.
Catalogue::~Catalogue() = default;

QString Catalogue::defaultPath()
{
    // The folder may come with or without a final slash; exactly one ends up before the file name.
    QString folder = common::program::folder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QString::fromLatin1(kFileName);
}

Status Catalogue::init(const QString &fileName)
{
    m_document.reset();
    const QString path = fileName.isEmpty() ? defaultPath() : fileName;
    const Result<QByteArray> data = common::readRegularFile(path, kMaxFileSize);
    if (!data)
        return Status::fail(data.error());
    const Status loaded = initFromData(data.value());
    // initFromData knows nothing of the file, so its reason gets the path in front here; a read
    // error above is passed on as it is. The two-argument arg fills both places in one pass, so a
    // "%2" within the path stays as it is.
    if (!loaded)
        return Status::fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), loaded.error()));
    return loaded;
}

Status Catalogue::initFromData(const QByteArray &data)
{
    // Repeated here because callers may come directly and not through init.
    m_document.reset();
    if (data.size() > kMaxFileSize)
        return Status::fail(QStringLiteral("the catalogue is too large"));
    try {
        // The encoding is the one the XML declaration (or a byte order mark) gives.
        const QByteArray readable = common::decodeDeclaredEncoding(data);
        Result<Document> parsed =
            parseBytes(readable.constData(), std::size_t(readable.size()), pugi::encoding_auto);
        if (!parsed)
            return Status::fail(QStringLiteral("not a well-formed catalogue: ") + parsed.error());
        // The only place that sets the document, and only after a full parse, so isLoaded never
        // reports a half-read catalogue.
        m_document = std::move(parsed.value());
        return Status::ok();
    } catch (...) {
        return Status::fail(QStringLiteral("the catalogue could not be read"));
    }
}

bool Catalogue::isLoaded() const
{
    return m_document != nullptr;
}

void Catalogue::fillEngineManufacturerCombo(ComboSink &combo) const
{
    // Paths run from the document node, so they begin with the root element's name.
    fillCoded(m_document.get(), combo, "parvel/manufacturers/manufacturer", "id");
}

// The id is compared as text, because $v is a string: 7 finds id="7" but not id="07".
QString Catalogue::getManufacturerFromID(std::int16_t id) const
{
    const QString unknown = QStringLiteral("Unknown");
    return guarded(unknown, [&] {
        if (!m_document)
            return unknown;
        const pugi::xpath_node maker =
            selectOne(*m_document, Query("parvel/manufacturers/manufacturer[@id=$v]", QString::number(id)));
        // A maker that was not found leaves an empty node here, so the missing maker and the
        // missing description share one fallback below.
        const pugi::xpath_node description =
            maker ? selectOne(maker.node(), Query(QStringLiteral("description"))) : pugi::xpath_node();
        return description ? nodeText(description) : unknown;
    });
}

// The combo and the map are filled in step: index equals both the row in the combo and the value
// stored under the key. Both are emptied before the document is tested, so they also agree when
// nothing is loaded. The first signal with a missing or unusable part ends the list.
void Catalogue::fillJCombo(ComboSink &combo, SignalMap &list, const QString &type) const
{
    ComboBusyScope busy(combo);
    combo.clear();
    list = SignalMap();
    if (!m_document)
        return;
    try {
        const Query signalsOfType("parvel/j1939s/j1939[@type=$v]", type);
        const Query descriptionQuery(QStringLiteral("description"));
        std::int32_t index = 0;
        for (const pugi::xpath_node &selected : m_document->select_nodes(*signalsOfType.query)) {
            const pugi::xml_node element = selected.node();
            const pugi::xpath_node description = selectOne(element, descriptionQuery);
            const pugi::xml_attribute id = element.attribute("id");
            const pugi::xml_attribute position = element.attribute("position");
            if (!description || !id || !position)
                return;
            const std::optional<std::int32_t> byte = wholeNumber(QString::fromUtf8(position.value()));
            // The position becomes the last two hex digits of the key, so it has to fit one byte.
            if (!byte || *byte < 0 || *byte > 255)
                return;
            // The key is the id text followed by the position in hex: id "18FEEE00" and position
            // 16 give "18FEEE0010". getJFieldsFromID takes the key apart again at the same place,
            // so the two must change together.
            const QString key = QString::fromUtf8(id.value()) + common::numberToHex(*byte, 2);
            // The map comes first: when it refuses a key, no combo entry is left without one.
            if (!list.addJDataHex(key, index))
                return;
            combo.addItem(nodeText(description));
            ++index;
        }
    } catch (...) {
        // The entries added so far stay, with their keys.
    }
}

// Undoes the key made in fillJCombo. The ten hex digits are 40 bits, which a double holds exactly.
QString Catalogue::getJFieldsFromID(double key) const
{
    return guarded(QString(), [&] {
        if (!m_document)
            return QString();
        const QString keyText = common::numberToHex(key, 10);
        // The left eight digits are the id and the right two the position: "18FEEE0010" gives id
        // "18FEEE00" and hex "10", that is 16.
        const QString id = keyText.left(8);
        const double position = common::hexToNumber(keyText.right(2));
        // The catalogue writes positions in decimal, so the hex digits are turned into decimal
        // text before comparing.
        const QString positionText = QString::number(static_cast<std::int64_t>(position) & 255);
        pugi::xpath_variable_set variables;
        variables.set("id", utf8(id).c_str());
        variables.set("position", utf8(positionText).c_str());
        // Both comparisons are on text, so the id's hex digits must match in letter case too, and
        // position="016" is not found for 16.
        const pugi::xpath_query query("parvel/j1939s/j1939[@id=$id][@position=$position]", &variables);
        const pugi::xpath_node signal = m_document->select_node(query);
        return signal ? markup(signal.node()) : QString();
    });
}

void Catalogue::fillFuelConsumptionCombo(ComboSink &combo) const
{
    fillCoded(m_document.get(), combo, "parvel/fuelconsumptions/fuelconsumption", "type");
}

// Takes the same type number that fillFuelConsumptionCombo stores as item data, and compares it as
// text.
QString Catalogue::getFuelConsumptionDescriptionFromType(std::int32_t type) const
{
    return guarded(QString(), [&] {
        if (!m_document)
            return QString();
        const pugi::xpath_node formula = selectOne(
            *m_document, Query("parvel/fuelconsumptions/fuelconsumption[@type=$v]", QString::number(type)));
        const pugi::xpath_node message =
            formula ? selectOne(formula.node(), Query(QStringLiteral("message"))) : pugi::xpath_node();
        return message ? nodeText(message) : QString();
    });
}

// Reads an element of its own, which is found by name and not by a type.
QString Catalogue::getFuelConsumptionDescriptionNew() const
{
    return guarded(QString(), [&] {
        if (!m_document)
            return QString();
        const pugi::xpath_node message = selectOne(
            *m_document, Query(QStringLiteral("parvel/fuelconsumptions/fuelconsumptionnew/message")));
        return message ? nodeText(message) : QString();
    });
}

QString Catalogue::getNodeValue(const QString &fragment, const QString &path)
{
    return guarded(QString(), [&] {
        // Kept until the end of the body, because nodes are only handles into the document; the
        // text is copied out before it goes.
        const Document document = parseText(fragment);
        if (!document)
            return QString();
        const pugi::xpath_node node = selectOne(*document, Query(path));
        return node ? nodeText(node) : QString();
    });
}

QString Catalogue::getAttributeValue(const QString &fragment, const QString &attribute, const QString &path)
{
    return guarded(QString(), [&] {
        const Document document = parseText(fragment);
        if (!document)
            return QString();
        // From the document node, "*" selects the root element, whatever its name.
        const pugi::xpath_node node =
            selectOne(*document, Query(path.isEmpty() ? QStringLiteral("*") : path));
        // A path may select an attribute instead of an element; node() is then empty and the
        // answer is the empty text.
        if (!node || !node.node())
            return QString();
        const pugi::xml_attribute value = node.node().attribute(utf8(attribute).c_str());
        // Unlike text from nodeText, the value keeps its surrounding blanks.
        return value ? QString::fromUtf8(value.value()) : QString();
    });
}

// A fragment that does not parse or has no unit of its own leaves the list empty, even if it has
// alternatives.
void Catalogue::unitsToCombo(const QString &fragment, ComboSink &combo)
{
    combo.clear();
    try {
        const Document document = parseText(fragment);
        if (!document)
            return;
        const pugi::xpath_node units = selectOne(*document, Query(QStringLiteral("j1939/units")));
        if (!units)
            return;
        combo.addItem(nodeText(units));
        const Query unitsQuery(QStringLiteral("units"));
        for (const pugi::xpath_node &alternative : document->select_nodes("j1939/alternative")) {
            // The first alternative without a unit ends the list, and later ones are not looked
            // at.
            const pugi::xpath_node alternativeUnits = selectOne(alternative.node(), unitsQuery);
            if (!alternativeUnits)
                return;
            combo.addItem(nodeText(alternativeUnits));
        }
    } catch (...) {
        // The units added so far stay.
    }
}

QString Catalogue::getAlternativeNode(const QString &fragment, const QString &units)
{
    return guarded(QString(), [&] {
        const Document document = parseText(fragment);
        if (!document)
            return QString();
        // The predicate compares the full text of the units element, so letter case and blanks
        // count.
        const pugi::xpath_node alternative =
            selectOne(*document, Query("j1939/alternative[units=$v]", units));
        return alternative ? markup(alternative.node()) : QString();
    });
}

Result<QString> Catalogue::decryptSettingsSection() const
{
    try {
        if (!m_document)
            return Result<QString>::fail(QStringLiteral("The catalogue is not loaded"));
        // Found only as a direct child of the root element.
        const pugi::xpath_node internal = selectOne(*m_document, Query(QStringLiteral("parvel/internal")));
        if (!internal)
            return Result<QString>::fail(QStringLiteral("The catalogue has no enciphered settings section"));
        SettingsCipher cipher;
        return cipher.decryptString(nodeText(internal), QString());
    } catch (...) {
        return Result<QString>::fail(QStringLiteral("The enciphered settings section could not be read"));
    }
}

// Looks in the plain section first and deciphers only when that section is absent. The fallback
// covers every other outcome: no document, no child, a failed deciphering or an exception.
QString Catalogue::settingsValue(const char *child, const QString &fallback) const
{
    return guarded(fallback, [&] {
        if (!m_document)
            return fallback;
        // The plain section wins whenever it exists, also without the child.
        const pugi::xpath_node plain = selectOne(*m_document, Query(QStringLiteral("parvel/settings")));
        // A plain section without "fw", for example, makes getSupportedFW answer "N/A" even if an
        // enciphered section holds one.
        if (plain) {
            const pugi::xpath_node value = selectOne(plain.node(), Query(QString::fromLatin1(child)));
            return value ? nodeText(value) : fallback;
        }
        // A missing or tampered section leaves the built-in defaults; the
        // trace tells a service engineer why the catalogue's were not used.
        const Result<QString> deciphered = decryptSettingsSection();
        if (!deciphered) {
            common::trace::trace(QStringLiteral("clsXML"), deciphered.error() + kDefaultsUsed);
            return fallback;
        }
        const Document settings = parseText(deciphered.value());
        // Deciphering can succeed and still give text that is not XML, which is traced separately.
        // A document that merely lacks the child gives the fallback without a trace.
        if (!settings) {
            common::trace::trace(
                QStringLiteral("clsXML"),
                QStringLiteral("The enciphered settings section is not a settings document") + kDefaultsUsed);
            return fallback;
        }
        // The deciphered text is a document of its own with settings as its root, so the path
        // needs that step; the plain search above already starts inside the element.
        const pugi::xpath_node value =
            selectOne(*settings, Query(QStringLiteral("settings/") + QString::fromLatin1(child)));
        return value ? nodeText(value) : fallback;
    });
}

QString Catalogue::getSupportedFW() const
{
    return settingsValue("fw", QStringLiteral("N/A"));
}

QString Catalogue::getStopTimeOverride() const
{
    return settingsValue("stoptimeoverride", QString());
}

} // namespace common
