/*
 * Keeps two hashes in step, position to key value and key text to position, so that a list
 * selection can be stored and found again.
 */
#include "SignalMap.h"

#include "HexNumbers.h"

namespace common {

Status SignalMap::addJDataHex(const QString &keyText, std::int32_t position)
{
    // Both checks come before either insert, so a refused pair leaves no half entry behind.
    if (m_ValueByPosition.contains(position))
        return Status::fail(QStringLiteral("List position %1 is already recorded").arg(position));
    const QString key = keyText.toUpper();
    if (m_PositionByKey.contains(key))
        return Status::fail(QStringLiteral("Signal key %1 is already recorded").arg(keyText));
    m_ValueByPosition.insert(position, common::hexToNumber(keyText));
    m_PositionByKey.insert(key, position);
    return Status::ok();
}

double SignalMap::getJData(std::int32_t position) const
{
    // A recorded key whose text read as 0 looks the same as an empty position.
    return m_ValueByPosition.value(position, 0.0);
}

std::int32_t SignalMap::getJDataPosition(double value) const
{
    return m_PositionByKey.value(common::numberToHex(value, 10), -1);
}

} // namespace common
