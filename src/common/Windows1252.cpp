/*
 * Converts between bytes and text through one table for codes 0x80 to 0x9F, with the other codes
 * equal to their character numbers. The two string functions pass their input one element at a
 * time through the two single-character functions, so both directions rest on the same table.
 */
#include "Windows1252.h"

#include <array>

namespace common {

namespace {

// Codes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar windows1252ToChar(std::uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

int charToWindows1252(QChar ch)
{
    const char16_t u = ch.unicode();
    // U+0080 to U+009F fall through to the table search, since just the ones listed there have a
    // code: U+0081 gives 0x81, U+0080 gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += windows1252ToChar(static_cast<std::uint8_t>(byte));
    return text;
}

QByteArray toWindows1252(const QString &text, char replacement)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const int code = charToWindows1252(ch);
        if (code >= 0) {
            bytes += static_cast<char>(code);
            continue;
        }
        bytes += replacement;
        // Steps over the low half so that a pair gives one replacement byte.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return bytes;
}

} // namespace common
