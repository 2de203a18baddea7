#pragma once

// The control unit's own character set: ASCII for the codes 32..126 and
// code page 437 for the accented letters and currency signs of the codes
// 128..157 and 159 (158 has no meaning). Texts read from the unit arrive one
// character per byte through Windows-1252 and are turned into the characters
// the unit shows; texts the user types for the unit are filtered key by key.

#include <QChar>
#include <QString>

namespace common {

// The code page 437 character of a code 128..159, or a null QChar outside.
QChar unitCharacter(int code);

// Each character whose Windows-1252 code is 128..157 or 159 replaced by the
// unit's character of that code; every other character (158 and 160..255
// included) unchanged.
QString unitTextToWindows(const QString &text);

// The byte the unit shows the character at, or -1 when it cannot show it:
// the Windows-1252 codes outside 128..157 and 159, and at those codes the
// unit's own letters. The key filter and the setup both ask this, so a key
// that passes is a character the setup stores.
int unitCode(QChar ch);

// The key filter without its sound: the Windows-1252 code a typed key
// becomes, or 0 when the unit cannot show it. Backspace (8), carriage
// return (13) and 32..126 pass; "ø" becomes "ö" and "Ø" becomes "Ö"; a
// character whose upper-case form is one of the unit's further letters or
// signs (compared ignoring case) passes when the unit can show it (so "Ÿ",
// code 159, does not: the unit shows "ƒ" there); everything else gives 0.
int unitTextKey(int keyCode);

// The key-press filter of texts the unit displays: the key code (a
// Windows-1252 code) is changed as above; a refused key becomes 0 and beeps.
void filterUnitTextKey(int &keyCode);

// The same for a typed character: the character to insert, or a null QChar
// (after a beep) when it is refused.
QChar filterUnitTextChar(QChar typed);

// True when the key filter refuses none of the text's characters (a text
// pasted or stored elsewhere is taken whole or not at all).
bool unitTakesText(const QString &text);

} // namespace common
