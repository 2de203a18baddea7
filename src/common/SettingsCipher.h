#pragma once

// Settings cipher: deciphers the enciphered settings section of the
// configuration catalogue.
//
// The block function and key expansion are those of Blowfish, but the P-array
// and S-boxes start at zero instead of the digits of pi, and the key words are
// formed cumulatively (see keyWord), so results differ from standard Blowfish.
// Texts are enciphered in CBC mode (zero initial vector) over a frame of
//   8 filler bytes | data length m (int32, low byte first) | m data bytes | zero bytes
// padded to the next multiple of 8, written as upper-case hexadecimal text.
//
// The default key, used whenever an empty key is passed, is the settings value
// kKeySettingName when it is set and not empty, otherwise the key the program
// was built with (CMake cache option PARVEL_SETTINGS_KEY).

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace common {

class SettingsCipher {
public:
    // The error of every cipher text that does not decipher to a valid frame.
    static constexpr const char *kSizeError = "Incorrect size descriptor in Blowfish decryption";
    // Settings value (QSettings "Skarvenor"/"Parvel R3") that replaces the built-in default key.
    static constexpr const char *kKeySettingName = "SettingsKey";

    SettingsCipher();
    ~SettingsCipher();
    SettingsCipher(const SettingsCipher &) = delete;
    SettingsCipher &operator=(const SettingsCipher &) = delete;

    // Clears the tables and the remembered key; the object may be used again
    // and then starts from zero tables like a new one.
    void deInitialize();

    // Deciphers a hexadecimal cipher text with `key` (empty: the default key).
    // Fails with kSizeError when the bytes do not form a valid frame.
    Result<QString> decryptString(const QString &cipherText, const QString &key = QString());

    // Key schedule for `key` (empty: the default key), run on the tables as
    // they stand; does nothing when the key equals the last one scheduled.
    // Fails only when the key to use is empty.
    Status setKey(const QString &key);

    // The block function and its inverse on the current tables.
    void encipherBlock(std::uint32_t &left, std::uint32_t &right) const;
    void decipherBlock(std::uint32_t &left, std::uint32_t &right) const;

    // The key word that starts at key byte `start` (cycling through the key):
    // each following byte is OR-ed into the word shifted left by one byte, so
    // bytes 1, 2, 4, 8 give the word 0x0103070F. `key` must not be empty.
    static std::uint32_t keyWord(const QByteArray &key, qsizetype start);

    // Bytes of a hexadecimal text, two characters a piece (a last single
    // character alone), either letter case; a non-digit ends a piece's number.
    static QByteArray hexToBytes(const QString &text);

    // The key used for an empty key: the settings value, else the built-in one.
    static QString defaultKey();
    // The key the program was built with.
    static QString builtInDefaultKey();

private:
    std::uint32_t F(std::uint32_t x) const;

    std::array<std::uint32_t, 18> m_p{};
    std::array<std::array<std::uint32_t, 256>, 4> m_s{};
    QString m_lastKey;
    bool m_released = false;
};

} // namespace common
