#include "StopTimeOverride.h"

#include <algorithm>
#include <cmath>

namespace unitlink {

std::optional<int> stopTimeOverrideValue(const QString &catalogueText)
{
    const QString text = catalogueText.trimmed();
    if (catalogueText.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || std::isnan(value))
        return kMinStopTimeOverride;
    const double held = std::clamp(value, double(kMinStopTimeOverride), double(kMaxStopTimeOverride));
    // nearbyint rounds a half to the even neighbour in the default mode.
    return int(std::nearbyint(held));
}

} // namespace unitlink
