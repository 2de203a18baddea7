#pragma once

// Setup passwords. Only the scrambled form of a password is ever kept (in
// the setup and in the unit, which both need it as it is): each of its
// first 8 characters moved by the offset of its position. The offsets and
// the marker that accepts any password are unit constants (UnitConstants.h).
// Neither a password nor its scrambled form is ever logged or shown.

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace unitlink {

// At most this many characters of a password count.
inline constexpr int kPasswordLength = 8;

// The stored form of a password: the Windows-1252 code of each of its first
// 8 characters plus the offset of its position, taken round within 0..255
// (one byte each, as the unit keeps them); a character without a code
// counts as "?". The empty text gives the empty text.
QString scramblePassword(const QString &password, const std::array<int, 8> &offsets);
// With the offsets in force.
QString scramblePassword(const QString &password);

// Asks for a password; the typed text (the prompt upper-cases it), or none
// when the user cancelled.
using PasswordPrompt = std::function<std::optional<QString>(const QString &prompt)>;

// The prompt loop: asks up to three times; true as soon as the typed
// password scrambles to `stored` or, with the marker allowed, when `stored`
// is the marker in force (whatever was typed); `wrongPassword` is called
// after each wrong entry. False when the user cancels or after the third
// wrong entry.
bool askSetupPassword(const QString &stored, const QString &prompt, bool allowMarker,
                      const PasswordPrompt &ask, const std::function<void()> &wrongPassword);

// Messages of the new-password dialog.
inline constexpr int kWrongPasswordMessage = 136;
inline constexpr int kPasswordsDifferMessage = 137;
inline constexpr int kPasswordBlankEdgeMessage = 146;

// Why two typed entries are no new password: 137 when they differ in
// capitals, 146 when the entry begins or ends with a blank; 0 when they
// make one (two empty entries make the empty password).
int newPasswordRefusal(const QString &first, const QString &second);

} // namespace unitlink
