#include "SignalOffset.h"

#include "common/Catalogue.h"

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

} // namespace inputs
