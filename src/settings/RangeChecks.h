#pragma once

// The range checks a page runs before it is left: in a fixed order, the
// first value outside its range names the message to show.

#include <QList>
#include <QStringList>

#include <optional>

namespace settings {

struct RangeCheck {
    // The value as the page shows it; none when its box is blank.
    std::optional<double> value;
    double minimum = 0;
    double maximum = 0;
    int messageId = 0;
    // The message's arguments; empty: the minimum and the maximum.
    QStringList args;
    // Which field the check reads, for the page to put the focus there.
    int field = 0;
    // A field the user cannot edit now is not checked.
    bool skipped = false;

    QStringList messageArgs() const;
};

// The first check whose value is blank or outside its range; none when all pass.
std::optional<RangeCheck> firstFailure(const QList<RangeCheck> &checks);

} // namespace settings
