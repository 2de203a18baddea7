#include "OptionsSettings.h"

#include "common/ProgramInfo.h"

#include <QSettings>

#include <climits>

int LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == ' ')
        ++i;
    qsizetype end = i;
    if (end < text.size() && (text.at(end) == '-' || text.at(end) == '+'))
        ++end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    bool ok = false;
    const long long value = text.mid(i, end - i).toLongLong(&ok);
    if (!ok || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

int OptionsSettings::number(const QString &name) const
{
    const std::optional<QString> value = text(name);
    return value ? LeadingNumber(*value) : 0;
}

std::optional<QString> ProgramOptionsSettings::text(const QString &name) const
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, program::kSettingsOrganisation,
                             program::kSettingsApplication);
    const QVariant value = settings.value(name);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void ProgramOptionsSettings::setText(const QString &name, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, program::kSettingsOrganisation,
                       program::kSettingsApplication);
    settings.setValue(name, value);
}

bool ProgramOptionsSettings::flush()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, program::kSettingsOrganisation,
                       program::kSettingsApplication);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
