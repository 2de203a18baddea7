#pragma once

// Texts in the setup image: one byte per character in the unit's 8-bit
// code page (Windows-1252), NUL padded. Every byte maps to one character and
// back, so a text read from an image is always written back the same.

#include <QByteArray>
#include <QString>

namespace setup::unittext {

// True when every character of the text has a byte in the code page.
bool encodable(const QString &text);

// The bytes of an encodable text (characters without a byte become '?').
QByteArray encode(const QString &text);

// The text of the bytes up to the first NUL.
QString decode(const QByteArray &bytes);

}  // namespace setup::unittext
