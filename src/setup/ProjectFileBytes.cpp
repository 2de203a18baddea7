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

} // namespace

ByteCheck checkBytes(const char *bytes, qsizetype size)
{
    ByteCheck check;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const unsigned char *end = p + size;
    while (p < end) {
        // Most of a file is ASCII without a NUL or a reference: sixteen bytes at a time.
#if defined(__SSE2__)
        if (end - p >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_setzero_si128()),
                                                 _mm_cmpeq_epi8(chunk, _mm_set1_epi8('&')));
            // The top bit of a byte above 0x7F, or of a special one; the
            // plain bytes before the first of them are passed over at once.
            const int mask = _mm_movemask_epi8(_mm_or_si128(chunk, special));
            if (mask == 0) {
                p += 16;
                continue;
            }
            p += std::countr_zero(unsigned(mask));
        }
#endif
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
            const int length = sequenceLength(p, end);
            if (length == 0) {
                check.utf8 = false;
                ++p;
            } else {
                p += length;
            }
        }
    }
    return check;
}

} // namespace setup::projectfile
