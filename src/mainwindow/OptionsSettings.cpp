#include "OptionsSettings.h"

#include "common/LeadingNumber.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"

namespace mainwindow {

bool OptionsSettings::flag(const QString &name) const
{
    const std::optional<QString> value = text(name);
    return value && !common::readLeadingDecimal(*value).isZero();
}

int ProgramOptionsSettings::programMode() const
{
    return common::registry::getProgramMode();
}

void ProgramOptionsSettings::setProgramMode(int mode)
{
    common::registry::setProgramMode(mode);
}

int ProgramOptionsSettings::commPort() const
{
    return common::registry::getCommPort();
}

void ProgramOptionsSettings::setCommPort(int port, const QString &device)
{
    common::registry::setCommPort(port);
    if (!device.isEmpty())
        common::registry::setCommDevice(port, device);
}

std::optional<QString> ProgramOptionsSettings::text(const QString &name) const
{
    return common::registry::queryRegValue(name);
}

void ProgramOptionsSettings::setText(const QString &name, const QString &value)
{
    common::registry::setRegValue(name, value);
}

} // namespace mainwindow
