#include "SignalOffset.h"

#include "common/Catalogue.h"
#include "common/CatalogueNumber.h"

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

} // namespace inputs
