#pragma once

// Words for what the unit's key filter (setup::unittext::filtered) refuses
// in a text.

#include <QString>

namespace settings {

// The first character of a text that the filter refuses, in words for a
// message: the character "é", the character with the code 9 (one that
// cannot be shown), or "a character" when only the whole is refused.
QString refusedCharacterWords(const QString &text);

} // namespace settings
