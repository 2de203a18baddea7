#include "ServicePageRules.h"

#include "setup/Setup.h"

namespace settings::service {

common::Status writeServiceDefaults(setup::Setup &project)
{
    setup::ServiceSettings s = project.serviceSettings();
    // Each member on its own: one refusal does not keep the others from
    // their defaults, and the first reason is reported.
    common::Status first = common::Status::ok();
    const auto keep = [&first](const common::Status &status) {
        if (first && !status)
            first = status;
    };
    for (int i = 0; i < kIntervals; ++i) {
        keep(s.SetEnabled(i, false));
        keep(s.SetInterval(i, kDefaultHours[std::size_t(i)]));
        keep(s.SetText(i, QString()));
        keep(s.SetNextServiceAt(i, kDefaultHours[std::size_t(i)]));
        keep(s.SetPreWarning(i, false));
        keep(s.SetUneditedFlag(i, false));
    }
    return first;
}

std::optional<Refusal> validateIntervals(const QList<ShownInterval> &intervals)
{
    for (int i = 0; i < intervals.size(); ++i) {
        const ShownInterval &shown = intervals.at(i);
        if (!shown.enabled)
            continue;
        const bool hoursFit = shown.hours && *shown.hours >= kMinimumHours && *shown.hours <= kMaximumHours &&
                              int(*shown.hours) == *shown.hours;
        // A blank or out-of-range number was never stored, so the setup
        // holds another value than the page shows.
        if (shown.text.trimmed().isEmpty())
            return Refusal{i, Refusal::Text, kMissingTextMessage};
        if (!hoursFit)
            return Refusal{i, Refusal::Hours, kHoursRangeMessage};
    }
    return std::nullopt;
}

} // namespace settings::service
