/*
 * Turns a signal's catalogue definition into the range its limits are shown in. signalScale does
 * the lookup, from key to definition and from definition and unit to the alternative node.
 * signalOffset keeps one number of that result, while engineBusRange takes key and unit from a
 * stored input and adds stricter tests on the maximum.
 */
#include "SignalOffset.h"

#include "InputCodes.h"

#include "common/Catalogue.h"
#include "common/CatalogueNumber.h"
#include "setup/Setup.h"

namespace inputs {

std::optional<SignalRange> signalScale(const common::Catalogue *catalogue, double signalKey,
                                       const QString &units)
{
    if (!catalogue || signalKey == 0)
        return std::nullopt;
    const QString definition = catalogue->getJFieldsFromID(signalKey);
    if (definition.isEmpty())
        return std::nullopt;
    return shownSignalRange(definition, common::Catalogue::getAlternativeNode(definition, units));
}

double signalOffset(const common::Catalogue *catalogue, double signalKey, const QString &units)
{
    const std::optional<SignalRange> scale = signalScale(catalogue, signalKey, units);
    return scale ? scale->offset : 0;
}

std::optional<SignalRange> engineBusRange(const common::Catalogue *catalogue,
                                          const setup::AnalogInputView &input)
{
    if (input.InputType() != J1939)
        return std::nullopt;
    const std::optional<SignalRange> range =
        signalScale(catalogue, storedSignalKey(input.Signal()), input.Units());
    if (!range)
        return std::nullopt;
    // signalScale counts a missing maximum as 0, which the range alone cannot show: offset -40
    // without a maximum gives -40 to 0 and would pass the test below. So the maximum's text is
    // read here from the same node.
    const QString definition = catalogue->getJFieldsFromID(storedSignalKey(input.Signal()));
    const QString alternative = common::Catalogue::getAlternativeNode(definition, input.Units());
    // A definition without a maximum above its offset names no range.
    const QString maximum =
        alternative.isEmpty()
            ? common::Catalogue::getNodeValue(definition, QStringLiteral("j1939/max"))
            : common::Catalogue::getNodeValue(alternative, QStringLiteral("alternative/max"));
    if (!common::catalogueNumber(maximum) || range->maximum <= range->offset)
        return std::nullopt;
    return range;
}

} // namespace inputs
