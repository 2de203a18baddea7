/*
 * Finds the first value that keeps a page from being left and supplies the arguments of its
 * message.
 */
#include "RangeChecks.h"

#include "common/Messages.h"

namespace settings {

QStringList RangeCheck::messageArgs() const
{
    if (!args.isEmpty())
        return args;
    return {common::messages::toMessageArg(minimum), common::messages::toMessageArg(maximum)};
}

std::optional<RangeCheck> firstFailure(const QList<RangeCheck> &checks)
{
    for (const RangeCheck &check : checks) {
        if (check.skipped)
            continue;
        // Both limits are allowed values: with 1 to 10, 10 passes, while 10.5 or a blank fails.
        if (!check.value || *check.value < check.minimum || *check.value > check.maximum)
            return check;
    }
    return std::nullopt;
}

} // namespace settings
