/*
 * Pure functions that turn a box, the check box states and the entered values into limits, enable
 * flags and captions. None of them reads or writes a setup, so the caller passes in what it has
 * and applies the results itself.
 */
#include "StandbyPageRules.h"

#include "setup/Setup.h"

namespace settings::standby {

BoxLimits limitsOf(Box box)
{
    switch (box) {
    case Box::Attempts:
        return {1, 20, 831};
    case Box::Cooling:
        return {0, 30, 832};
    case Box::Cranking:
        return {2, 255, 833};
    case Box::Delay:
        return {2, 60, 834};
    case Box::Initial:
        return {1, 255, 835};
    case Box::GenBreak:
        break;
    }
    // GenBreak leaves the switch to reach this return, so every path gives limits.
    return {1, 255, 836};
}

QList<rules::RangeCheck> checks(const std::array<std::optional<double>, kBoxCount> &values)
{
    QList<rules::RangeCheck> result;
    // The index serves as the box, the position in values and the field of the check, so
    // reordering the enum moves all three together.
    for (int i = 0; i < kBoxCount; ++i) {
        const BoxLimits limits = limitsOf(Box(i));
        rules::RangeCheck check;
        check.value = values[std::size_t(i)];
        check.minimum = limits.minimum;
        check.maximum = limits.maximum;
        check.messageId = limits.messageId;
        check.field = i;
        result.append(check);
    }
    return result;
}

PrelubeGroups prelubeGroups(bool oscillating, bool preStart, int startMode)
{
    PrelubeGroups groups;
    groups.interval = oscillating;
    groups.start = preStart;
    // With preStart false both flags stay false, whatever the mode. A mode other than 0 or 1
    // enables neither box.
    groups.fixedTime = preStart && startMode == kFixedTime;
    groups.untilDone = preStart && startMode == kUntilDone;
    return groups;
}

QString fixedTimeCaption(std::optional<double> fixedTime)
{
    return fixedTime && *fixedTime == 1 ? QStringLiteral("second, then start")
                                        : QStringLiteral("seconds, then start");
}

QString timeoutCaption(std::optional<double> timeout, bool overrideAllowed)
{
    const QString unit = timeout && *timeout == 1 ? QStringLiteral("second") : QStringLiteral("seconds");
    return unit +
           (overrideAllowed ? QStringLiteral(", then Crank") : QStringLiteral(", then Start Failure Alarm"));
}

} // namespace settings::standby
