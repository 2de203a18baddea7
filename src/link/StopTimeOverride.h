#pragma once

// The catalogue's stop-time override as the transmit writes it into the
// setup: held to 30..254 seconds (a text that is no number counts as 30),
// then taken to the nearest whole number, a half to the even one. No value
// when the catalogue gives none: the setup keeps its own.

#include <QString>

#include <optional>

namespace unitlink {

inline constexpr int kMinStopTimeOverride = 30;
inline constexpr int kMaxStopTimeOverride = 254;

std::optional<int> stopTimeOverrideValue(const QString &catalogueText);

} // namespace unitlink
