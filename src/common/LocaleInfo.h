#pragma once

// Facts about the user's environment that texts depend on.

#include <QString>

namespace common {

// The text the user's locale puts between whole and fraction ("." or ",").
QString decimalSeparator();

// The name of the user logged on (at most 254 characters); empty when it
// cannot be found.
QString userName();

} // namespace common
