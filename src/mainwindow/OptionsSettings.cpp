#include "OptionsSettings.h"

#include "common/LeadingNumber.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"

bool OptionsSettings::flag(const QString &name) const
{
    const std::optional<QString> value = text(name);
    return value && !common::readLeadingDecimal(*value).isZero();
}

int ProgramOptionsSettings::programMode() const
{
    return registry::getProgramMode();
}

void ProgramOptionsSettings::setProgramMode(int mode)
{
    registry::setProgramMode(mode);
}

int ProgramOptionsSettings::commPort() const
{
    return registry::getCommPort();
}

void ProgramOptionsSettings::setCommPort(int port)
{
    registry::setCommPort(port);
}

std::optional<QString> ProgramOptionsSettings::text(const QString &name) const
{
    return registry::queryRegValue(name);
}

void ProgramOptionsSettings::setText(const QString &name, const QString &value)
{
    registry::setRegValue(name, value);
}
