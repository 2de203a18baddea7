#pragma once

// Texts in the setup image: one byte per character, NUL padded, in the
// unit's character set: Windows-1252, except that at the codes 128-157 and
// 159 the unit shows its own letters (code page 437: "ä" is 132). A text is
// written with the unit's codes for those letters, and only characters the
// unit can show are written at all, so a text always reads back the same.

#include <QByteArray>
#include <QString>

namespace setup::unittext {

// True when every character of the text has a byte in the code page.
bool encodable(const QString &text);

// The bytes of an encodable text (characters without a byte become '?').
QByteArray encode(const QString &text);

// The text of the bytes up to the first NUL.
QString decode(const QByteArray &bytes);

} // namespace setup::unittext
