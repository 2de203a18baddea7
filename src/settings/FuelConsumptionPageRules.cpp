/*
 * Decides the Fuel Consumption page's form and version read by comparing version texts directly.
 */
#include "FuelConsumptionPageRules.h"

#include "common/VersionCompare.h"
#include "setup/Setup.h"

namespace settings::fuel {

Frames framesOf(bool firmwareFormat648)
{
    return {!firmwareFormat648, firmwareFormat648};
}

bool needsVersionRead(const QString &cachedFirmware)
{
    // The empty text is tested first, so compareVersion is not called with it.
    return cachedFirmware.isEmpty() ||
           common::compareVersion(cachedFirmware, QString::fromLatin1(kEstimationFirmware)) < 0;
}

common::Status writeDefaults(setup::Setup &project)
{
    return project.fuelConsumptionSettings().SetIdleConstant(double(0.005f));
}

} // namespace settings::fuel
