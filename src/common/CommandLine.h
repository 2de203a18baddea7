#pragma once

// Options on the program's command line. The options are read from one
// text, the arguments joined by blanks, so that a file name that holds
// blanks (and arrives as several words or as one argument) still forms the
// value of its option.

#include <QString>
#include <QStringList>

namespace common {

// The command line as one text: the arguments (without the program's name)
// joined by single blanks, in their order, without quoting.
QString commandLineFromArguments(const QStringList &arguments);

// The running program's command line: its arguments after the program's
// name, joined as above.
QString programCommandLine();

// True when the line begins with the keyword, or holds a blank followed by
// the keyword at its second character or later. Case-sensitive; what
// follows the keyword is not looked at ("-debug" is found in "-debugcomm").
bool commandHasKeyword(const QString &commandLine, const QString &keyword);

// The value of an option: everything after the keyword (found as above) to
// the end of the line, later options included, trimmed of blanks; quotes are
// kept. Empty when the keyword is not found.
QString commandValue(const QString &commandLine, const QString &keyword);

} // namespace common
