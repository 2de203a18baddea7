#pragma once

// Setup and unit passwords. A password is at most 8 characters, upper-cased
// by the password dialogs and kept only in its stored (scrambled) form: the
// setup's MainSettings.Password and the unit's password words. The prompt
// loops compare a typed password in that form with a stored one.

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace unitlink {

inline constexpr int kMaxPasswordLength = 8;

// The stored form: each of the first 8 characters' Windows-1252 code plus
// the offset of its position (the "PasswordOffsets" setting); characters
// from the 9th on are dropped. A code pushed past 255 wraps round to 1 and
// up, one pushed below 0 to 254 and down; a code that would land on 0 (which
// ends the unit's password) or 32 (a blank, which the unit's readers trim)
// moves one further. A character without a Windows-1252 code counts as "?".
QString scramblePassword(const QString &clear);
QString scramblePassword(const QString &clear, const std::array<int, 8> &offsets);

// True when the stored password is the marker that accepts any password.
bool isPasswordMarker(const QString &stored);

// One prompt: the typed password (upper-cased), none when cancelled.
using PasswordPrompt = std::function<std::optional<QString>(const QString &prompt)>;

enum PasswordAnswer : int { WrongPassword = 0, PasswordAccepted = 1, PasswordCancelled = 2 };

// Up to three prompts until the typed password's stored form equals the
// stored one (or, with markerAllowed, the stored one is the marker); after
// each wrong try wrongTry runs (message 136). Cancel ends at once.
int askUnitPassword(const QString &stored, const QString &prompt, bool markerAllowed,
                    const PasswordPrompt &ask, const std::function<void()> &wrongTry);
// The same loop: true only when accepted.
bool askSetupPassword(const QString &stored, const QString &prompt, bool markerAllowed,
                      const PasswordPrompt &ask, const std::function<void()> &wrongTry);

// The code the user passes on to the maker: the stored password backwards,
// each character followed by a capital letter drawn by randomLetter (0..25;
// a pseudo-random one when empty).
QString obfuscateForDisplay(const QString &stored, const std::function<int()> &randomLetter = {});

} // namespace unitlink
