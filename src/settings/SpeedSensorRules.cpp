#include "SpeedSensorRules.h"

namespace settings::speedsensor {

bool pickupSettingsEnabled(int source)
{
    return source == rules::kPickupLocal;
}

bool pickupTwoEnabled(int pickupOneSource)
{
    return pickupOneSource == rules::kPickupLocal;
}

int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource)
{
    return pickupOneSource == rules::kPickupReadJ1939 ? rules::kPickupNotUsed : pickupTwoSource;
}

double overspeedAfterNominal(double nominal, double overspeed)
{
    return nominal > overspeed ? nominal : overspeed;
}

std::optional<QString> overspeedCaption(double overspeed, double nominal)
{
    const std::optional<QString> percent = rules::overspeedPercentText(overspeed, nominal);
    if (!percent)
        return std::nullopt;
    return percent->isEmpty() ? QStringLiteral("RPM after") : QStringLiteral("RPM (%1%) after").arg(*percent);
}

} // namespace settings::speedsensor
