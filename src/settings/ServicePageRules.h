#pragma once

// The rules of the Service page: the defaults of the four service
// intervals and what the page checks before it is left.

#include "common/Result.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace setup {
class Setup;
}

namespace settings::service {

inline constexpr int kIntervals = 4;
inline constexpr std::array<int, kIntervals> kDefaultHours{250, 1000, 10000, 20000};
inline constexpr int kMinimumHours = 1;
inline constexpr int kMaximumHours = 65500;
inline constexpr int kTextWidth = 38;

// An enabled interval without a notification text.
inline constexpr int kMissingTextMessage = 853;
// An enabled interval whose hours are blank or outside their range
// (%1 minimum, %2 maximum).
inline constexpr int kHoursRangeMessage = 854;

// Each interval disabled, its hours and next service at the default, no
// text, no pre-warning, the unedited flag cleared; member by member.
common::Status writeServiceDefaults(setup::Setup &project);

// What the page shows of one interval.
struct ShownInterval {
    bool enabled = false;
    std::optional<double> hours;
    QString text;
};

// The first thing to put right, in interval order: which interval, which
// field and the message that says so; none when the page may be left. A
// disabled interval is not checked.
struct Refusal {
    enum Field { Hours, Text };
    int interval = 0;
    Field field = Text;
    int messageId = 0;
};
std::optional<Refusal> validateIntervals(const QList<ShownInterval> &intervals);

} // namespace settings::service
