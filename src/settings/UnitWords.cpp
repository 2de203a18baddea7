/*
 * Chooses between two words by an exact comparison with 1; the helpers for seconds, minutes and
 * hours only supply the pair.
 */
#include "UnitWords.h"

namespace settings::rules {

QString unitWord(std::optional<double> value, const QString &singular, const QString &plural)
{
    // An empty value, 0 and 1.5 all take the plural.
    return value && *value == 1.0 ? singular : plural;
}

QString secondsWord(std::optional<double> value)
{
    return unitWord(value, QStringLiteral("Second"), QStringLiteral("Seconds"));
}

QString minutesWord(std::optional<double> value)
{
    return unitWord(value, QStringLiteral("Minute"), QStringLiteral("Minutes"));
}

QString hoursWord(std::optional<double> value)
{
    return unitWord(value, QStringLiteral("Hour"), QStringLiteral("Hours"));
}

} // namespace settings::rules
