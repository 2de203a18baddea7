#include "OptionsSettings.h"

#include "common/LeadingNumber.h"
#include "common/RegistryStore.h"
#include "common/RegistryValues.h"

bool OptionsSettings::flag(const QString &name) const
{
    const std::optional<QString> value = text(name);
    return value && !common::ReadLeadingDecimal(*value).isZero();
}

int ProgramOptionsSettings::programMode() const
{
    return registry::GetProgramMode();
}

void ProgramOptionsSettings::setProgramMode(int mode)
{
    registry::SetProgramMode(mode);
}

int ProgramOptionsSettings::commPort() const
{
    return registry::GetCommPort();
}

void ProgramOptionsSettings::setCommPort(int port)
{
    registry::SetCommPort(port);
}

std::optional<QString> ProgramOptionsSettings::text(const QString &name) const
{
    return registry::QueryRegValue(name);
}

void ProgramOptionsSettings::setText(const QString &name, const QString &value)
{
    registry::SetRegValue(name, value);
}
