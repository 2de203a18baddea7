/*
 * Converts a setup image between words in memory and lines of text, and can exchange the bytes of
 * selected words before the setup decodes it. For decoding, a file passes through readImageFile(),
 * parseImageFileText(), optionally swapImageWords(), and then the setup's decodeImage(). Each step
 * works on a local list of words and the first failure ends the chain, so the target setup is
 * touched only by the last step. A word's position in the list is its only address, which is why
 * parsing gives one word for each line.
 */
#include "SetupImageFile.h"

#include "common/FileReplace.h"
#include "common/LeadingNumber.h"
#include "common/RegularFile.h"
#include "setup/Setup.h"

#include <array>

namespace unitlink {

namespace {

// Byte offsets of the swapped words: single offsets, and runs of offsets
// that repeat at a fixed distance.
struct SwapRun {
    int first;
    int offsetsPerStep; // consecutive words from first
    int step;           // bytes from one repetition to the next
    int repetitions;
};

// The offsets are even, since each names a whole word. No word may appear twice, because a second
// swap would undo the first. The highest offset, 3070, is word 1535, which is why
// kSwapImageMinimumWords is 1536; a longer run here must raise that limit too.
constexpr std::array<SwapRun, 10> kSwapRuns{{
    {0, 1, 0, 1},
    {416, 2, 46, 5},
    {652, 4, 0, 1},
    {666, 1, 0, 1},
    {2054, 4, 0, 1},
    {2064, 4, 46, 6},
    {2586, 4, 46, 6},
    {2862, 2, 8, 24},
    {3054, 1, 4, 4},
    {3068, 2, 0, 1},
}};

// True when the text starts with a number (after blanks and tabs): the
// leading-number rule reads 0 from a text without one, which says nothing.
bool startsWithNumber(QStringView text)
{
    // Accepts one sign and one point before the digit, so " -.5" counts as a number, while "-" or
    // "." alone does not.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i].isDigit();
}

// The defaults describe a line without a ":": it still gives the word 0 and is no error.
struct LineWord {
    std::uint16_t word = 0;
    bool fits = true;
    bool hasValue = false; // a ":" and a number after it
};

LineWord wordOfLine(QByteArrayView line)
{
    LineWord out;
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return out;
    QString text = QString::fromLatin1(line.sliced(colon + 1));
    // For a line ending in TAB 4660 TAB 18 TAB 52 after the colon, field 0 is empty and field 1 is
    // 4660. With fewer than two tabs the whole rest is searched for the number.
    if (text.count(QLatin1Char('\t')) >= 2)
        text = text.section(QLatin1Char('\t'), 1, 1);
    out.hasValue = startsWithNumber(text);
    const auto value = common::leadingWholeNumber(text, 0, 0xFFFF);
    if (!value) {
        out.fits = false;
        return out;
    }
    out.word = static_cast<std::uint16_t>(*value);
    return out;
}

} // namespace

QByteArray imageFileText(const setup::SetupImage &words)
{
    QByteArray text;
    text.reserve(qsizetype(words.size()) * 24);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::uint16_t w = words[i];
        text += QByteArray::number(qulonglong(i)) + "\t:\t" + QByteArray::number(w) + '\t' +
                QByteArray::number(w >> 8) + '\t' + QByteArray::number(w & 0xFF) + "\r\n";
    }
    return text;
}

common::Result<setup::SetupImage> parseImageFileText(const QByteArray &text)
{
    using R = common::Result<setup::SetupImage>;
    setup::SetupImage words;
    qsizetype start = 0;
    int lineNumber = 0;
    bool anyValue = false;
    // A line break at the very end adds no word, and a last line without one is still read. A
    // blank line in between does give a word of 0, which keeps later words in place.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line(text.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        ++lineNumber;
        const LineWord read = wordOfLine(line);
        if (!read.fits)
            return R::fail(
                QStringLiteral("Line %1 holds a number that does not fit a word.").arg(lineNumber));
        // One line with a value is enough for the file to pass; the others may be empty or hold
        // other text.
        anyValue = anyValue || read.hasValue;
        words.push_back(read.word);
        start = end + 1;
    }
    // Any other text file would be decoded as an image of zeros.
    if (!anyValue)
        return R::fail(QStringLiteral("The file holds no line of a setup image (index, \":\", value)."));
    return R::ok(std::move(words));
}

common::Status writeImageFile(const QString &path, const setup::SetupImage &words)
{
    return common::replaceFile(path, imageFileText(words));
}

common::Result<setup::SetupImage> readImageFile(const QString &path)
{
    const auto bytes = common::readRegularFile(path, kMaxImageFileBytes);
    if (!bytes)
        return common::Result<setup::SetupImage>::fail(bytes.error());
    return parseImageFileText(bytes.value());
}

std::uint16_t swapWordBytes(std::uint16_t word)
{
    return std::uint16_t((word & 0xFF) << 8 | word >> 8);
}

common::Status swapImageWords(setup::SetupImage &image)
{
    // Checked before the first swap, so the loops can index without a check of their own.
    if (image.size() < size_t(kSwapImageMinimumWords))
        return common::Status::fail(
            QStringLiteral("An image of %1 words is too short for the swap; it needs %2.")
                .arg(image.size())
                .arg(kSwapImageMinimumWords));
    for (const SwapRun &run : kSwapRuns) {
        for (int r = 0; r < run.repetitions; ++r)
            for (int k = 0; k < run.offsetsPerStep; ++k) {
                // k steps by 2 because offsets count bytes. In the run {416, 2, 46, 5}, r = 1 and
                // k = 1 give 416 + 46 + 2 = 464, which is word 232.
                const int offset = run.first + r * run.step + 2 * k;
                image[size_t(offset / 2)] = swapWordBytes(image[size_t(offset / 2)]);
            }
    }
    return common::Status::ok();
}

common::Status decodeImageFile(const QString &path, bool swap, setup::Setup &target, const QString &firmware)
{
    auto words = readImageFile(path);
    if (!words)
        return common::Status::fail(words.error());
    // The swap has to come before decoding, as the setup reads its values from these words.
    if (swap)
        if (const common::Status swapped = swapImageWords(words.value()); !swapped)
            return swapped;
    return target.decodeImage(words.value(), firmware, setup::Setup::ImageOrigin::File);
}

} // namespace unitlink
