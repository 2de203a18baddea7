#include "FuelConsumptionPageRules.h"

#include "common/VersionCompare.h"
#include "settings/rules/FirstRefusal.h"
#include "setup/Setup.h"

namespace settings::fuel {

Frames framesOf(bool firmwareFormat648)
{
    return {!firmwareFormat648, firmwareFormat648};
}

bool needsVersionRead(const QString &cachedFirmware)
{
    return cachedFirmware.isEmpty() ||
           common::compareVersion(cachedFirmware, QString::fromLatin1(kEstimationFirmware)) < 0;
}

common::Status writeDefaults(setup::Setup &project)
{
    rules::FirstRefusal write;
    setup::FuelConsumptionSettings s = project.fuelConsumptionSettings();
    write(s.SetFirmwareFormat648(true));
    write(s.SetEnabled(false));
    write(s.SetMeasuringType(0));
    write(s.SetNominalFuelConsumption(50.0));
    write(s.SetNominalAirInletPressure(1.5));
    write(s.SetNominalRPM(2300));
    write(s.SetIdleConstant(double(0.005f)));
    return write.result();
}

} // namespace settings::fuel
