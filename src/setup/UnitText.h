#pragma once

// Texts in the setup image: one byte per character, NUL padded, in the
// unit's character set: Windows-1252, except that at the codes 128-157 and
// 159 the unit shows its own letters (code page 437: "ä" is 132). A text is
// written with the unit's codes for those letters, and only characters the
// unit can show are written at all, so a text always reads back the same.

#include <QByteArray>
#include <QString>

#include <optional>

namespace setup::unittext {

// True when every character of the text has a byte in the code page.
bool encodable(const QString &text);

// The bytes of an encodable text (characters without a byte become '?').
QByteArray encode(const QString &text);

// The text of the bytes up to the first NUL.
QString decode(const QByteArray &bytes);

// The text with each character as the unit's key filter passes it ("ø"
// becomes "ö"); none when the filter refuses one of them. Typing, pasting
// and every imported text go through it, so that no text reaches the setup
// that the unit cannot show.
std::optional<QString> filtered(const QString &text);

// A text as far as the unit can show it: each character filtered as above,
// those the filter refuses left out (each named once in leftOut), as
// typing the text key by key would leave it.
struct Kept {
    QString text;
    QString leftOut;
};
Kept kept(const QString &text);

} // namespace setup::unittext
