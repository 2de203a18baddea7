/*
 * Formats version words for display; 0x0628 gives "6.40", and bits above the used bytes are
 * ignored.
 */
#include "UnitMemoryMap.h"

namespace unitlink {

QString firmwareVersionText(std::uint32_t word)
{
    return QStringLiteral("%1.%2").arg((word >> 8) & 0xFF).arg(word & 0xFF);
}

QString hardwareVersionText(std::uint32_t word)
{
    return QString::number(word & 0xFF);
}

} // namespace unitlink
