/*
 * Turns the Prelube page's values into enabled groups and captions, without keeping any state.
 */
#include "PrelubeRules.h"

namespace settings::prelube {

PrelubeGroups prelubeGroups(bool oscillating, bool preStart, int startMode)
{
    PrelubeGroups groups;
    groups.interval = oscillating;
    groups.start = preStart;
    // At most one of these two is set: start mode 0 opens the fixed time, 1 the timeout, and
    // another value neither.
    groups.fixedTime = preStart && startMode == kFixedTime;
    groups.untilDone = preStart && startMode == kUntilDone;
    return groups;
}

QString fixedTimeCaption(std::optional<double> fixedTime)
{
    // Exactly 1 takes the singular; a blank box or 1.5 reads "seconds".
    return fixedTime && *fixedTime == 1 ? QStringLiteral("second, then start")
                                        : QStringLiteral("seconds, then start");
}

QString timeoutCaption(std::optional<double> timeout, bool overrideAllowed)
{
    const QString unit = timeout && *timeout == 1 ? QStringLiteral("second") : QStringLiteral("seconds");
    return unit +
           (overrideAllowed ? QStringLiteral(", then Crank") : QStringLiteral(", then Start Failure Alarm"));
}

} // namespace settings::prelube
