/*
 * Connects the options dialog's settings interface to the program's settings functions. Flags are
 * not stored separately: they are read through the virtual text method, so every implementation of
 * the interface shares one rule.
 */
#include "OptionsSettings.h"

#include "common/LeadingNumber.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"

namespace mainwindow {

bool OptionsSettings::flag(const QString &name) const
{
    const std::optional<QString> value = text(name);
    // A missing value ends the test early and counts as off; "0" is off and "1" is on.
    return value && !common::readLeadingDecimal(*value).isZero();
}

int ProgramOptionsSettings::programMode() const
{
    return common::programsettings::getProgramMode();
}

void ProgramOptionsSettings::setProgramMode(int mode)
{
    common::programsettings::setProgramMode(mode);
}

int ProgramOptionsSettings::commPort() const
{
    return common::programsettings::getCommPort();
}

void ProgramOptionsSettings::setCommPort(int port, const QString &device)
{
    common::programsettings::setCommPort(port);
    // With an empty device, the device already stored for this port is kept.
    if (!device.isEmpty())
        common::programsettings::setCommDevice(port, device);
}

std::optional<QString> ProgramOptionsSettings::text(const QString &name) const
{
    return common::programsettings::queryValue(name);
}

void ProgramOptionsSettings::setText(const QString &name, const QString &value)
{
    common::programsettings::setValue(name, value);
}

} // namespace mainwindow
