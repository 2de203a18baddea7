#include "SpeedSensorPageRules.h"

#include "common/Messages.h"
#include "settings/rules/FirstRefusal.h"
#include "setup/Setup.h"

#include <QLocale>

namespace settings::speedsensor {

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
    return sender == kTimingGear ? QStringLiteral("Teeth Count") : QStringLiteral("Pulses/Revolution");
}

bool pickupSettingsEnabled(int source)
{
    return source == kLocal;
}

bool pickupTwoEnabled(int pickupOneSource)
{
    return pickupOneSource == kLocal;
}

int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource)
{
    return pickupOneSource == kReadJ1939 ? kNotUsed : pickupTwoSource;
}

double overspeedAfterNominal(double nominal, double overspeed)
{
    return nominal > overspeed ? nominal : overspeed;
}

std::optional<QString> overspeedCaption(double overspeed, double nominal)
{
    if (nominal == 0)
        return std::nullopt;
    const float percent = float((overspeed - nominal) / nominal * 100.0);
    const QString above =
        percent >= 0 ? QStringLiteral("(%1%) ").arg(QLocale().toString(double(percent), 'f', 1)) : QString();
    return QStringLiteral("RPM %1after").arg(above);
}

namespace {

rules::RangeCheck check(Field field, std::optional<double> value, double minimum, double maximum, int message)
{
    rules::RangeCheck c;
    c.field = field;
    c.value = value;
    c.minimum = minimum;
    c.maximum = maximum;
    c.messageId = message;
    return c;
}

QString argOf(std::optional<double> value)
{
    return value ? common::messages::toMessageArg(*value) : QString();
}

} // namespace

QList<rules::RangeCheck> checks(const Values &v)
{
    QList<rules::RangeCheck> list;
    for (int p = 0; p < 2; ++p) {
        rules::RangeCheck pulses = check(p == 0 ? PulsesOne : PulsesTwo, v.pulses[p], kPulsesMinimum,
                                         kPulsesMaximum, kPulsesMessage);
        pulses.skipped = !v.pulsesEditable[p];
        list.append(pulses);
    }
    const QStringList readyArgs{common::messages::toMessageArg(kSpeedMinimum), argOf(v.nominal)};
    rules::RangeCheck ready = check(Ready, v.ready, kSpeedMinimum, kSpeedMaximum, kReadyMessage);
    ready.args = readyArgs;
    list.append(ready);
    list.append(check(Nominal, v.nominal, kSpeedMinimum, kSpeedMaximum, kNominalMessage));
    const double nominal = v.nominal.value_or(kSpeedMinimum);
    rules::RangeCheck notAboveNominal = check(Ready, v.ready, kSpeedMinimum, nominal, kReadyMessage);
    notAboveNominal.args = readyArgs;
    list.append(notAboveNominal);
    rules::RangeCheck overspeed =
        check(Overspeed, v.overspeed, nominal, kOverspeedMaximum, kOverspeedMessage);
    overspeed.args = {argOf(v.nominal), common::messages::toMessageArg(kOverspeedMaximum)};
    list.append(overspeed);
    // The unit holds the delay in single precision.
    rules::RangeCheck delay =
        check(Delay, v.delay, double(float(kDelayMinimum)), kDelayMaximum, kDelayMessage);
    if (v.delay)
        delay.value = double(float(*v.delay));
    delay.args = {common::messages::toMessageArg(kDelayMinimum), common::messages::toMessageArg(1)};
    list.append(delay);
    list.append(check(RunAt, v.runAt, kRunAtMinimum, kRunAtMaximum, kRunAtMessage));
    return list;
}

common::Status writeDefaults(setup::Setup &project)
{
    rules::FirstRefusal write;
    setup::SpeedSensorSettings s = project.speedSensorSettings();
    write(s.SetPickupSource(0, kLocal));
    write(s.SetPickupSource(1, kNotUsed));
    write(s.SetSender(0, kFlywheel));
    write(s.SetSender(1, kFlywheel));
    write(s.SetPulsesPerRevolution(0, 150));
    write(s.SetPulsesPerRevolution(1, 150));
    write(s.SetReadyToTakeLoad(1410));
    write(s.SetNominalSpeed(1500));
    write(s.SetOverspeed(1725));
    write(s.SetOverspeedShutdownDelay(0.1));
    write(s.SetRunDetectedAt(400));
    write(s.SetRunDetectionDelay(60));
    return write.result();
}

} // namespace settings::speedsensor
