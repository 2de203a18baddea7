#include "ServiceCode.h"

#include <cstdint>

namespace unitlink {

QString serviceCode(const QDate &day, const UnitConstants &constants)
{
    if (!day.isValid() || constants.serviceCodePrefix.isNull())
        return QString();
    // The exponent is at most 12, and 31 to the 12th still fits in 64 bits.
    std::uint64_t power = 1;
    for (int i = 0; i < constants.serviceCodeExponent; ++i)
        power *= static_cast<std::uint64_t>(day.day());
    return QString(3, constants.serviceCodePrefix) + QLatin1Char('-') + QString::number(power);
}

bool isServicePassword(const QString &typed, const QDate &day, const UnitConstants &constants)
{
    const QString code = serviceCode(day, constants);
    return !code.isEmpty() && typed.toUpper() == code.toUpper();
}

} // namespace unitlink
