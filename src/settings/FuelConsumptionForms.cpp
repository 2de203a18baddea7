/*
 * Decides the Fuel Consumption page's form and version read, leaving the firmware limit to the
 * feature table.
 */
#include "FuelConsumptionForms.h"

#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

namespace settings::fuel {

Frames framesOf(bool firmwareFormat648)
{
    return {!firmwareFormat648, firmwareFormat648};
}

bool needsVersionRead(const QString &cachedFirmware)
{
    return !setup::firmware::has(setup::firmware::Feature::FuelEstimation, cachedFirmware);
}

common::Status writeDefaults(setup::Setup &project)
{
    // Widened to double, 0.005f is about 0.00499999989, so it does not equal 0.005.
    return project.fuelConsumptionSettings().SetIdleConstant(double(0.005f));
}

} // namespace settings::fuel
