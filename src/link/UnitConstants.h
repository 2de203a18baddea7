#pragma once

// The fixed values this program shares with the unit's firmware: the two
// handshake values of word 0, the daily service code's prefix character and
// exponent, the eight per-position offsets of the password scramble and the
// password marker that accepts any password. Each one is a settings value
// (docs/settings.md) whose built-in default is a CMake cache option; a
// missing or unreadable settings value falls back to the built-in one.

#include <QString>

#include <array>
#include <cstdint>

namespace unitlink {

struct UnitConstants {
    // Written to word 0 to unlock the unit for writing.
    std::uint16_t unlockValue = 0;
    // Written to word 0 when the unlock value did not read back.
    std::uint16_t secondHandshakeValue = 0;
    // The character repeated three times before the "-" of the service code.
    QChar serviceCodePrefix;
    // The power the day of the month is raised to in the service code.
    int serviceCodeExponent = 0;
    // Added to the character code at positions 1..8 of a password.
    std::array<int, 8> passwordOffsets{};
    // A stored password equal to this accepts any typed password.
    QString passwordMarker;

    friend bool operator==(const UnitConstants &, const UnitConstants &) = default;
};

// Settings value names.
namespace constantnames {
inline constexpr const char *UnlockValue = "UnitUnlockValue";
inline constexpr const char *SecondHandshakeValue = "UnitSecondHandshakeValue";
inline constexpr const char *ServiceCodePrefix = "ServiceCodePrefix";
inline constexpr const char *ServiceCodeExponent = "ServiceCodeExponent";
inline constexpr const char *PasswordOffsets = "PasswordOffsets";
inline constexpr const char *PasswordMarker = "PasswordMarker";
} // namespace constantnames

// The values the program was built with.
UnitConstants builtInUnitConstants();

// The values in force now: each settings value that is set and readable,
// else the built-in one. Read anew on every call.
UnitConstants unitConstants();

} // namespace unitlink
