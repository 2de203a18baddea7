#include "ProjectFileValues.h"

#include "ProjectFileBytes.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace setup::projectfile {

namespace {

// Decodes whole blocks of sixteen hexadecimal digits into eight bytes each,
// up to the first block holding any other character; the number of bytes
// written. The rest, and a block it stopped at, is left to the byte loop.
qsizetype decodeHexBlocks(const unsigned char *in, qsizetype bytes, char *out)
{
    qsizetype done = 0;
#if defined(__SSE2__)
    const auto between = [](__m128i c, char low, char high) {
        return _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(char(low - 1))),
                             _mm_cmplt_epi8(c, _mm_set1_epi8(char(high + 1))));
    };
    for (; bytes - done >= 8; done += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * done));
        const __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
        const __m128i digit = between(c, '0', '9');
        const __m128i letter = between(lower, 'a', 'f');
        if (_mm_movemask_epi8(_mm_or_si128(digit, letter)) != 0xFFFF)
            break;
        const __m128i value =
            _mm_or_si128(_mm_and_si128(digit, _mm_sub_epi8(c, _mm_set1_epi8('0'))),
                         _mm_and_si128(letter, _mm_sub_epi8(lower, _mm_set1_epi8('a' - 10))));
        // Each pair is one 16-bit lane: the high digit in its low byte.
        const __m128i pairs = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(value, _mm_set1_epi16(0xFF)), 4),
                                           _mm_srli_epi16(value, 8));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + done), _mm_packus_epi16(pairs, pairs));
    }
#endif
    return done;
}

} // namespace

bool decodeStrictly(const char *utf8, qsizetype size, QString &out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(QByteArrayView(utf8, size));
    return !decoder.hasError();
}

bool hexAsWritten(const char *text, QString &out)
{
    // The value of each byte as a hexadecimal digit, -1 for any other byte.
    static constexpr std::array<signed char, 256> kDigit = [] {
        std::array<signed char, 256> digit{};
        for (int c = 0; c < 256; ++c) {
            digit[std::size_t(c)] = c >= '0' && c <= '9'   ? char(c - '0')
                                    : c >= 'a' && c <= 'f' ? char(c - 'a' + 10)
                                    : c >= 'A' && c <= 'F' ? char(c - 'A' + 10)
                                                           : char(-1);
        }
        return digit;
    }();
    // A text in hexadecimal runs to hundreds of digits: its end is found by
    // the C library, many bytes at a time, and the blanks are looked for at
    // both ends only.
    while (isAsciiBlank(*text))
        ++text;
    const char *end = text + std::strlen(text);
    while (end > text && isAsciiBlank(end[-1]))
        --end;
    const std::string_view digits(text, std::size_t(end - text));
    if (digits.size() % 2 != 0)
        return false;
    QVarLengthArray<char, 256> bytes(qsizetype(digits.size() / 2));
    const auto *in = reinterpret_cast<const unsigned char *>(digits.data());
    for (qsizetype i = decodeHexBlocks(in, bytes.size(), bytes.data()); i < bytes.size(); ++i) {
        const int high = kDigit[in[2 * i]];
        const int low = kDigit[in[2 * i + 1]];
        if ((high | low) < 0)
            return false;
        bytes[i] = char(high << 4 | low);
    }
    if (bytes.isEmpty()) {
        out = QString::fromUtf8(bytes.constData(), 0);
        return true;
    }
    // Checked and decoded in one pass: decoded text that holds a NUL or is
    // not valid UTF-8 is refused the slower way too.
    QString decoded(bytes.size(), Qt::Uninitialized);
    const qsizetype units =
        decodeSoundUtf8(bytes.constData(), bytes.size(), reinterpret_cast<char16_t *>(decoded.data()));
    if (units < 0)
        return false;
    decoded.truncate(units);
    out = std::move(decoded);
    return true;
}

bool wholeByQString(const char *text, qint64 &out)
{
    bool ok = false;
    out = QString::fromUtf8(text).trimmed().toLongLong(&ok);
    return ok;
}

bool realByQString(const char *text, double &out)
{
    bool ok = false;
    out = QString::fromUtf8(text).trimmed().toDouble(&ok);
    return ok;
}

bool dateAsWritten(std::string_view t, QDateTime &out)
{
    constexpr std::string_view shape = "0000-00-00T00:00:00.000Z";
    if (t.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !isDigit(t[i]) : t[i] != shape[i])
            return false;
    }
    const auto number = [&](std::size_t at, std::size_t digits) {
        int n = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            n = n * 10 + (t[i] - '0');
        return n;
    };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    if (!day.isValid() || !time.isValid())
        return false;
    out = QDateTime(day, time, Qt::UTC);
    return true;
}

std::optional<PlainVersion> plainVersion(QStringView text)
{
    PlainVersion v;
    qsizetype i = 0;
    const auto digits = [&](qsizetype most, int &out) {
        const qsizetype start = i;
        while (i < text.size() && i - start < most && text[i] >= u'0' && text[i] <= u'9')
            out = out * 10 + (text[i++].unicode() - u'0');
        return i > start;
    };
    if (!digits(5, v.major) || i == text.size() || text[i] != u'.')
        return std::nullopt;
    ++i;
    if (!digits(3, v.minor) || i != text.size())
        return std::nullopt;
    return v;
}

} // namespace setup::projectfile
