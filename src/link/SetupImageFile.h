#pragma once

// The setup image text files of debug mode ("*.log"): one line per word of
// the image, in word order, each ending in CR LF:
//
//     <index> TAB ":" TAB <value> TAB <high byte> TAB <low byte>
//
// all in decimal. Only the value is read back; the index and the bytes are
// for a person reading the file, and the n-th line gives word n - 1 whatever
// index it names. docs/setup-image.md tells what the words hold.

#include "common/Result.h"
#include "setup/SetupImage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace setup {
class Setup;
}

namespace unitlink {

// A file larger than this is no setup image (the whole image is 7242 lines
// of at most 29 characters) and is not read.
inline constexpr qint64 kMaxImageFileBytes = 1024 * 1024;

// The file's text for an image.
QByteArray imageFileText(const setup::SetupImage &words);

// The words of a file's text. A line's word is the leading number of the
// text after its first ":" (of its second tab-separated field when that
// text has more than two), 0 when the line has no ":" or no number there.
// Fails, giving no words at all, when a line's number does not fit a word,
// and when no line has a number after a ":" (no setup image file at all).
common::Result<setup::SetupImage> parseImageFileText(const QByteArray &text);

// Writes the file, replacing one that is there.
common::Status writeImageFile(const QString &path, const setup::SetupImage &words);

// Reads a regular file of at most kMaxImageFileBytes and parses it.
common::Result<setup::SetupImage> readImageFile(const QString &path);

// The word with its two bytes exchanged.
std::uint16_t swapWordBytes(std::uint16_t word);

// The image must hold at least this many words for the swap.
inline constexpr int kSwapImageMinimumWords = 1536;

// Exchanges the bytes of the 122 words that an image of the older byte
// order holds the other way round. Fails, changing nothing, for an image
// shorter than kSwapImageMinimumWords.
common::Status swapImageWords(setup::SetupImage &image);

// Reads the file, swaps it when asked and has the setup decode it for the
// firmware. Any failure leaves the setup as it was and says why. No unit
// took part, so no transfer is recorded (the last known status stays).
common::Status decodeImageFile(const QString &path, bool swap, setup::Setup &target, const QString &firmware);

} // namespace unitlink
