#pragma once

// The 8-bit "ANSI" code page of project files, the unit's texts and the
// drag data: Windows-1252 on every platform, whatever the user's locale.
// The five codes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number, so every
// byte survives a round trip through text.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace common {

// The character of a code.
QChar windows1252ToChar(std::uint8_t code);

// The code of a character; -1 when the code page has none for it.
int charToWindows1252(QChar ch);

// One character per byte.
QString fromWindows1252(const QByteArray &bytes);

// One byte per character; a character without a code (a surrogate pair
// counts as one character) becomes the replacement byte.
QByteArray toWindows1252(const QString &text, char replacement = '?');

} // namespace common
