#pragma once

// Facts about the user's environment that texts depend on.

#include <QDateTime>
#include <QString>

namespace common {

// The text the user's locale puts between whole and fraction ("." or ",").
QString decimalSeparator();

// The name of the user logged on (at most 254 characters); empty when it
// cannot be found.
QString userName();

// A time in the user's long time format, without a time-zone part.
QString timeText(const QTime &time);

// The user's short date, a blank and timeText.
QString shortDateTimeText(const QDateTime &when);

// The general date form: as shortDateTimeText, but the date alone when the
// time is exactly midnight.
QString generalDateText(const QDateTime &when);

} // namespace common
