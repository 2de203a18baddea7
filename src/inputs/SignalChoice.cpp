/*
 * Turns a chosen catalogue entry, given as a text fragment, into the values an input stores for an
 * engine-bus signal. readSignalIdentity parses the parts common to both kinds of input, and
 * chosenSwitchSignal and chosenAnalogSignal lay them over a copy of the previous record, so fields
 * they do not set survive. The analog path also reads resolution, offset and maximum and has the
 * scaling calculated from them. The other functions derive the key of a stored signal, the range
 * to show and a description that fits its field.
 */
#include "SignalChoice.h"

#include "common/Catalogue.h"
#include "common/CatalogueNumber.h"
#include "common/J1939Scaling.h"
#include "common/LeadingNumber.h"
#include "common/TextFields.h"

namespace inputs {

namespace {

using common::Catalogue;

constexpr int kMaxPosition = 16;
constexpr int kMaxSize = 15;
constexpr qint32 kIdHalf = 0xFFFF;

// A count of the catalogue as its leading number; none when the text is
// empty or the number lies outside the range.
std::optional<int> count(const QString &text, int minimum, int maximum)
{
    // Blank text gives no result here, whereas byteChild turns it into 0: position and size have
    // no default.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto value = common::leadingWholeNumber(text, minimum, maximum);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// A byte child read as a leading number; an absent child reads as 0.
std::optional<quint8> byteChild(const QString &definition, const char *path)
{
    const QString text = Catalogue::getNodeValue(definition, QLatin1String(path));
    if (text.trimmed().isEmpty())
        return quint8(0);
    // Text that is present but has no number in 0..255 gives none, which makes readSignalIdentity
    // refuse the whole definition.
    const auto value = common::leadingWholeNumber(text, 0, 255);
    return value ? std::optional<quint8>(quint8(*value)) : std::nullopt;
}

std::optional<double> number(const QString &fragment, const QString &path)
{
    return common::catalogueNumber(Catalogue::getNodeValue(fragment, path));
}

} // namespace

std::optional<quint8> packedSignalPosition(int position, int size)
{
    if (position < 1 || position > kMaxPosition || size < 0 || size > kMaxSize)
        return std::nullopt;
    // Position 3 with size 2 gives 2 + 32 = 34. The largest pair, 16 and 15, gives 15 + 240 = 255
    // and just fills the byte.
    return quint8(position - 1 + 16 * size);
}

double storedSignalKey(const setup::SignalRecord &record)
{
    // Position is compared as the whole packed byte, so a zero id with position 1 and size 2,
    // packed as 32, still gets a key.
    if (record.IdHigh == 0 && record.IdLow == 0 && record.Position == 0)
        return 0;
    if (record.IdHigh < 0 || record.IdHigh > kIdHalf || record.IdLow < 0 || record.IdLow > kIdHalf)
        return 0;
    // The key needs at most 40 bits, which a double holds exactly. IdHigh 0, IdLow 256 and
    // Position 34 give 256 * 256 + 3 = 65539.
    const double id = double(record.IdHigh) * 65536.0 + double(record.IdLow);
    return id * 256.0 + double((record.Position & 15) + 1);
}

std::optional<SignalIdentity> readSignalIdentity(const QString &definition)
{
    if (definition.isEmpty())
        return std::nullopt;
    const QString idText =
        Catalogue::getAttributeValue(definition, QStringLiteral("id"), QString()).trimmed();
    bool ok = false;
    const uint id = idText.toUInt(&ok, 16);
    // The length is checked apart from the value, so nine digits are refused even when the leading
    // ones are zeros. An empty id already fails the conversion.
    if (!ok || idText.size() > 8)
        return std::nullopt;
    const auto position = count(
        Catalogue::getAttributeValue(definition, QStringLiteral("position"), QString()), 1, kMaxPosition);
    const auto size =
        count(Catalogue::getAttributeValue(definition, QStringLiteral("size"), QString()), 0, kMaxSize);
    if (!position || !size)
        return std::nullopt;
    const auto timeout = byteChild(definition, "j1939/timeout");
    const auto shr = byteChild(definition, "j1939/shr");
    if (!timeout || !shr)
        return std::nullopt;
    SignalIdentity identity;
    identity.idHigh = qint32(id >> 16);
    identity.idLow = qint32(id & 0xFFFF);
    // Dereferenced without a test because count has already held both values to the limits
    // packedSignalPosition checks; the two places must keep the same limits.
    identity.position = *packedSignalPosition(*position, *size);
    identity.size = quint8(*size);
    identity.timeout = *timeout;
    identity.shr = *shr;
    return identity;
}

std::optional<setup::SignalRecord> chosenSwitchSignal(const QString &definition,
                                                      const setup::SignalRecord &previous)
{
    const auto identity = readSignalIdentity(definition);
    if (!identity)
        return std::nullopt;
    setup::SignalRecord record = previous;
    record.Position = identity->position;
    record.IdLow = identity->idLow;
    record.IdHigh = identity->idHigh;
    record.Shr = identity->shr;
    record.Timeout = identity->timeout;
    return record;
}

std::optional<AnalogSignalChoice> chosenAnalogSignal(const QString &definition, const QString &alternative,
                                                     const setup::SignalRecord &previous)
{
    const auto identity = readSignalIdentity(definition);
    if (!identity)
        return std::nullopt;
    const bool useAlternative = !alternative.isEmpty();
    const QString &source = useAlternative ? alternative : definition;
    // Both fragments use the same child names, so only the root differs between the main unit and
    // an alternative.
    const QString root = useAlternative ? QStringLiteral("alternative/") : QStringLiteral("j1939/");
    const auto resolution = number(source, root + QStringLiteral("resolution"));
    const auto offset = number(source, root + QStringLiteral("offset"));
    const auto maximum = number(source, root + QStringLiteral("max"));
    if (!resolution || !offset || !maximum)
        return std::nullopt;

    AnalogSignalChoice choice;
    choice.units = Catalogue::getNodeValue(source, root + QStringLiteral("units"));
    // Shr and Sub hold the previous values until the scaling writes them. The definition's own shr
    // is not used here, unlike in chosenSwitchSignal, yet an unreadable one still refuses the
    // choice.
    choice.record = previous;
    choice.record.Position = identity->position;
    choice.record.IdLow = identity->idLow;
    choice.record.IdHigh = identity->idHigh;
    choice.record.Timeout = identity->timeout;
    choice.record.Resolution = float(*resolution);
    choice.record.Offset = float(*offset);
    std::int16_t status = 0;
    // The scaling works on the full doubles, not on the floats stored in the record. When it fails
    // the choice is still returned, so a caller has to look at refusal as well as at whether there
    // is a result.
    if (!common::j1939::calculateJ1939Scaling(identity->size, *resolution, *offset, *maximum,
                                              choice.sensorMin, choice.sensorMax, choice.record.Shr,
                                              choice.record.Sub, status))
        choice.refusal = status;
    return choice;
}

SignalRange shownSignalRange(const QString &definition, const QString &alternative)
{
    // An unreadable number becomes 0 on its own and leaves the other value standing, whereas
    // chosenAnalogSignal gives up the whole choice.
    if (!alternative.isEmpty())
        return {number(alternative, QStringLiteral("alternative/offset")).value_or(0),
                number(alternative, QStringLiteral("alternative/max")).value_or(0)};
    if (!definition.isEmpty())
        return {number(definition, QStringLiteral("j1939/offset")).value_or(0),
                number(definition, QStringLiteral("j1939/max")).value_or(0)};
    return {};
}

QString analogSignalDescription(const QString &entryText)
{
    return common::leftOfLast(entryText, QStringLiteral("(")).trimmed();
}

QString fittedSignalDescription(const QString &entryText, int length, SignalBracket bracket)
{
    QString text = bracket == SignalBracket::Kept ? entryText : analogSignalDescription(entryText);
    if (text.size() <= length)
        return text;
    // The name is empty when the text starts with its only bracket, as in "(SPN 110)"; the text
    // then stays whole for the cut below.
    if (const QString name = analogSignalDescription(text); !name.isEmpty())
        text = name;
    if (text.size() <= length)
        return text;
    // A blank at `length` keeps every character before it.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), length);
    // With length 20, "Engine Coolant Temperature" has its last usable blank at 14 and becomes
    // "Engine Coolant". No blank, or only one at the very start, leads to the hard cut at
    // `length`.
    return (blank > 0 ? text.left(blank) : text.left(length)).trimmed();
}

} // namespace inputs
