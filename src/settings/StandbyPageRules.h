#pragma once

// The rules of the Standby Operation and Prelube pages, which both edit the
// setup's standby settings: the limits and messages of the start and stop
// timing, the captions that follow the values, the prelube groups that the
// check boxes and the start option enable, and the defaults of a new setup.

#include "RangeChecks.h"
#include "common/Result.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace setup {
class Setup;
}

namespace settings::standby {

// The Standby Operation boxes in the order the page checks them.
enum class Box { Attempts, Cooling, Cranking, Delay, Initial, GenBreak };
inline constexpr int kBoxCount = 6;

struct BoxLimits {
    double minimum;
    double maximum;
    // The message that names the range, as status text and on leaving.
    int messageId;
};
BoxLimits limitsOf(Box box);

// The prelube boxes (on-time, off-time, fixed time, timeout) take 1..254;
// a new setup's fixed time and timeout of 0 are shown as they are.
inline constexpr double kPrelubeMinimum = 1;
inline constexpr double kPrelubeMaximum = 254;

// The checks run before the page is left, values indexed by Box.
QList<rules::RangeCheck> checks(const std::array<std::optional<double>, kBoxCount> &values);

// PrelubeStartMode: the pre-start prelube runs a fixed time or until done.
inline constexpr int kFixedTime = 0;
inline constexpr int kUntilDone = 1;

// Which prelube groups can be edited.
struct PrelubeGroups {
    bool interval = false;  // on-time and off-time
    bool start = false;     // the start options and "Override Allowed"
    bool fixedTime = false; // the fixed-time box
    bool untilDone = false; // the timeout box
};
PrelubeGroups prelubeGroups(bool oscillating, bool preStart, int startMode);

// The caption after the fixed-time box: "second, then start" at 1.
QString fixedTimeCaption(std::optional<double> fixedTime);
// The caption after the timeout box: what the unit does when the prelube
// is not done in time, which the override decides.
QString timeoutCaption(std::optional<double> timeout, bool overrideAllowed);

} // namespace settings::standby
