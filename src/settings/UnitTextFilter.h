#pragma once

// The unit's key filter over a whole text: what typing, pasting and every
// imported text go through, so that no text reaches the setup that the unit
// cannot show.

#include <QString>

#include <optional>

namespace settings {

// The text with each character as the unit's filter passes it; none when
// the filter refuses one of them.
std::optional<QString> unitText(const QString &text);

// The first character of a text that the filter refuses, in words for a
// message: the character "é", the character with the code 9 (one that
// cannot be shown), or "a character" when only the whole is refused.
QString refusedCharacterWords(const QString &text);

} // namespace settings
