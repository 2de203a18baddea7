#include "ProjectFileBytes.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace setup::projectfile {

namespace {

// Length of the well-formed UTF-8 sequence that starts at `at` (its first
// byte above 0x7F), 0 when it is broken.
int sequenceLength(const unsigned char *at, const unsigned char *end)
{
    const unsigned char lead = at[0];
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below
        else if (lead == 0xED)
            high = 0x9F; // surrogates above
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong below
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Reads the character reference whose "&#" stands at `at`; false when it
// is no complete reference (pugixml then keeps the text as it stands).
bool referenceValue(const unsigned char *at, const unsigned char *end, std::uint32_t &value)
{
    const unsigned char *p = at + 2;
    const bool hex = p < end && (*p == 'x' || *p == 'X');
    if (hex)
        ++p;
    const unsigned char *digits = p;
    std::uint32_t v = 0;
    bool huge = false;
    for (; p < end; ++p) {
        unsigned digit = 0;
        if (*p >= '0' && *p <= '9')
            digit = unsigned(*p - '0');
        else if (hex && ((*p | 0x20) >= 'a' && (*p | 0x20) <= 'f'))
            digit = unsigned((*p | 0x20) - 'a' + 10);
        else
            break;
        v = v * (hex ? 16 : 10) + digit;
        if (v > 0x10FFFF)
            huge = true;
    }
    if (p == digits || p == end || *p != ';')
        return false;
    value = huge ? 0x110000 : v;
    return true;
}

// The first byte from `p` on that is above 0x7F, a NUL or an ampersand
// (`end` when there is none). Most of a file is plain ASCII: sixty-four
// bytes are passed over at a time, then sixteen to find the byte itself.
const unsigned char *skipPlain(const unsigned char *p, const unsigned char *end)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ampersand = _mm_set1_epi8('&');
    // The top bit of each byte that is not plain: set above 0x7F already.
    const auto special = [&](const unsigned char *at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        return _mm_or_si128(chunk,
                            _mm_or_si128(_mm_cmpeq_epi8(chunk, zero), _mm_cmpeq_epi8(chunk, ampersand)));
    };
    while (end - p >= 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(special(p), special(p + 16)),
                                         _mm_or_si128(special(p + 32), special(p + 48)));
        if (_mm_movemask_epi8(any) != 0)
            break;
        p += 64;
    }
    while (end - p >= 16) {
        const int mask = _mm_movemask_epi8(special(p));
        if (mask != 0)
            return p + std::countr_zero(unsigned(mask));
        p += 16;
    }
    while (p < end && *p < 0x80 && *p != 0 && *p != '&')
        ++p;
#endif
    return p;
}

} // namespace

ByteCheck checkBytes(const char *bytes, qsizetype size)
{
    ByteCheck check;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const unsigned char *end = p + size;
    while (p < end) {
        p = skipPlain(p, end);
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c == 0) {
            check.nul = true;
            ++p;
        } else if (c == '&' && end - p > 1 && p[1] == '#') {
            std::uint32_t value = 0;
            if (referenceValue(p, end, value)) {
                if (value == 0)
                    check.nul = true;
                else if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
                    check.brokenReference = true;
            }
            p += 2;
        } else if (c < 0x80) {
            ++p;
        } else {
            // Letters beyond ASCII come in words: the whole run at once.
            do {
                const int length = sequenceLength(p, end);
                if (length == 0) {
                    check.utf8 = false;
                    ++p;
                } else {
                    p += length;
                }
            } while (p < end && *p >= 0x80);
        }
    }
    return check;
}

qsizetype decodeSoundUtf8(const char *bytes, qsizetype size, char16_t *out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const unsigned char *end = p + size;
    if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        p += 3;
    char16_t *o = out;
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen plain ASCII bytes at a time, widened as they stand.
        while (end - p >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i zero = _mm_setzero_si128();
            if (_mm_movemask_epi8(_mm_or_si128(chunk, _mm_cmpeq_epi8(chunk, zero))) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 8), _mm_unpackhi_epi8(chunk, zero));
            p += 16;
            o += 16;
        }
        if (p == end)
            break;
#endif
        const unsigned char lead = *p;
        if (lead < 0x80) {
            if (lead == 0)
                return -1;
            *o++ = char16_t(lead);
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        char32_t c = 0;
        if (length == 2)
            c = char32_t(lead & 0x1F) << 6 | char32_t(p[1] & 0x3F);
        else if (length == 3)
            c = char32_t(lead & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | char32_t(p[2] & 0x3F);
        else if (length == 4)
            c = char32_t(lead & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 |
                char32_t(p[3] & 0x3F);
        else
            return -1;
        if (c >= 0x10000) {
            c -= 0x10000;
            *o++ = char16_t(0xD800 + (c >> 10));
            *o++ = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            *o++ = char16_t(c);
        }
        p += length;
    }
    return o - out;
}

} // namespace setup::projectfile
