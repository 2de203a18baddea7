#pragma once

// Conversions between the unit's memory seen as 16-bit words, as bytes and
// as text. Every word is two bytes, high byte first: word i covers bytes 2i
// (word / 256) and 2i+1 (word % 256). Bytes become characters through the
// Windows-1252 code page; a zero byte becomes a NUL and stays in the text.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace common {

// One unit word (0..65535) per element, as the setup image holds them.
using WordArray = QList<std::int32_t>;

// Sizes the bytes to twice the words and fills them high byte first. A word
// outside 0..65535 shows the shared error report (procedure "LA2BA", module
// "extra") and ends the conversion: the bytes converted before it stay, the
// rest are 0. True when every word was converted.
bool la2BA(const WordArray &words, QByteArray &bytes);

// Sizes the words to half the bytes and fills word i with byte 2i * 256 +
// byte 2i+1. An odd byte count converts every full pair and then shows the
// shared error report (procedure "BA2LA"); the odd byte is dropped. True
// when every byte was converted.
bool ba2LA(const QByteArray &bytes, WordArray &words);

// Two characters per word, high byte first. A word outside 0..65535 shows
// the shared error report (procedure "LA2S") and gives an empty text.
QString la2S(const WordArray &words);

// One byte per character (its Windows-1252 code; "?" for a character the
// code page lacks).
QByteArray stringToBytes(const QString &text);

// One character per byte, from the first byte to the last.
QString bytesToString(const QByteArray &bytes);

// The two bytes of a word, high byte first; empty outside 0..65535.
std::optional<QByteArray> wordToBytes(std::int32_t value);

// Byte 0 * 256 + byte 1; empty when fewer than two bytes are given.
std::optional<std::int32_t> bytesToWord(const QByteArray &bytes);

// Copies every source byte i to target index i + offset; the target keeps
// its size. False, and nothing copied, when the target does not cover every
// index written or the offset is negative.
bool copyBytesAt(QByteArray &target, const QByteArray &source, qsizetype offset);

// count elements from offset on; empty when they do not lie inside the
// source or count is negative.
std::optional<QByteArray> extractBytes(const QByteArray &source, qsizetype offset, qsizetype count);
std::optional<WordArray> extractLongs(const WordArray &source, qsizetype offset, qsizetype count);

} // namespace common
