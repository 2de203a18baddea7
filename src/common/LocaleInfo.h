#pragma once

// Facts about the user's environment that texts depend on.

#include <QDateTime>
#include <QString>

namespace common {

// The text the user's locale puts between whole and fraction ("." or ",").
QString DecimalSeparator();

// The name of the user logged on (at most 254 characters); empty when it
// cannot be found.
QString UserName();

// A time in the user's long time format, without a time-zone part.
QString TimeText(const QTime &time);

// The user's short date, a blank and TimeText.
QString ShortDateTimeText(const QDateTime &when);

// The general date form: as ShortDateTimeText, but the date alone when the
// time is exactly midnight.
QString GeneralDateText(const QDateTime &when);

} // namespace common
