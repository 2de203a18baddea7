#pragma once

// The rules of the Prelube page: the prelube groups that the check boxes
// and the start option enable, and the captions that follow the values.

#include <QString>

#include <optional>

namespace settings::prelube {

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

} // namespace settings::prelube
