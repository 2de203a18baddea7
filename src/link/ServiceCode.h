#pragma once

// The daily service password that guards the unit service commands (delete
// the log, reset and set the counters): the prefix character three times,
// "-", and the day of the month raised to the exponent, in decimal. Prefix
// and exponent are unit constants (UnitConstants.h), shared with the
// maker's service staff, who hand the code on to an engineer for one day.

#include "UnitConstants.h"

#include <QDate>
#include <QString>

namespace unitlink {

// The service code of a day; empty for an invalid date.
QString serviceCode(const QDate &day, const UnitConstants &constants = unitConstants());

// True when the typed text is the day's service code, in any mix of upper
// and lower case.
bool isServicePassword(const QString &typed, const QDate &day,
                       const UnitConstants &constants = unitConstants());

} // namespace unitlink
