#include "SignalOffset.h"

#include "InputCodes.h"

#include "common/Catalogue.h"
#include "common/CatalogueNumber.h"
#include "setup/Setup.h"

namespace inputs {

double signalOffset(const common::Catalogue *catalogue, double signalKey, const QString &units)
{
    if (!catalogue || signalKey == 0)
        return 0;
    const QString definition = catalogue->getJFieldsFromID(signalKey);
    const QString alternative = common::Catalogue::getAlternativeNode(definition, units);
    QString text;
    if (!alternative.isEmpty())
        text = common::Catalogue::getNodeValue(alternative, QStringLiteral("alternative/offset"));
    else if (!definition.isEmpty())
        text = common::Catalogue::getNodeValue(definition, QStringLiteral("j1939/offset"));
    return common::catalogueNumber(text).value_or(0);
}

std::optional<SignalRange> engineBusRange(const common::Catalogue *catalogue,
                                          const setup::AnalogInputView &input)
{
    const double key = storedSignalKey(input.Signal());
    if (!catalogue || input.InputType() != J1939 || key == 0)
        return std::nullopt;
    const QString definition = catalogue->getJFieldsFromID(key);
    if (definition.isEmpty())
        return std::nullopt;
    const QString alternative = common::Catalogue::getAlternativeNode(definition, input.Units());
    // A definition without a maximum above its offset names no range.
    const QString maximum =
        alternative.isEmpty()
            ? common::Catalogue::getNodeValue(definition, QStringLiteral("j1939/max"))
            : common::Catalogue::getNodeValue(alternative, QStringLiteral("alternative/max"));
    const SignalRange range = shownSignalRange(definition, alternative);
    if (!common::catalogueNumber(maximum) || range.maximum <= range.offset)
        return std::nullopt;
    return range;
}

} // namespace inputs
