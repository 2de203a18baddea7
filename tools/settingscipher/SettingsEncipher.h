#pragma once

// Producing cipher texts for the settings cipher (SettingsCipher), which itself
// only deciphers: used to make the enciphered settings section of a catalogue.

#include "common/SettingsCipher.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace settingscipher {

// The frame of a plain text: 8 filler bytes (two numbers, low byte first),
// the text's length (int32, low byte first), the text's bytes (Latin-1) and
// zero bytes up to the next multiple of 8.
QByteArray buildFrame(const QString &plainText, std::uint32_t filler1, std::uint32_t filler2);

// Enciphers any byte string whose length is a multiple of 8 in CBC mode (zero
// initial vector) with the cipher's current tables, as upper-case hexadecimal.
QString encipherFrame(const common::SettingsCipher &cipher, QByteArray frame);

// Enciphers a plain text with `key` (empty: the default key) on the cipher's
// tables, running its key schedule first. Fails only without a key.
common::Result<QString> encryptString(common::SettingsCipher &cipher, const QString &plainText,
                                      const QString &key, std::uint32_t filler1, std::uint32_t filler2);

// As above on a fresh cipher with random filler, the way a catalogue's
// enciphered section is made.
common::Result<QString> encryptString(const QString &plainText, const QString &key = QString());

} // namespace settingscipher
