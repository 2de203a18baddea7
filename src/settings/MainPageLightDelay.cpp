/*
 * Converts between the one-byte light delay code and the number and scale the page shows. The
 * shared offsets tie both directions together: show subtracts what code adds, and rangeOf derives
 * its upper limits from the same offsets. code accepts numbers beyond a scale's range, and
 * validate applies that range separately to give the message and its limits.
 */
#include "MainPageLightDelay.h"

#include "setup/MemberTable.h"

namespace settings::lightdelay {

namespace {

constexpr int kNeverOffShown = 1;
// The smallest number either scale takes (0, never off, is no delay).
constexpr int kSmallestNumber = 1;
// The last code read as minutes, so the longest minute delay is 60 - 1 = 59; 61 is the first code
// read as hours.
constexpr int kLastMinuteCode = 60;
constexpr int kMinutesOffset = 1;
constexpr int kHoursOffset = 60;
constexpr int kMinutesMessage = 812;
constexpr int kHoursMessage = 813;
constexpr int kLargestCode = 255;

int offsetOf(Scale scale)
{
    return scale == Scale::Minutes ? kMinutesOffset : kHoursOffset;
}

} // namespace

Range rangeOf(Scale scale)
{
    // Minutes end where the codes of the hours begin; hours at the largest
    // code the member table allows.
    if (scale == Scale::Minutes)
        return {kSmallestNumber, kLastMinuteCode - kMinutesOffset};
    const int largest = int(setup::upperLimit(setup::describe(setup::MainMember::LCDLightDelay)));
    return {kSmallestNumber, largest - kHoursOffset};
}

Shown show(int coded)
{
    if (coded <= 0)
        return {false, Scale::Minutes, 0};
    if (coded == kNeverOffShown)
        return {true, Scale::Minutes, 0};
    if (coded <= kLastMinuteCode)
        return {true, Scale::Minutes, coded - kMinutesOffset};
    return {true, Scale::Hours, coded - kHoursOffset};
}

std::optional<int> code(Scale scale, int number)
{
    if (number == 0)
        return kNeverOffShown;
    // 60 under Minutes codes to 61, which show reads back as 1 hour; the range of the minutes
    // therefore ends at 59.
    const int coded = number + offsetOf(scale);
    if (number < 0 || coded > kLargestCode)
        return std::nullopt;
    return coded;
}

Refusal validate(Scale scale, std::optional<int> number)
{
    const Range range = rangeOf(scale);
    // A blank number is refused here, and so is 0, although code turns 0 into never off.
    if (number && *number >= range.minimum && *number <= range.maximum)
        return {};
    return {scale == Scale::Minutes ? kMinutesMessage : kHoursMessage, range};
}

QString text(int coded)
{
    const Shown shown = show(coded);
    // Codes 0 and 1 both end here: show gives 0 as not visible and 1 as 0 minutes.
    if (!shown.visible || shown.number == 0)
        return QStringLiteral("Never Off");
    return QString::number(shown.number) +
           (shown.scale == Scale::Minutes ? QStringLiteral(" Minutes") : QStringLiteral(" Hours"));
}

} // namespace settings::lightdelay
