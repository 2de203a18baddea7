#pragma once

// Options on the program's command line. Options are whole arguments of the
// argument list: an argument that names a file is never searched for
// options, so a name such as "Setup -q.pwf3" neither turns on an option nor
// ends the value it belongs to.

#include <QString>
#include <QStringList>

namespace common {

// The running program's arguments after the program's name.
QStringList programArguments();

// True when one of the arguments is the option itself (case-sensitive).
bool hasOption(const QStringList &arguments, const QString &option);

// The value of an option: the arguments after its first occurrence up to
// the next argument that is one of `options`, joined by single blanks, so
// that a file name with blanks that arrived split into several arguments
// comes back whole. Empty when the option is not given.
QString optionValue(const QStringList &arguments, const QString &option, const QStringList &options);

} // namespace common
