/*
 * Decides from plain values whether an input's row is flagged and what caption stands above its
 * list.
 */
#include "RowState.h"

namespace inputs {

bool rowFlagged(bool active, const QString &description)
{
    return !active && !description.trimmed().isEmpty();
}

QString activeCountCaption(int activeInputs)
{
    if (activeInputs == 0)
        return QStringLiteral("None Active");
    return QString::number(activeInputs) + QStringLiteral(" Active");
}

} // namespace inputs
