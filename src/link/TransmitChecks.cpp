/*
 * Runs the rules over a setup before it goes to the unit. The prelube, fuel and description checks
 * put numbered questions through the caller's ask function: a Yes moves on to the next rule, and
 * another answer ends the check with false. The remaining functions ask nothing and hand back a
 * finding (a flag, a text, an index or a relay number) for the caller to act on. No state is kept
 * between calls, so each result reflects the project as it stands.
 */
#include "TransmitChecks.h"

#include "common/Messages.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

namespace unitlink {

namespace {

constexpr int kPrelubeRelayFunction = 92;
constexpr int kPrelubeDoneInputFunction = 5;
constexpr int kPrelubeUntilDoneMode = 1;
constexpr std::uint32_t kQuestion =
    common::messages::Question | common::messages::YesNo | common::messages::Foreground;

// Compares with Yes alone, so whatever else ask returns counts as a refusal.
bool yes(const AskMessage &ask, int id, std::uint32_t style = kQuestion, const QStringList &args = {})
{
    return ask(id, style, args) == common::messages::Yes;
}

template <typename Items> bool anyActiveRunSignal(const Items &items)
{
    for (const auto &item : items)
        if (item.Active() && item.AdditionalRunDetection())
            return true;
    return false;
}

bool relayWithFunction(const setup::RelaysView &relays, int code, bool mustBeInUse)
{
    for (const auto &relay : relays)
        if (relay.FunctionCode() == code && (!mustBeInUse || relay.InUse()))
            return true;
    return false;
}

} // namespace

bool hasAdditionalRunSignal(const setup::Setup &project)
{
    const auto speed = project.speedSensorSettings();
    // A source above 0 counts as configured; one pickup alone is not enough, and the inputs then
    // decide.
    if (speed.PickupSource(0) > 0 && speed.PickupSource(1) > 0)
        return true;
    return anyActiveRunSignal(project.switchInputs()) || anyActiveRunSignal(project.analogInputs());
}

bool checkStandbyRelaySetup(const setup::Setup &project, bool forSave, const AskMessage &ask)
{
    (void)forSave;
    // Relays count here even when not in use, whereas input 5 below must also be enabled.
    const bool relay92 = relayWithFunction(project.relayCardRelays(), kPrelubeRelayFunction, false) ||
                         relayWithFunction(project.terminalCardRelays(), kPrelubeRelayFunction, false);
    bool input5 = false;
    for (const auto &input : project.additionalSwitchInputs())
        input5 = input5 || (input.Function() == kPrelubeDoneInputFunction && input.Enabled());
    const auto standby = project.standbySettings();
    // Mode 1 counts only while prelube before start is enabled; a mode left over from a disabled
    // start is ignored.
    const bool untilDone =
        standby.PrelubeStartMode() == kPrelubeUntilDoneMode && standby.PrelubeStartEnabled();
    // Up to two questions can follow each other: without relay 92, in until-done mode and without
    // input 5, 186 comes first and 191 only after a Yes. With only the interval enabled, untilDone
    // is false, so an enabled input 5 leads to 192.
    if (standby.PrelubeIntervalEnabled() || standby.PrelubeStartEnabled()) {
        if (!relay92 && !yes(ask, 186))
            return false;
        if (untilDone && !input5 && !yes(ask, 191))
            return false;
        if (input5 && !untilDone)
            return yes(ask, 192);
        return true;
    }
    if (relay92)
        return yes(ask, 187);
    if (input5)
        return yes(ask, 192);
    return true;
}

bool checkFuelConsumptionSetup(const setup::Setup &project, const QString &unitFirmware,
                               const AskMessage &ask)
{
    const auto fuel = project.fuelConsumptionSettings();
    if (unitFirmware == QLatin1String("N/A") || !(fuel.FirmwareFormat648() && fuel.Enabled()))
        return true;
    using setup::firmware::Feature;
    // A Yes to 150 does not finish the check; the input 4 rules below still apply.
    if (!setup::firmware::has(Feature::FuelEstimation, unitFirmware) &&
        !yes(ask, 150, kQuestion, {unitFirmware, setup::firmware::firstWith(Feature::FuelEstimation)}))
        return false;
    // The item may be absent, so it is tested before use, and a missing input is treated like an
    // inactive one.
    const auto input4 = project.analogInputs().item(4);
    if (!input4 || !input4->Active())
        return yes(ask, 860);
    // Spaces and case are ignored: " bar " passes, "kPa" asks 861.
    if (input4->Units().trimmed().toUpper() != QLatin1String("BAR"))
        return yes(ask, 861);
    return true;
}

bool checkDescriptions(const setup::Setup &project, const AskMessage &ask)
{
    QStringList missing;
    for (const auto &input : project.switchInputs())
        if (input.Active() && input.Description().trimmed().isEmpty())
            missing << QStringLiteral("Digital Input %1").arg(input.traceChannel());
    for (const auto &input : project.analogInputs())
        if (input.Active() && input.Description().trimmed().isEmpty())
            missing << QStringLiteral("Analog Input %1").arg(input.traceChannel());
    if (missing.isEmpty())
        return true;
    // The second button, No, is the default here, unlike in the other questions. All missing
    // inputs go into one question, digital before analog.
    return yes(ask, 131,
               common::messages::Question | common::messages::YesNo | common::messages::DefaultButton2,
               {missing.join(QStringLiteral("\r\n"))});
}

QString resettingServiceLines(const setup::Setup &project)
{
    const auto service = project.serviceSettings();
    QStringList lines;
    for (int i = 0; i < service.count(); ++i)
        if (service.Enabled(i) && service.ResetCounter(i))
            lines << QStringLiteral("%1: %2").arg(i).arg(service.Text(i).trimmed());
    return lines.join(QStringLiteral("\r\n"));
}

int passedServiceInterval(const setup::Setup &project, std::int64_t engineHours)
{
    const auto service = project.serviceSettings();
    // The comparison is strict: with the next service at 500, 500 hours has not passed it but 501
    // has. A next service of 0 is skipped, as otherwise a running engine would always be past it.
    // Index 0 is a valid result, hence -1 for none.
    for (int i = 0; i < service.count(); ++i)
        if (service.Enabled(i) && service.NextServiceAt(i) > 0 && engineHours > service.NextServiceAt(i))
            return i;
    return -1;
}

int speedRelayOutsideLimits(const setup::Setup &project)
{
    // The limits come from the setup's own member description, so this check follows it when they
    // change.
    const setup::MemberDesc &speed = setup::describe(setup::SpeedRelayMember::Speed);
    for (const auto &relay : project.speedRelays())
        if (!setup::withinLimits(speed, setup::Value(qint64(relay.Speed()))))
            return relay.Number();
    return 0;
}

bool relayFunctionInUse(const setup::Setup &project, int functionCode)
{
    return relayWithFunction(project.relayCardRelays(), functionCode, true) ||
           relayWithFunction(project.terminalCardRelays(), functionCode, true);
}

} // namespace unitlink
