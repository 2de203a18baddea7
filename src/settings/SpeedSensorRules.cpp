/*
 * Answers what a changed pickup source or speed means for the other Speed Sensor fields, from the
 * arguments alone and without stored state.
 */
#include "SpeedSensorRules.h"

namespace settings::speedsensor {

bool pickupSettingsEnabled(int source)
{
    return source == settings::kPickupLocal;
}

bool pickupTwoEnabled(int pickupOneSource)
{
    return pickupOneSource == settings::kPickupLocal;
}

int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource)
{
    return pickupOneSource == settings::kPickupReadJ1939 ? settings::kPickupNotUsed : pickupTwoSource;
}

// Never lowers the overspeed: nominal 1800 lifts 1725 to 1800, while nominal 1500 leaves 1725.
double overspeedAfterNominal(double nominal, double overspeed)
{
    return nominal > overspeed ? nominal : overspeed;
}

std::optional<QString> overspeedCaption(double overspeed, double nominal)
{
    const std::optional<QString> percent = settings::overspeedPercentText(overspeed, nominal);
    // No value and an empty text differ: the first yields no caption, the second one without a
    // percentage.
    if (!percent)
        return std::nullopt;
    return percent->isEmpty() ? QStringLiteral("RPM after") : QStringLiteral("RPM (%1%) after").arg(*percent);
}

} // namespace settings::speedsensor
