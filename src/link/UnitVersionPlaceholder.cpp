// Placeholder until the serial link to the unit exists: no unit is ever
// read, so every version is "N/A". Replaced by the link's own implementation.
#include "UnitVersion.h"

namespace unitlink {

QString readUnitVersion(bool)
{
    return QStringLiteral("N/A");
}

} // namespace unitlink
