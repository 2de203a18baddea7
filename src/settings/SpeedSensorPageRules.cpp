/*
 * Decides how the Speed Sensor page reacts to its values, as functions that keep no state and
 * touch no widget. The pickup and overspeed functions answer a single change, while checks turns a
 * snapshot of all boxes into a list of range checks for another routine to run. The list's order
 * matters, since the nominal speed serves as a limit for entries placed after its own check.
 */
#include "SpeedSensorPageRules.h"

#include "common/Messages.h"
#include "setup/Setup.h"

namespace settings::speedsensor {

bool pickupSettingsEnabled(int source)
{
    return source == rules::kPickupLocal;
}

bool pickupTwoEnabled(int pickupOneSource)
{
    return pickupOneSource == rules::kPickupLocal;
}

// Only J1939 resets pickup two; for any other source of pickup one its choice is handed back
// unchanged, even where pickupTwoEnabled is false.
int pickupTwoSourceAfter(int pickupOneSource, int pickupTwoSource)
{
    return pickupOneSource == rules::kPickupReadJ1939 ? rules::kPickupNotUsed : pickupTwoSource;
}

double overspeedAfterNominal(double nominal, double overspeed)
{
    return nominal > overspeed ? nominal : overspeed;
}

std::optional<QString> overspeedCaption(double overspeed, double nominal)
{
    const std::optional<QString> percent = rules::overspeedPercentText(overspeed, nominal);
    if (!percent)
        return std::nullopt;
    return percent->isEmpty() ? QStringLiteral("RPM after") : QStringLiteral("RPM (%1%) after").arg(*percent);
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

// An empty box gives an empty message argument rather than a made-up number.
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
    // Ready is checked twice, first against the fixed range and then, after Nominal's own check,
    // against the nominal speed. With nominal 1500, a ready speed of 1600 passes the first and
    // fails the second. An empty nominal counts as 100 here.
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
    // Value and minimum are both rounded to float, so an entered 0.1 equals its limit; the maximum
    // 1.0 is exact in either precision.
    if (v.delay)
        delay.value = double(float(*v.delay));
    delay.args = {common::messages::toMessageArg(kDelayMinimum), common::messages::toMessageArg(1)};
    list.append(delay);
    list.append(check(RunAt, v.runAt, kRunAtMinimum, kRunAtMaximum, kRunAtMessage));
    return list;
}

} // namespace settings::speedsensor
