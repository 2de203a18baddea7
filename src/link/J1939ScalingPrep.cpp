/*
 * Refits the active J1939 analog inputs of a project to what the catalogue says about their
 * signals now. An input's stored signal record gives the lookup key, the element found under it
 * goes through scale(), and the result is written back through the input's setters. scale() hands
 * over either a complete result or a status, so a refused input is left before its first setter
 * runs.
 */
#include "J1939ScalingPrep.h"

#include "common/Catalogue.h"
#include "common/HexNumbers.h"
#include "common/LeadingNumber.h"
#include "setup/Setup.h"

#include <optional>
#include <variant>

namespace unitlink {

namespace {

constexpr int kJ1939InputType = 4;

// The catalogue's decimal numbers, with "," or "." as decimal mark.
std::optional<double> decimal(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int whole(const QString &text)
{
    // Text without a usable number counts as 0; in scale() a missing size and position then pack
    // to -1, which is refused.
    return int(common::leadingWholeNumber(text, -1000000, 1000000).value_or(0));
}

struct Scaling {
    setup::SignalRecord signal;
    std::int32_t sensorMin = 0;
    std::int32_t sensorMax = 0;
};

// The new record and range of one input, or the refusal's status.
std::variant<Scaling, std::int16_t> scale(const QString &element, const QString &alternative,
                                          const common::j1939::TraceLineSink &trace)
{
    // An alternative replaces resolution, offset and maximum only; size, position, id and time-out
    // still come from the element itself.
    const bool alt = !alternative.isEmpty();
    const QString source = alt ? alternative : element;
    const QString root = alt ? QStringLiteral("alternative/") : QStringLiteral("j1939/");
    const auto resolution =
        decimal(common::Catalogue::getNodeValue(source, root + QStringLiteral("resolution")));
    const auto offset = decimal(common::Catalogue::getNodeValue(source, root + QStringLiteral("offset")));
    const auto maximum = decimal(common::Catalogue::getNodeValue(source, root + QStringLiteral("max")));
    const int size = whole(common::Catalogue::getAttributeValue(element, QStringLiteral("size"), QString()));
    const int bytePosition =
        whole(common::Catalogue::getAttributeValue(element, QStringLiteral("position"), QString()));
    // The low four bits take the byte position less one, the bits above them the size: position 3
    // with size 2 gives 34. The range check below keeps the value within the quint8 of the record.
    const int packed = bytePosition - 1 + 16 * size;
    if (!resolution || !offset || !maximum || packed < 0 || packed > 255)
        return common::j1939::kStatusNotComputable;

    Scaling s;
    std::int16_t status = 0;
    if (!common::j1939::calculateJ1939Scaling(std::int16_t(size), *resolution, *offset, *maximum, s.sensorMin,
                                              s.sensorMax, s.signal.Shr, s.signal.Sub, status, trace))
        return status;
    const QString id = common::Catalogue::getAttributeValue(element, QStringLiteral("id"), QString());
    s.signal.Timeout =
        quint8(whole(common::Catalogue::getNodeValue(element, QStringLiteral("j1939/timeout"))));
    s.signal.Position = quint8(packed);
    s.signal.IdHigh = qint32(common::hexToNumber(id.left(4)));
    s.signal.IdLow = qint32(common::hexToNumber(id.right(4)));
    s.signal.Resolution = float(*resolution);
    s.signal.Offset = float(*offset);
    return s;
}

} // namespace

QStringList prepareJ1939Scaling(setup::Setup &project, const common::Catalogue &catalogue,
                                const common::j1939::TraceLineSink &trace)
{
    QStringList refusals;
    for (auto input : project.analogInputs()) {
        if (!input.Active() || input.InputType() != kJ1939InputType)
            continue;
        const setup::SignalRecord old = input.Signal();
        const QString idText = common::numberToHex(old.IdHigh, 4) + common::numberToHex(old.IdLow, 4);
        // The key is the id times 256 plus the byte position counted from 1, the position being
        // unpacked from the low four bits: a stored 34 gives 3. An eight-digit hex id needs 40
        // bits this way, which a double holds exactly.
        const double key = common::hexToNumber(idText) * 256 + ((old.Position & 15) + 1);
        const QString element = catalogue.getJFieldsFromID(key);
        if (element.isEmpty()) {
            if (trace)
                trace(QStringLiteral("Analog input %1: signal %2 is not in the catalogue; left as it is")
                          .arg(input.traceChannel())
                          .arg(idText));
            continue;
        }
        const QString alternative = common::Catalogue::getAlternativeNode(element, input.Units());
        const auto scaled = scale(element, alternative, trace);
        if (const auto *status = std::get_if<std::int16_t>(&scaled)) {
            // Several inputs may be refused in one run; the loop goes on, so the others still get
            // their new scaling.
            refusals << common::j1939::scalingRefusalText(*status);
            continue;
        }
        const Scaling &s = std::get<Scaling>(scaled);
        if (!alternative.isEmpty())
            (void)input.SetUnits(
                common::Catalogue::getNodeValue(alternative, QStringLiteral("alternative/units")));
        (void)input.SetSensorMin(s.sensorMin);
        (void)input.SetSensorMax(s.sensorMax);
        (void)input.SetSignal(s.signal);
    }
    return refusals;
}

} // namespace unitlink
