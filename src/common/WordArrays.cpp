/*
 * Splits words into a high and a low byte and joins them again, for whole arrays, texts and single
 * values, and copies ranges out of or into such arrays. The array conversions show an error report
 * when they fail, while the single-value and range functions just return empty or false. Text
 * passes through the Windows-1252 functions, one character per byte.
 */
#include "WordArrays.h"

#include "ErrorReport.h"
#include "HexNumbers.h"
#include "Windows1252.h"

namespace common {

namespace {

const QString kModule = QStringLiteral("extra");

void reportOverflow(const QString &procedure, std::int64_t word)
{
    showErrorReport(QString::fromLatin1(kErrorSource), ErrorOverflow,
                    QStringLiteral("Overflow (word value %1 outside 0 to 65535)").arg(word), procedure,
                    kModule);
}

bool rangeInside(qsizetype size, qsizetype offset, qsizetype count)
{
    // Checking offset against size first keeps size - offset from going negative, and comparing
    // count with that difference avoids a sum that could overflow. An offset equal to size passes
    // with count 0.
    return offset >= 0 && count >= 0 && offset <= size && count <= size - offset;
}

} // namespace

bool la2BA(const WordArray &words, QByteArray &bytes)
{
    bytes = QByteArray(words.size() * 2, '\0');
    for (qsizetype i = 0; i < words.size(); ++i) {
        const std::int32_t word = words.at(i);
        if (!isWordValue(word)) {
            reportOverflow(QStringLiteral("LA2BA"), word);
            return false;
        }
        // Word 4660 gives 18 and 52, as 18 * 256 + 52 = 4660.
        bytes[2 * i] = static_cast<char>(word / 256);
        bytes[2 * i + 1] = static_cast<char>(word % 256);
    }
    return true;
}

bool ba2LA(const QByteArray &bytes, WordArray &words)
{
    words = WordArray(bytes.size() / 2, 0);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // char may be signed, so without the casts a byte of 0xFF would count as -1 instead of
        // 255.
        words[i] =
            static_cast<std::uint8_t>(bytes.at(2 * i)) * 256 + static_cast<std::uint8_t>(bytes.at(2 * i + 1));
    }
    // Tested after the loop, so five bytes still leave two filled words beside the false result.
    if (bytes.size() % 2 != 0) {
        showErrorReport(QString::fromLatin1(kErrorSource), ErrorSubscriptRange,
                        QStringLiteral("Subscript out of range (odd number of bytes: %1)").arg(bytes.size()),
                        QStringLiteral("BA2LA"), kModule);
        return false;
    }
    return true;
}

QString la2S(const WordArray &words)
{
    QString text;
    text.reserve(words.size() * 2);
    for (const std::int32_t word : words) {
        if (!isWordValue(word)) {
            reportOverflow(QStringLiteral("LA2S"), word);
            // Drops the characters gathered so far, unlike la2BA, which keeps its finished bytes.
            return QString();
        }
        text += windows1252ToChar(static_cast<std::uint8_t>(word / 256));
        text += windows1252ToChar(static_cast<std::uint8_t>(word % 256));
    }
    return text;
}

QByteArray stringToBytes(const QString &text)
{
    return toWindows1252(text);
}

QString bytesToString(const QByteArray &bytes)
{
    return fromWindows1252(bytes);
}

std::optional<QByteArray> wordToBytes(std::int32_t value)
{
    if (!isWordValue(value))
        return std::nullopt;
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value / 256);
    bytes[1] = static_cast<char>(value % 256);
    return bytes;
}

std::optional<std::int32_t> bytesToWord(const QByteArray &bytes)
{
    // Bytes after the second are ignored.
    if (bytes.size() < 2)
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes.at(0)) * 256 + static_cast<std::uint8_t>(bytes.at(1));
}

bool copyBytesAt(QByteArray &target, const QByteArray &source, qsizetype offset)
{
    if (!rangeInside(target.size(), offset, source.size()))
        return false;
    for (qsizetype i = 0; i < source.size(); ++i)
        target[offset + i] = source.at(i);
    return true;
}

std::optional<QByteArray> extractBytes(const QByteArray &source, qsizetype offset, qsizetype count)
{
    if (!rangeInside(source.size(), offset, count))
        return std::nullopt;
    return source.mid(offset, count);
}

std::optional<WordArray> extractLongs(const WordArray &source, qsizetype offset, qsizetype count)
{
    // Offset and count are in words here, not bytes.
    if (!rangeInside(source.size(), offset, count))
        return std::nullopt;
    return source.mid(offset, count);
}

} // namespace common
