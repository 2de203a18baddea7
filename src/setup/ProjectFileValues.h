#pragma once

// The values of a project file read from the parser's own text: whole and
// real numbers, dates and versions in the forms this program writes, read by
// hand, and every other form through QString, which decides. The number
// readers are inline: a file holds thousands of numbers.

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <charconv>
#include <optional>
#include <string_view>

namespace setup::projectfile {

// Text of the file, refused when it is not valid UTF-8: a broken byte or a
// lone surrogate (also one written as a character reference) would
// otherwise turn into U+FFFD unnoticed.
bool decodeStrictly(const char *utf8, qsizetype size, QString &out);

// A text written in hexadecimal as this program writes it, decoded: plain
// ASCII, hexadecimal digits in pairs, ASCII blanks around them, standing
// for UTF-8 without a NUL, so that the text needs no further check of its
// characters. Any other form (a letter beyond ASCII, a stray character, an
// odd digit, a NUL or broken UTF-8 in the bytes) goes the slower way
// through QString, which decides and names the fault.
bool hexAsWritten(const char *text, QString &out);

inline bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without the ASCII blanks around it, in one pass.
inline std::string_view trimmedAscii(const char *text)
{
    while (isAsciiBlank(*text))
        ++text;
    const char *end = text;
    for (const char *p = text; *p; ++p) {
        if (!isAsciiBlank(*p))
            end = p + 1;
    }
    return std::string_view(text, std::size_t(end - text));
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The numbers this program writes, read straight from the text: a whole
// number as "-12", a real as "-1.25e-05". Any other form (a plus sign, other
// blanks around it) goes the slower way through QString, which decides.
inline bool wholeFast(const char *p, qint64 &out)
{
    while (isAsciiBlank(*p))
        ++p;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    // Eighteen digits cannot overflow; a longer number goes the slower way.
    const char *digits = p;
    quint64 n = 0;
    while (isDigit(*p) && p - digits < 18)
        n = n * 10 + quint64(*p++ - '0');
    if (p == digits || isDigit(*p))
        return false;
    while (isAsciiBlank(*p))
        ++p;
    if (*p != 0)
        return false;
    out = negative ? -qint64(n) : qint64(n);
    return true;
}

inline bool realFast(std::string_view t, double &out)
{
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == digits)
        return false;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    if (i != t.size())
        return false;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), out);
    return error == std::errc() && end == t.data() + t.size();
}

// The slower ways, out of line so that the fast ones stay small.
bool wholeByQString(const char *text, qint64 &out);
bool realByQString(const char *text, double &out);

inline bool readWhole(const char *text, qint64 &out)
{
    return wholeFast(text, out) || wholeByQString(text, out);
}

inline bool readReal(const char *text, double &out)
{
    return realFast(trimmedAscii(text), out) || realByQString(text, out);
}

// A date as this program writes it, "2024-05-06T07:08:09.123Z", read by
// hand into that moment in UTC; any other form, or a day or time that does
// not exist, goes the general ISO way. The moment is kept as written: it is
// turned into local time where it is shown, which spares each load a look
// at the system's time zone.
bool dateAsWritten(std::string_view t, QDateTime &out);

// A version in the form this program writes, "3.0": up to five digits, a
// point and up to three digits, read by hand. Where it applies it says what
// the general version rules say; any other form goes through those.
struct PlainVersion {
    int major = 0;
    int minor = 0;
};

std::optional<PlainVersion> plainVersion(QStringView text);

} // namespace setup::projectfile
