/*
 * Holds the rules for analog inputs: their defaults, icons, copying and moving, the RPM points
 * that active RPM-dependent inputs share, and the checks on limits and sensor ranges. The
 * functions keep no state; they read and write the setup they are given and pass the first failure
 * back to the caller. Limits of engine bus inputs are stored relative to the signal's offset, so
 * storing, showing and range checking must treat that offset alike.
 */
#include "AnalogInputRules.h"

#include "ActionLimits.h"
#include "ChannelLayout.h"
#include "InputCodes.h"
#include "OperationModeActions.h"
#include "SignalOffset.h"
#include "StoreSteps.h"

#include "common/Messages.h"
#include "setup/Member.h"
#include "setup/Setup.h"

#include <cmath>

namespace inputs {

namespace {

using setup::AnalogInputMember;

// The value a new setup gives a whole-number member, from the member table.
qint64 tableDefault(AnalogInputMember member, int index = 0)
{
    // Works only for members whose default is held as qint64; std::get throws for another type.
    return std::get<qint64>(setup::defaultValue(setup::describe(member), index));
}

// Writes the member table's defaults into one input, member by member.
common::Status writeTableDefaults(setup::Setup &project, int channel)
{
    const setup::GroupDesc &group = setup::groupDesc(setup::Group::AnalogInput);
    for (std::size_t m = 0; m < group.members.size(); ++m) {
        const setup::MemberDesc &member = group.members[m];
        // Members that cannot be written, or have no default in the table, keep what the new input
        // started with.
        if (member.access != setup::Access::ReadWrite || member.defaults.count == 0)
            continue;
        for (int i = 0; i < member.count; ++i) {
            const common::Status s =
                project.setMember(group.id, channel, int(m), i, setup::defaultValue(member, i));
            if (!s)
                return s;
        }
    }
    return common::Status::ok();
}

// The position of the action's "above" picture within one block of 13. Each action with a limit
// takes two places, above and then below, so the bases go up in steps of 2; the plain picture at 1
// has no direction.
int iconBase(int action)
{
    switch (action) {
    case Alarm:
        return 2;
    case Shutdown:
        return 4;
    case Warning:
        return 6;
    case WarningAndAlarm:
        return 8;
    case WarningAndShutdown:
        return 10;
    case RpmDependentAlarm:
    case RpmDependentWarning:
    case RpmDependentShutdown:
        return 12;
    default:
        return 1;
    }
}

// One block is 1 plain picture plus 6 kinds of action in 2 directions, which makes 13. The run
// detection block follows it, and the inactive pictures repeat both blocks 26 places later, so the
// last position is 12 + 1 + 13 + 26 = 52.
constexpr int kRunDetectionIcons = 13;
constexpr int kInactiveIcons = 26;

} // namespace

common::Status setDefaultAnalogInputs(setup::Setup &project)
{
    for (int channel = 1; channel <= kAnalogChannels; ++channel) {
        auto added = project.analogInputs().add(channel, analogTerminalText(channel));
        if (!added)
            return common::Status::fail(added.error());
        if (common::Status s = writeTableDefaults(project, channel); !s)
            return s;
        // The type depends on the channel, so it is written after the table defaults; in the other
        // order a table default for the type would overwrite it.
        if (common::Status s = added.value().SetInputType(analogDefaultInputType(channel)); !s)
            return s;
    }
    return common::Status::ok();
}

bool isRpmDependent(int action)
{
    // An action code that actionLimits does not know counts as not RPM-dependent.
    const std::optional<ActionLimits> limits = actionLimits(action);
    return limits && limits->rpmDependent;
}

bool readsEngineBus(int inputType)
{
    // Rests on the numbering of the input types: J1587 and every code above it count as engine bus
    // types, so a new type's number decides its side.
    return inputType >= J1587;
}

int analogIconIndex(int action, bool below, bool runDetection, bool active)
{
    // Shutdown below the limit, with run detection on an inactive input, gives 4 + 1 + 13 + 26 =
    // 44.
    return iconBase(action) + (action != NoAction && below ? 1 : 0) +
           (runDetection ? kRunDetectionIcons : 0) + (active ? 0 : kInactiveIcons);
}

int analogIconIndex(const setup::AnalogInputView &input)
{
    return analogIconIndex(input.Action(), input.ActionDirection() == kBelowLimit,
                           input.AdditionalRunDetection(), input.Active());
}

QString analogTerminalColumn(const setup::AnalogInput &input)
{
    // The bus type is tested first, so a J1939 input on the shared terminal's channel shows the
    // bus marker.
    if (input.InputType() == J1939)
        return common::messages::loadMessage(kAnalogEngineBusMarkerId);
    if (input.traceChannel() == kSharedTerminalChannel)
        return common::messages::loadMessage(kSharedTerminalTextId);
    return input.Terminal();
}

// With move set, source and target must be different inputs, because the reset would otherwise
// clear the settings just copied.
common::Status copyAnalogInput(const setup::AnalogInput &source, setup::AnalogInput &target, bool move)
{
    const common::Status s = storeInOrder({
        [&] { return target.SetActive(source.Active()); },
        [&] { return target.SetDescription(source.Description()); },
        [&] { return target.SetSensorMin(source.SensorMin()); },
        [&] { return target.SetSensorMax(source.SensorMax()); },
        [&] { return target.SetLimit(1, source.Limit(1)); },
        [&] { return target.SetLimit(0, source.Limit(0)); },
        [&] { return target.SetUnits(source.Units()); },
        [&] { return target.SetAction(source.Action()); },
        [&] { return target.SetActionDirection(source.ActionDirection()); },
        [&] { return target.SetAlarmDelay(source.AlarmDelay()); },
        [&] { return target.SetInitialDelay(source.InitialDelay()); },
        [&] { return target.SetAlarmOnRunOnly(source.AlarmOnRunOnly()); },
        [&] { return target.SetAdditionalRunDetection(source.AdditionalRunDetection()); },
        [&] { return target.SetInputType(source.InputType()); },
        [&] { return target.SetDoubleScale(source.DoubleScale()); },
        [&] { return target.SetRPMLimit(0, source.RPMLimit(0)); },
        [&] { return target.SetRPMLimit(1, source.RPMLimit(1)); },
        [&] { return target.SetRPMPoint(0, source.RPMPoint(0)); },
        [&] { return target.SetRPMPoint(1, source.RPMPoint(1)); },
        [&] { return target.SetComments(source.Comments()); },
        [&] { return target.SetSignal(source.Signal()); },
    });
    // A failed copy returns before the source is reset, so a move does not clear settings that
    // failed to arrive.
    if (!s || !move)
        return s;
    // AnalogInput is a handle to the stored input: setting through this copy changes the source's
    // own record, which the const reference does not allow.
    setup::AnalogInput reset = source;
    // The record then names no signal; its scaling stays for a later choice.
    setup::SignalRecord signal = source.Signal();
    signal.Timeout = 0;
    signal.Position = 0;
    signal.IdLow = 0;
    signal.IdHigh = 0;
    signal.Shr = 0;
    signal.Sub = 0;
    // The delays and RPM points return to the table defaults and the type to the channel's own
    // default, as in a new setup, while the sensor maximum gets kResetSensorMax.
    return storeInOrder({
        [&] { return reset.SetSensorMin(0); },
        [&] { return reset.SetSensorMax(kResetSensorMax); },
        [&] { return reset.SetLimit(0, 0); },
        [&] { return reset.SetLimit(1, 0); },
        [&] { return reset.SetAction(NoAction); },
        [&] { return reset.SetActionDirection(kAboveLimit); },
        [&] { return reset.SetAlarmOnRunOnly(false); },
        [&] { return reset.SetInitialDelay(tableDefault(AnalogInputMember::InitialDelay)); },
        [&] { return reset.SetAlarmDelay(tableDefault(AnalogInputMember::AlarmDelay)); },
        [&] { return reset.SetInputType(analogDefaultInputType(source.traceChannel())); },
        [&] { return reset.SetDoubleScale(false); },
        [&] { return reset.SetRPMLimit(0, 0); },
        [&] { return reset.SetRPMLimit(1, 0); },
        [&] { return reset.SetRPMPoint(0, tableDefault(AnalogInputMember::RPMPoint, 0)); },
        [&] { return reset.SetRPMPoint(1, tableDefault(AnalogInputMember::RPMPoint, 1)); },
        [&] { return reset.SetDescription(QString()); },
        [&] { return reset.SetUnits(QString()); },
        [&] { return reset.SetSignal(signal); },
        [&] { return reset.SetActive(false); },
        [&] { return reset.SetAdditionalRunDetection(false); },
        [&] { return reset.SetComments(QString()); },
    });
}

// Visits the other RPM-dependent inputs in collection order. The first active one passes its two
// points to this channel and ends the search; inactive ones met before it are set to NoAction and
// reported in actionLost. After a failure, changes already made stay.
common::Result<SharedRpmPoints> shareRpmPoints(setup::Setup &project, int channel)
{
    SharedRpmPoints shared;
    auto self = project.analogInputs().item(channel);
    if (!self)
        return common::Result<SharedRpmPoints>::fail(QStringLiteral("no analog input %1").arg(channel));
    for (setup::AnalogInput other : project.analogInputs()) {
        if (other.traceChannel() == channel || !isRpmDependent(other.Action()))
            continue;
        if (other.Active()) {
            const common::Status s = storeInOrder({[&] { return self->SetRPMPoint(0, other.RPMPoint(0)); },
                                                   [&] { return self->SetRPMPoint(1, other.RPMPoint(1)); }});
            if (!s)
                return common::Result<SharedRpmPoints>::fail(s.error());
            shared.taken = true;
            break;
        }
        if (const common::Status s = other.SetAction(NoAction); !s)
            return common::Result<SharedRpmPoints>::fail(s.error());
        shared.actionLost << other.traceChannel();
    }
    return common::Result<SharedRpmPoints>::ok(shared);
}

int rpmPointsOwner(const setup::Setup &project)
{
    for (const setup::AnalogInputView input : project.analogInputs())
        if (input.Active() && isRpmDependent(input.Action()))
            return input.traceChannel();
    // Channels count from 1, so 0 is free to mean that no active input uses the points.
    return 0;
}

// Stores the point in the channel itself and then in the other active RPM-dependent inputs, which
// keeps the points of all of them equal.
common::Status storeRpmPoint(setup::Setup &project, int channel, int index, qint32 value)
{
    auto self = project.analogInputs().item(channel);
    if (!self)
        return common::Status::fail(QStringLiteral("no analog input %1").arg(channel));
    if (const common::Status s = self->SetRPMPoint(index, value); !s)
        return s;
    // An inactive input, or one with another action, keeps the value to itself and must not change
    // the shared points.
    if (!self->Active() || !isRpmDependent(self->Action()))
        return common::Status::ok();
    for (setup::AnalogInput other : project.analogInputs()) {
        if (other.traceChannel() == channel || !other.Active() || !isRpmDependent(other.Action()))
            continue;
        if (const common::Status s = other.SetRPMPoint(index, value); !s)
            return s;
    }
    return common::Status::ok();
}

bool classifiableRefusesAnalogAction(bool classifiable, int direction, int oldAction, int newAction)
{
    // Choosing the stored action again is not refused, so an input that already holds this
    // combination can still be shown and confirmed.
    return classifiable && direction == kBelowLimit && newAction != oldAction && isAnalogShutdown(newAction);
}

bool classifiableRefusesDirection(bool classifiable, bool active, int storedAction, int direction)
{
    // The same rule from the other side: here the action is already stored and the direction is
    // the new choice.
    return classifiable && active && isAnalogShutdown(storedAction) && direction == kBelowLimit;
}

bool actionDropsRunSignal(int oldAction, int newAction, bool runDetection)
{
    return newAction == NoAction && oldAction != NoAction && runDetection;
}

qint64 storedLimit(double typed, double offset)
{
    const int scale = setup::describe(AnalogInputMember::Limit).scale;
    // At a scale of 10, a typed 25.3 with an offset of -40 is stored as 253 + 400 = 653. Rounding
    // matters because a product may land just below the whole number, and the cast alone would cut
    // it off.
    return qint64(std::nearbyint(typed * scale - offset * scale));
}

double shownLimit(qint64 stored, double offset)
{
    // Reverses storedLimit: the stored value is scaled back before the offset is added, so 653
    // becomes 65.3 and, with -40, 25.3.
    return setup::shownValue(setup::describe(AnalogInputMember::Limit), double(stored)) + offset;
}

qint64 storedSensorValue(double typed)
{
    return qint64(setup::storedValue(setup::describe(AnalogInputMember::SensorMin), typed));
}

// The signs are ignored, so -12 counts as 12. The two branches differ only at a current value of
// exactly 10, which gives 1.0 when the coming value is below 10 and 0.1 otherwise.
double decimalStep(double comingValue, double currentValue)
{
    const double coming = std::abs(comingValue);
    const double current = std::abs(currentValue);
    if (coming < 10)
        return current < 10 ? 0.1 : 1.0;
    return current <= 10 ? 0.1 : 1.0;
}

bool descriptionTooLong(bool active, const QString &description)
{
    return active && description.size() > kLongDescription;
}

QString defaultAnalogDescription(int channel)
{
    return QStringLiteral("Analog Input ") + QString::number(channel);
}

bool rpmPointsInOrder(int lower, int upper)
{
    // Equal points are accepted.
    return lower <= upper;
}

namespace {

// Covers the actions that use Limit(0); usesWarningLimit does the same for Limit(1). A combined
// action is in both, so both of its limits get checked.
bool usesAlarmOrShutdownLimit(int action)
{
    return action == Alarm || action == Shutdown || action == WarningAndAlarm || action == WarningAndShutdown;
}

bool usesWarningLimit(int action)
{
    return action == Warning || action == WarningAndAlarm || action == WarningAndShutdown;
}

} // namespace

std::optional<SensorRangeProblem> sensorRangeProblem(const setup::AnalogInputView &input,
                                                     const common::Catalogue *catalogue)
{
    if (!input.Active())
        return std::nullopt;
    using setup::AnalogInputMember;
    const auto shown = [](AnalogInputMember member, qint64 stored) {
        return setup::shownText(setup::describe(member), double(stored));
    };
    // The range and the limits as the page shows them, in tenths.
    qint64 minimum = input.SensorMin();
    qint64 maximum = input.SensorMax();
    qint64 offset = 0;
    if (readsEngineBus(input.InputType())) {
        const std::optional<SignalRange> range = engineBusRange(catalogue, input);
        // Without a known signal range there is nothing to compare with, so no problem is
        // reported.
        if (!range)
            return std::nullopt;
        // An offset of -40 and a maximum of 210 become -400 and 2100. A stored limit of 653 then
        // compares as 653 - 400 = 253, which lies inside.
        minimum = std::llround(range->offset * 10);
        maximum = std::llround(range->maximum * 10);
        offset = minimum;
    } else if (minimum >= maximum) {
        // An empty or reversed range is reported before the limits are looked at; the message gets
        // the maximum as its argument.
        return SensorRangeProblem{setup::describe(AnalogInputMember::SensorMin).rangeMessage,
                                  {shown(AnalogInputMember::SensorMax, maximum)}};
    }
    // Both ends belong to the range. For inputs not on the engine bus the offset is 0 and the
    // stored limit is compared directly.
    const auto outside = [&](qint64 limit) { return limit + offset < minimum || limit + offset > maximum; };
    const int action = input.Action();
    // Only limits the action uses are tested, so a value left over in an unused limit raises no
    // problem. RPM-dependent actions use neither.
    if ((usesAlarmOrShutdownLimit(action) && outside(input.Limit(0))) ||
        (usesWarningLimit(action) && outside(input.Limit(1))))
        return SensorRangeProblem{
            setup::describe(AnalogInputMember::Limit).rangeMessage,
            {shown(AnalogInputMember::SensorMin, minimum), shown(AnalogInputMember::SensorMax, maximum)}};
    return std::nullopt;
}

int firstSensorRangeProblem(const setup::Setup &project, const common::Catalogue *catalogue)
{
    // Stops at the first input with a problem and names its channel; 0 means there is none.
    for (const setup::AnalogInputView input : project.analogInputs())
        if (sensorRangeProblem(input, catalogue))
            return input.traceChannel();
    return 0;
}

} // namespace inputs
