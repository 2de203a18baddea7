#pragma once

// Hexadecimal text of J1939 signal keys and their parts, with the rules that
// the signal lists and the catalogue rely on: upper-case digits only, and
// left-padding to a minimum width.

#include <QString>

namespace signalkey {

// Upper-case hexadecimal text of a whole number, left-padded with "0" to at
// least minWidth digits (a longer text is not cut). 0 gives "0". A negative
// value, a value of 10^16 or more, or one that is not a number gives no
// digits, so only the padding remains. A fraction is dropped.
QString ToHex(double value, int minWidth);

// Value of a hexadecimal text (blanks around it ignored). Only 0-9 and the
// upper-case letters A-F are digits: any other character, lower-case letters
// included, makes the whole value 0; an empty text is 0 as well. A text too
// long to be held gives -1.
double FromHex(const QString &text);

} // namespace signalkey
