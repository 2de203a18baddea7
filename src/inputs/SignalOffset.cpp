#include "SignalOffset.h"

#include "common/CatalogueNumber.h"
#include "common/clsXML.h"

namespace inputs {

double signalOffset(const clsXML *catalogue, double signalKey, const QString &units)
{
    if (!catalogue || signalKey == 0)
        return 0;
    const QString definition = catalogue->GetJFieldsFromID(signalKey);
    const QString alternative = clsXML::GetAlternativeNode(definition, units);
    QString text;
    if (!alternative.isEmpty())
        text = clsXML::GetNodeValue(alternative, QStringLiteral("alternative/offset"));
    else if (!definition.isEmpty())
        text = clsXML::GetNodeValue(definition, QStringLiteral("j1939/offset"));
    return common::catalogueNumber(text).value_or(0);
}

} // namespace inputs
