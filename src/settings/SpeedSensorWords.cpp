/*
 * Supplies the pickup wording and the overspeed percentage as plain texts, chosen from the
 * arguments and, for the number, the default locale.
 */
#include "SpeedSensorWords.h"

#include "SpeedSensorCodes.h"

#include <QLocale>

namespace settings {

QStringList fixedSourceEntries(int pickup)
{
    return {QStringLiteral("Not used"), pickup == 0 ? QStringLiteral("Local at Terminal 5, 6")
                                                    : QStringLiteral("Local at Terminal 65, 66")};
}

QStringList senderEntries()
{
    return {QStringLiteral("Pickup At Flywheel"), QStringLiteral("Pickup At Timing Gear")};
}

QString pulsesLabel(int sender)
{
    return sender == kSenderTimingGear ? QStringLiteral("Teeth Count") : QStringLiteral("Pulses/Revolution");
}

std::optional<QString> overspeedPercentText(double overspeed, double nominal)
{
    if (nominal == 0)
        return std::nullopt;
    const float percent = float((overspeed - nominal) / nominal * 100.0);
    // Equal speeds give 0.0; only an overspeed below nominal, such as 1499 against 1500, gives the
    // empty text.
    if (percent < 0)
        return QString();
    QLocale locale;
    // Without this option, 7500 over 100 could read 7,400.0 instead of 7400.0.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(double(percent), 'f', 1);
}

} // namespace settings
