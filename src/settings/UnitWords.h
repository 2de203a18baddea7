#pragma once

// Unit labels beside a number read in the singular while it is exactly 1.

#include <QString>

#include <optional>

namespace settings::rules {

QString unitWord(std::optional<double> value, const QString &singular, const QString &plural);

// The common pairs.
QString secondsWord(std::optional<double> value);
QString minutesWord(std::optional<double> value);
QString hoursWord(std::optional<double> value);

} // namespace settings::rules
